/*
 * Lets the player pick a star count, then either opens the store page or just closes. Init gives
 * each star button its number; Open records that the window was shown and starts the delay after
 * which the close button appears. SetStars picks the way out, and the store path sets the flag
 * that makes SettingsWindow hide its rate button.
 */
#include "ui/settings/RateGameWindow.h"

#include "core/config/ProjectSettings.h"
#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/BaseButton.h"
#include "engine/base/Lists.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace sh {

SH_COMPONENT(RateGameWindow);

namespace {
constexpr int STARS_FOR_STORE = 4;
constexpr float CLOSE_BUTTON_DELAY = 2;
constexpr float POP_TIME = 0.5f;
constexpr float TINT_TIME = 0.3f;
constexpr float THANKS_POP_TIME = 1;
constexpr float THANKS_TIME = 1.5f;
constexpr Color UNLIT{0.717f, 0.717f, 0.717f};
} // namespace

void RateGameWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _starButtons, _storeButton, _thanksContent);
}

void RateGameWindow::Init() {
    for (int i = 0; i < Count(_starButtons); ++i)
        _starButtons[i]->SetCallback({this, [this, i] { SetStars(i + 1); }});
    _storeButton->SetCallback({this, &RateGameWindow::Close});
    BaseWindow::Init();
}

void RateGameWindow::Open(const Arguments& list) {
    _storeButton->SetActive(false);
    BaseWindow::Open(list);
    _flags->Set(GameFlag::RateGameShowed);
    InvokeSystem::StartInvoke({this, &RateGameWindow::ShowCloseButton}, CLOSE_BUTTON_DELAY);
}

// The node is shrunk before it is activated, so that it grows from nothing instead of flashing up
// at full size.
void RateGameWindow::ShowCloseButton() {
    _storeButton->GetNode().SetLocalScale(0);
    _storeButton->SetActive(true);
    tween::Scale(_storeButton->GetNode(), 1, POP_TIME);
}

void RateGameWindow::SetStars(int starCount) {
    // The loop starts at 1 because the first star belongs to every valid count. With five buttons
    // and a count of 3, indexes 1 and 2 get the default colour and 3 and 4 get UNLIT; 3 is below
    // STARS_FOR_STORE, so the window closes.
    if (starCount >= 1 && starCount <= Count(_starButtons))
        for (int i = 1; i < Count(_starButtons); ++i)
            tween::Tint(*_starButtons[i]->Image1(), i < starCount ? Color() : UNLIT, TINT_TIME);
    if (starCount >= STARS_FOR_STORE)
        OpenStore();
    else
        Close();
}

void RateGameWindow::OpenStore() {
    _device->OpenUrl(_settings->GooglePlayLink);
    _flags->Set(GameFlag::RateGameCompleted);
    Close();
}

// Shows the thanks for 1.5 seconds, the first of which is the pop, and then closes.
void RateGameWindow::OpenThanksContent() {
    for (const auto& star : _starButtons)
        tween::Scale(star->GetNode(), 0, POP_TIME);
    _thanksContent->Activate();
    tween::Scale(*_thanksContent, 1, THANKS_POP_TIME);
    InvokeSystem::StartInvoke({this, &RateGameWindow::Close}, THANKS_TIME);
    _flags->Set(GameFlag::RateGameCompleted);
}

} // namespace sh
