/*
 * Runs two timers side by side: one measures the whole stay, the other ticks each second to lower
 * the number on the bar. Prepare must come first, as Begin, Pause and Resume work on the timers it
 * makes. Begin sets the seconds and goes through Resume, so starting and going on share one path.
 * When the stay is over, the clock rewinds itself and raises OnComplete.
 */
#include "units/clients/StayClock.h"

#include "core/timing/GameProgress.h"
#include "core/timing/GameProgressFactory.h"
#include "core/widgets/ProgressBarView.h"
#include "core/widgets/UIFactory.h"
#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(StayClock);

void StayClock::Describe(Fields& fields) {
    SH_FIELDS(fields, _pbOffset);
}

void StayClock::Prepare(float length) {
    _length = length;
    _progressIncome = _progresses->CreateProgress(this, GameParamType::Timer, length, false)->Pause();
    _progressIncome->CompletedEvent.Add(this, &StayClock::OnTimeUp);
    _progressTextBar = _progresses->CreateProgress(this, GameParamType::TextTimer, 1, true)->Pause();
    _progressTextBar->CompletedEvent.Add(this, &StayClock::OnSecondPassed);
    _progressBar = _uiFactory->SpawnProgressBar(Position() + _pbOffset, *_progressIncome, true);
    HideBar();
}

void StayClock::Release() {
    _uiFactory->RemoveProgressBar(std::exchange(_progressBar, nullptr));
    _progresses->RemoveProgresses(this);
}

// The seconds on the bar are left as they are; SetCountdown changes those.
void StayClock::SetLength(float length) {
    _length = length;
    if (_progressIncome)
        _progressIncome->SetTarget(length);
}

void StayClock::Begin() {
    // The fraction is dropped: a length of 7.9 counts down from 7.
    _countdown = static_cast<int>(_length);
    // Rewinds the second timer, so a part of a second left from before does not shorten the first
    // one.
    _progressTextBar->SetTarget(1);
    Resume();
}

void StayClock::Pause() {
    _progressIncome->Pause();
    _progressTextBar->Pause();
    HideBar();
}

void StayClock::Resume() {
    _progressIncome->Play();
    _progressTextBar->Play();
    _progressBar->ChangeProgress(*_progressIncome, true);
    _progressBar->UpdatePosition(Position() + _pbOffset);
    _progressBar->SetActive(true);
    _progressBar->EnableText(true);
    _progressBar->UpdateText(_countdown);
}

void StayClock::HideBar() {
    if (_progressBar)
        _progressBar->SetActive(false);
}

bool StayClock::IsRunning() const {
    return _progressIncome && _progressIncome->IsActive();
}

float StayClock::Elapsed() const {
    return _progressIncome ? _progressIncome->CurrentValue() : 0;
}

void StayClock::OnSecondPassed() {
    // Does not fall below 0, even when a second passes after the count has run out.
    _countdown = std::max(_countdown - 1, 0);
    _progressBar->UpdateText(_countdown);
    OnCountdown(_countdown);
}

void StayClock::OnTimeUp() {
    _progressIncome->SetTarget(_length);
    _progressIncome->SetState(GameProgressState::Paused);
    Pause();
    // Raised last, so a listener that calls Begin is not stopped again by the Pause above.
    OnComplete();
}

} // namespace sh
