/*
 * Counts experience towards the next rank and raises the rank when the bar is full. Changes of the
 * Exp parameter go to _expProgress as differences; its completion schedules RankUp after a pause,
 * and RankUp moves the rank, empties the bar and opens the reward window. Counting starts with the
 * first loaded level, while later levels only renew a rank-up that was still due. Init has to come
 * before the getters that read rank or experience.
 */
#include "progression/ranks/RankSystem.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/params/GameParamFactory.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "ui/levelup/LevelUpRewardWindow.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

constexpr float RANK_UP_DELAY = 1.5f;
constexpr float WINDOW_RETRY_DELAY = 0.3f;

} // namespace

void RankSystem::Init() {
    _exp = _params->GetParam<GameSystem>(GameParamType::Exp);
    _playerLevel = _params->GetParam<GameSystem>(GameParamType::PlayerLevel);
    _levelSystem->OnLoadedLevel.Add(this, &RankSystem::OnLoadedLevel);
}

int RankSystem::GetCurrentRank() const {
    return _playerLevel->IntValue();
}

const RankConfig& RankSystem::GetCurrentRankData() const {
    static const RankConfig onlyRank{1, 1};
    const std::vector<RankConfig>& ranks = _balance->DefaultBalance().Ranks;
    // Ranks count from 1 and rows from 0: with 10 rows, rank 3 reads row 2, and rank 12 reads the
    // last row, 9.
    return ranks.empty() ? onlyRank : ranks[std::clamp(GetCurrentRank(), 1, Count(ranks)) - 1];
}

int RankSystem::GetTargetExp() const {
    return GetCurrentRankData().NeedExp;
}

int RankSystem::GetCurrentExp() const {
    // Experience can pass the target while the rank-up waits; 130 of 100 is given as 100.
    return std::min(_exp->IntValue(), GetTargetExp());
}

std::string RankSystem::GetExpText() const {
    const bool hasHigherRank =
        AnyOf(_balance->DefaultBalance().Ranks, [&](const RankConfig& row) { return row.Level > GetCurrentRank(); });
    if (!hasHigherRank && _exp->IntValue() >= GetTargetExp())
        return "MAX";
    return fmt::format("{0}/{1}", GetCurrentExp(), GetTargetExp());
}

void RankSystem::OnLoadedLevel() {
    if (!_isInited)
        StartCounting();
    else if (_expProgress->IsCompleted())
        ScheduleRankUp(); // the old level took the delayed call with it
}

void RankSystem::StartCounting() {
    // Comes first, as the target below depends on the rank.
    RestoreRankFromAreas();
    _expProgress =
        _progresses->CreateProgress(this, GameParamType::Exp, static_cast<float>(GetTargetExp()), false, false);
    // Attached before the saved experience goes in, so that a bar that is already full schedules
    // its rank-up.
    _expProgress->CompletedEvent.Add(this, &RankSystem::ScheduleRankUp);
    _exp->UpdatedEvent.Add(this, &RankSystem::OnExpChanged);

    _currentExp = _exp->Value;
    _expProgress->Change(static_cast<float>(_exp->IntValue()));
    OnUpdateProgress(_expProgress->ProgressValue());
    _isInited = true;
    OnInit();
}

/// Saves from before experience existed get the rank that their rooms call for.
void RankSystem::RestoreRankFromAreas() {
    if (GetCurrentRank() != 1 || _exp->Value > 0)
        return;
    // Bought areas that open at ranks 2 and 4 give rank 4, announced once and without the reward
    // window.
    int rank = 1;
    for (const PointType type : {PointType::NewArea, PointType::NewAreaPoint})
        for (const Ref<BasePointView>& area : _points->GetPointsViewTypeOf(type))
            if (area->IsBought())
                rank = std::max(rank, area->OpenPlayerLevel());
    if (rank == 1)
        return;
    _playerLevel->SetValue(static_cast<float>(rank));
    OnRankIncreased(rank);
}

void RankSystem::OnExpChanged() {
    // The progress takes differences, not totals: a rise from 30 to 45 passes on 15.
    _expDelta = _exp->Value - _currentExp;
    _currentExp = _exp->Value;
    _expProgress->Change(_expDelta);
    OnUpdateProgress(_expProgress->ProgressValue());
}

void RankSystem::ScheduleRankUp() {
    // Leaves at most one call pending. On the last rank nothing is scheduled, and the bar stays
    // full.
    InvokeSystem::CancelInvoke({this, &RankSystem::RankUp});
    if (GetCurrentRank() < Count(_balance->DefaultBalance().Ranks))
        InvokeSystem::StartInvoke({this, &RankSystem::RankUp}, RANK_UP_DELAY);
}

void RankSystem::RankUp() {
    // The new rank comes first, because GetTargetExp reads it. Experience beyond the old target is
    // dropped.
    _playerLevel->Change(1);
    _currentExp = 0;
    _expProgress->SetTarget(static_cast<float>(GetTargetExp()));
    _expProgress->Reset();
    _exp->SetValue(0, false);

    OnRankIncreased(GetCurrentRank());
    _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::PlayerLevelUp, {GetCurrentRank()});
    OpenRewardWindow();
}

/// Between two queued windows nothing may open. The cards must not be lost to that, nor the locks that wait for them.
void RankSystem::OpenRewardWindow() {
    const Ref<LevelUpRewardWindow> window = _windows->GetWindow<LevelUpRewardWindow>();
    // No retry when the window is missing or already open.
    if (!_windows->OpenWindow<LevelUpRewardWindow>() && window && window->IsClosed())
        InvokeSystem::StartInvoke({this, &RankSystem::OpenRewardWindow}, WINDOW_RETRY_DELAY);
}

} // namespace sh
