/*
 * Keeps one OfferProgress for each configured offer and decides when an offer may open or start.
 * ApplyOffer announces the grant by event, and listeners do the rest. Repeatable offers start both
 * timers there, while permanent ones start only a cooldown, through StartUiProgress. Init must run
 * first, since lookups find nothing before it.
 */
#include "progression/offers/OfferSystem.h"

#include "core/balance/GameBalanceConfigs.h"
#include "engine/base/Log.h"

namespace sh {

bool IsWorkerOffer(RewardType type) {
    return type == RewardType::Worker || type == RewardType::Worker2 || type == RewardType::Worker3 ||
           type == RewardType::Worker4;
}

void OfferSystem::Init() {
    for (const RewardOfferConfig& config : _balance->DefaultBalance().RewardOfferConfigs) {
        // The progress keeps a reference to its config, so the balance entries must stay in place
        // while it lives.
        OfferProgress& progress = *_offerProgresses.emplace_back(GetContainer().Make<OfferProgress>(config));
        progress.CreateProgress();
        progress.OnEndOffer.Add(this, [this](RewardType type) { OnEndOffer(type); });
        progress.OnEndCoolDownOffer.Add(this, [this](RewardType type) { OnEndCoolDownOffer(type); });
    }
}

const RewardOfferConfig* OfferSystem::TryGetConfig(RewardType type) const {
    const OfferProgress* progress = FindProgress(type);
    return progress ? &progress->Config() : nullptr;
}

// Three rules apply: a repeatable offer must be off its cooldown, a worker offer needs the worker
// rule, and any other asks its registered boost.
bool OfferSystem::IsCanOpen(RewardType type, bool isExpand, PartTarget roomType) const {
    const RewardOfferConfig* config = TryGetConfig(type);
    if (!config)
        return false;
    if (config->IsRepeatable)
        return IsPlaying(type);
    return IsWorkerOffer(type) ? IsCanAssistantOpen(roomType, type) : IsUpgraded(type, isExpand);
}

void OfferSystem::ApplyOffer(RewardType type, PartTarget roomType) {
    OfferProgress* progress = FindProgress(type);
    if (!progress)
        return;
    if (!progress->Config().IsRepeatable) {
        OnStartOffer(type, roomType);
    } else if (progress->IsPlaying()) {
        Log::Debug("Wait Progress end type of {0}", NameOf(type));
    } else {
        // Announced before the timers start, so listeners still find the offer not playing.
        OnStartRepeatableOffer(type);
        progress->PlayProgress();
    }
}

void OfferSystem::StartUiProgress(RewardType type, PartTarget roomType) {
    OfferProgress* progress = FindProgress(type, roomType);
    // TryGetConfig cannot be null here: a match on type and room means that the search by type
    // alone finds one too.
    if (progress && !TryGetConfig(type)->IsRepeatable && !progress->IsPlaying())
        progress->PlayNonRepeatableProgress();
}

void OfferSystem::AddOfferBoost(RewardType type, IBoostOffer& offer) {
    _offerBoosts.emplace(type, &offer);
}

bool OfferSystem::IsPlaying(RewardType type) const {
    const OfferProgress* progress = FindProgress(type);
    // An offer that is not configured counts as free.
    return !progress || !progress->IsPlaying();
}

bool OfferSystem::IsPlayingNonRepeatable(RewardType type, PartTarget roomType) const {
    const OfferProgress* progress = FindProgress(type, roomType);
    return !progress || !progress->IsPlaying();
}

bool OfferSystem::IsUpgraded(RewardType type, bool isExpand) const {
    const auto found = _offerBoosts.find(type);
    // A type with no registered boost cannot be opened.
    return found != _offerBoosts.end() && found->second->IsCanOpen(isExpand);
}

bool OfferSystem::IsCanAssistantOpen(PartTarget roomType, RewardType type) const {
    // With no offer for this room the answer is yes; otherwise a worker offer must be set and
    // agree.
    return !FindProgress(type, roomType) || (_workerOffer && _workerOffer->IsCanOpen(roomType));
}

// Several offers may share a type and differ by room; this returns the first in balance order, so
// callers that care about the room use the overload below.
OfferProgress* OfferSystem::FindProgress(RewardType type) const {
    for (const auto& progress : _offerProgresses)
        if (progress->Config().RewardType == type)
            return progress.get();
    return nullptr;
}

OfferProgress* OfferSystem::FindProgress(RewardType type, PartTarget roomType) const {
    for (const auto& progress : _offerProgresses)
        if (progress->Config().RewardType == type && progress->Config().RoomType == roomType)
            return progress.get();
    return nullptr;
}

} // namespace sh
