/*
 * Holds the animation, progress and payment steps that the task widgets build on. Show and Hide
 * only scale the node and do not switch it on or off. Follow and PayReward pass the work on to the
 * task system, the game state and the bubble effects.
 */
#include "ui/tasks/TaskView.h"

#include "core/SceneData.h"
#include "core/balance/BalanceConfig.h"
#include "core/camera/GameCamera.h"
#include "core/state/GameSystem.h"
#include "core/tools/PrettyPrint.h"
#include "core/widgets/UIFactory.h"
#include "core/windows/BaseButton.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/TaskSystem.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {
constexpr float ANIMATION_TIME = 0.5f;
constexpr float CLAIM_Y = -60;
} // namespace

void TaskView::Describe(Fields& fields) {
    SH_FIELDS(fields, _progress, _progressText, _taskButton, _claimObject);
}

void TaskView::Show() {
    // Stops a running Hide, which would otherwise go on shrinking the node. The scale then starts
    // from 0, so a view already on screen pops up afresh.
    tween::Kill(GetNode());
    GetNode().SetLocalScale(0);
    tween::Scale(GetNode(), 1, ANIMATION_TIME).SetEase(Ease::OutBack);
}

void TaskView::Hide() {
    tween::Kill(GetNode());
    tween::Scale(GetNode(), 0, ANIMATION_TIME).SetEase(Ease::InBack);
}

void TaskView::UpdateProgress() {
    // Without a bar the text is skipped too. With 3 of 10 done, it reads 3/10.
    if (!_task || !_progress)
        return;
    tween::Kill(*_progress);
    tween::Fill(*_progress, _task->Progress(), ANIMATION_TIME);
    _progressText->SetText(PrettyPrint::ToFormattedString(_task->CurrentCount()) + "/" +
                           PrettyPrint::ToFormattedString(_task->NeedCount()));
}

void TaskView::ShowClaimObject(float time) {
    if (_claimObject)
        tween::AnchorMoveY(*_claimObject, CLAIM_Y, time);
}

void TaskView::HideClaimObject(float time) {
    if (_claimObject)
        tween::AnchorMoveY(*_claimObject, 0, time);
}

bool TaskView::Follow() {
    if (!_task)
        return false;
    _tasks->FollowTask(*_task);
    return true;
}

void TaskView::PayReward(const TaskConfig& config) {
    // The HUD widget and a list entry can both get here with the same task, so the ID is marked
    // before anything is paid, and a call that MarkPaid refuses pays nothing.
    if (!_tasks->MarkPaid(config.ID))
        return;
    const Reward& reward = config.Reward;
    _game->AddCurrency(reward.Type, ClampToInt(reward.Amount), SoftReceivedPlace::task);
    _uiFactory->SpawnResourceBubble(reward.Type, reward.Amount, GetRectTransform().WorldRect().Center());
    if (config.Exp <= 0)
        return;
    // The experience bubble starts at the player's place on screen, the reward's at the centre of
    // this view.
    const Vec2 playerOnScreen = _sceneData->Camera()->SceneCam()->WorldToScreen(_player->Position());
    _uiFactory->SpawnResourceBubble(GameParamType::Exp, config.Exp, playerOnScreen);
    _game->AddExp(config.Exp);
}

} // namespace sh
