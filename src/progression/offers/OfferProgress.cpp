/*
 * Keeps two timers for one offer, both created paused, and announces the end of each as its own
 * event.
 */
#include "progression/offers/OfferProgress.h"

#include "core/balance/BalanceConfig.h"
#include "core/timing/GameProgressFactory.h"

namespace sh {

void OfferProgress::CreateProgress() {
    _progress = _progresses->CreateProgress(this, GameParamType::Timer, _config.PlayDuration, false)->Pause();
    _progress->CompletedEvent.Add(this, &OfferProgress::OnEffectEnded);
    _repeatProgress = _progresses->CreateProgress(this, GameParamType::Timer1, _config.RepeatDuration, false)->Pause();
    _repeatProgress->CompletedEvent.Add(this, &OfferProgress::OnCooldownEnded);
}

void OfferProgress::PlayProgress() {
    _progress->Reset();
    PlayNonRepeatableProgress();
}

void OfferProgress::PlayNonRepeatableProgress() {
    _isPlaying = true;
    _repeatProgress->Reset();
}

// _isPlaying stays set here, as only the end of the cooldown frees the offer.
void OfferProgress::OnEffectEnded() {
    OnEndOffer(_config.RewardType);
}

void OfferProgress::OnCooldownEnded() {
    // Cleared before the event, so its listeners already find the offer free to start.
    _isPlaying = false;
    OnEndCoolDownOffer(_config.RewardType);
}

} // namespace sh
