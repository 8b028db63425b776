/*
 * Runs what a tutorial step shows. A step hands over functions for the arrows, the finger and the
 * camera look; Update asks the first two anew on each call and starts the look once nothing is in
 * its way. Clear drops them, hides everything and runs the step's undo.
 */
#include "progression/tutorial/TutorialGuide.h"

#include "core/SceneData.h"
#include "core/camera/GameCamera.h"
#include "core/guidance/PlayerArrow.h"
#include "core/guidance/TargetArrow.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/TutorialArrow.h"
#include "ui/flow/TutorialWindow.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

/// Pads hide the arrows under a player who has arrived. Further off than this he gets them back.
constexpr float ARRIVAL_RADIUS = 0.7f;

} // namespace

void TutorialGuide::Construct() {
    _sceneData->Arrow()->Init();
    _playerArrow->Init();
    HideArrows();
}

void TutorialGuide::ShowTip(const std::string& text) {
    const Ref<TutorialWindow> window = _windows->GetWindow<TutorialWindow>();
    if (text.empty())
        window->Close();
    else
        window->Open(text);
}

void TutorialGuide::Look(float delay, std::function<void()> look) {
    _look = std::move(look);
    // A new look replaces a waiting one and has to sit out its own delay.
    _isLookDue = false;
    InvokeSystem::StartInvoke({this, &TutorialGuide::OnLookDue}, delay);
}

bool TutorialGuide::IsLooking() const {
    return _look || _gameCamera->IsMoving();
}

void TutorialGuide::Clear() {
    // The questions go first, so that a later Update cannot bring back what is hidden below.
    _aim = nullptr;
    _fingerElement = nullptr;
    _look = nullptr;
    InvokeSystem::CancelInvoke({this, &TutorialGuide::OnLookDue}, true);

    HideArrows();
    _sceneData->Arrow()->Hide();
    ShowTip("");
    if (_undo)
        std::exchange(_undo, nullptr)();
}

void TutorialGuide::HideArrows() {
    _arrowTarget = nullptr;
    _targetArrow->Hide(true);
    _playerArrow->Hide(true);
    _playerArrow->RemoveArrowOwner();
}

void TutorialGuide::Update() {
    UpdateLook();
    if (_aim)
        UpdateArrows();
    if (_fingerElement)
        UpdateFinger();
}

void TutorialGuide::UpdateLook() {
    if (_look && _isLookDue && !_windows->IsWindowOpened() && !_gameCamera->IsMoving())
        std::exchange(_look, nullptr)();
}

void TutorialGuide::UpdateArrows() {
    const ArrowAim aim = _aim();
    if (!aim.Target) {
        // Hides them once, when the target is lost. Doing so on each update would also take away
        // the arrow that TaskGuide shows for a task.
        if (_arrowTarget)
            HideArrows();
        return;
    }
    const bool isNewTarget = std::exchange(_arrowTarget, aim.Target) != aim.Target;
    UpdateArrow(*_targetArrow, aim, isNewTarget);
    UpdateArrow(*_playerArrow, aim, isNewTarget);
}

/// An arrow that a task or a point has borrowed is left alone until it is hidden again.
void TutorialGuide::UpdateArrow(GuidanceArrow& arrow, const ArrowAim& aim, bool isNewTarget) {
    // At 0.5 from the target a hidden arrow stays hidden; at 0.8 it is shown again. A new target
    // is shown at any distance.
    const bool hasArrived = glm::distance(Flat(aim.Target->Position()), Flat(_player->Position())) < ARRIVAL_RADIUS;
    if (isNewTarget || (!arrow.Target() && !hasArrived))
        arrow.Show(*aim.Target, aim.Offset);
}

void TutorialGuide::UpdateFinger() {
    TutorialArrow& finger = *_sceneData->Arrow();
    const Ref<Node> element = _fingerElement();
    if (!element)
        finger.Hide();
    else if (finger.PointedElement() != element)
        finger.Show(RectTransform::Of(*element));
}

} // namespace sh
