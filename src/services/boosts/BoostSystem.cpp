/*
 * Owns the boosts of a level, advances them and tells listeners when they change. Init runs at the
 * first game start and decides whether time may pass yet; otherwise the first rank increase allows
 * it. A boost that becomes ready raises BoostStateChangedEvent, from which an offer can be made,
 * and RunAdBoost or RunBoost starts it. Destroying the level empties the list but leaves the
 * system subscribed for the next one.
 */
#include "services/boosts/BoostSystem.h"

#include "core/config/ProjectSettings.h"
#include "core/level/LevelSystem.h"
#include "core/save/SaveSystem.h"
#include "core/tools/Random.h"
#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"
#include "progression/ranks/RankSystem.h"
#include "services/boosts/OffersFactory.h"
#include "ui/hud/MainWindowOffer.h"

namespace sh {

void BoostSystem::Construct() {
    _levels->OnGameStart.Add(this, &BoostSystem::Init);
}

void BoostSystem::Init() {
    _levels->OnGameStart.Remove(this, &BoostSystem::Init);
    _levels->OnDestroyLevel.Add(this, &BoostSystem::OnDestroyLevel);
    // Until this is true Tick updates nothing, so waits do not count down either.
    _boostsIsRunning = _projectSettings->SkipTutorial || _ranks->GetCurrentRank() > 1;
    if (!_boostsIsRunning)
        _ranks->OnRankIncreased.Add(this, &BoostSystem::OnRankIncreased);
}

void BoostSystem::OnRankIncreased() {
    _ranks->OnRankIncreased.Remove(this, &BoostSystem::OnRankIncreased);
    _boostsIsRunning = true;
}

void BoostSystem::Detach(Boost& boost) {
    boost.ReadyEvent.Remove(this, &BoostSystem::OnBoostReady);
    boost.FinishedEvent.Remove(this, &BoostSystem::OnBoostFinished);
    boost.FinishedEvent.Remove(this, &BoostSystem::OnBoostFinishedAndClear);
    boost.TimeoutEvent.Remove(this, &BoostSystem::OnBoostTimeout);
    boost.UpdateEvent.Remove(this, &BoostSystem::OnBoostUpdate);
}

void BoostSystem::DropAll() {
    // The list is emptied before the loop, so code called from here finds no boosts. Ownership
    // goes to the scene because the call may come from inside an event of the very boost being
    // dropped.
    for (auto& boost : std::exchange(_boosts, {})) {
        Detach(*boost);
        GetScene().Retire(std::move(boost));
    }
}

void BoostSystem::OnDestroyLevel() {
    DropAll();
}

void BoostSystem::OnBoostFinishedAndClear(Boost&) {
    DropAll();
}

void BoostSystem::OnBoostTimeout(Boost&) {
    DropAll();
}

void BoostSystem::OnBoostUpdate(Boost& boost) {
    if (!boost.IsActive())
        return;
    // Once the boost runs, a timeout of its offer must no longer drop it, so both handlers go.
    boost.UpdateEvent.Remove(this, &BoostSystem::OnBoostUpdate);
    boost.TimeoutEvent.Remove(this, &BoostSystem::OnBoostTimeout);
}

Boost& BoostSystem::AddBoost(const BoostConfig& config) {
    Boost& boost = *_boosts.emplace_back(std::make_unique<Boost>(config));
    boost.ReadyEvent.Add(this, &BoostSystem::OnBoostReady);
    boost.FinishedEvent.Add(this, &BoostSystem::OnBoostFinished);
    return boost;
}

void BoostSystem::OnBoostReady(Boost& boost) {
    BoostStateChangedEvent(boost);
}

void BoostSystem::OnBoostFinished(Boost& boost) {
    // A finished run is taken out of the save before listeners are told.
    _save->RemoveBoost(boost.Config().Placement);
    BoostStateChangedEvent(boost);
}

void BoostSystem::Tick(float deltaTime) {
    // The index and the size are checked afresh on each pass, since an event raised by Update can
    // add boosts or empty the list.
    for (size_t i = 0; _boostsIsRunning && i < _boosts.size(); ++i) {
        Boost& boost = *_boosts[i];
        boost.Update(deltaTime);
        // Paused lasts just long enough for the finish handlers to see it; Stop then starts the
        // repeat wait.
        if (boost.IsFinished())
            boost.Stop();
    }
}

Ref<Boost> BoostSystem::GetAdBoost(AdPlacement placement) const {
    const auto* found = FindIf(_boosts, [&](const auto& boost) { return boost->Config().Placement == placement; });
    return found ? found->get() : nullptr;
}

Ref<Boost> BoostSystem::GetBoostById(int id) const {
    const auto* found = FindIf(_boosts, [&](const auto& boost) { return boost->Config().Id == id; });
    return found ? found->get() : nullptr;
}

Ref<Boost> BoostSystem::GetRandomBoost() const {
    return _boosts.empty() ? nullptr : _boosts[Random::Range(0, Count(_boosts))].get();
}

float BoostSystem::GetBoostValue(GameParamType type) const {
    float sum = 0;
    for (const auto& boost : _boosts)
        if (boost->IsActive() && boost->Config().ParamType == type)
            sum += boost->GetBoostValue();
    // Multipliers add up: active boosts of 2 and 1.5 give 3.5, not 3. A sum of 0 means nothing
    // applies and becomes the neutral 1.
    return sum == 0 ? 1 : sum;
}

float BoostSystem::GetBoostValue(Ref<Boost> boost) const {
    return boost && boost->IsActive() ? boost->GetBoostValue() : 1;
}

Ref<Boost> BoostSystem::RunAdBoost(AdPlacement placement) {
    Ref<Boost> boost = GetAdBoost(placement);
    if (boost) {
        boost->Play();
        // Play raises UpdateEvent, which AddBoost does not listen to, so the start is announced
        // here.
        BoostStateChangedEvent(*boost);
    }
    return boost;
}

void BoostSystem::RunBoost(AdPlacement placement, float duration) {
    const Ref<Boost> boost = GetAdBoost(placement);
    if (!boost)
        return;
    if (boost->IsActive()) {
        boost->Play();
    } else {
        // Becoming ready raises BoostStateChangedEvent, on which the offers factory creates the
        // offer that the next line looks up. The order therefore matters.
        boost->SetReady();
        if (const Ref<MainWindowOffer> offer = _offers->TryGetOfferByPlacement(placement)) {
            offer->SimulateClick();
            offer->SetActive(false);
        }
    }
    // This comes last because Play fills in the configured duration. With 60 configured and 20
    // asked for, the boost is left with 20.
    boost->SetDuration(duration);
}

} // namespace sh
