/*
 * Shows loading progress as a bar and a percentage, fed by the loading system's progress event
 * from Construct on. Unveil fades the veil out, and Close puts veil, bar and text back for the
 * next opening.
 */
#include "ui/flow/LoadingWindow.h"

#include "core/loading/LoadingSystem.h"
#include "engine/base/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace sh {

SH_COMPONENT(LoadingWindow);

namespace {
constexpr float FILL_TIME = 0.2f;
constexpr float UNVEIL_TIME = 0.6f;
/// The window stays up for a while after the last step, so it never claims to be done.
constexpr float TOP_PERCENT = 99;
} // namespace

void LoadingWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _veil, _progress, _progressText);
}

void LoadingWindow::Construct() {
    _loading->OnUpdateProgress.Add(this, &LoadingWindow::UpdateProgress);
}

void LoadingWindow::UpdateProgress(float value) {
    // Drops the fill still under way, so two tweens do not drive the bar at once.
    tween::Kill(*_progress);
    tween::Fill(*_progress, value, FILL_TIME);
    // The cast cuts the fraction off: 0.5 gives 49.5 and shows 49%, and 1 shows 99%.
    _progressText->SetText(fmt::format("{}%", static_cast<int>(value * TOP_PERCENT)));
}

void LoadingWindow::Unveil() {
    tween::Fade(*_veil, 0, UNVEIL_TIME).SetEase(Ease::InQuad);
}

void LoadingWindow::Close() {
    tween::Kill(*_veil);
    _veil->SetAlpha(1);
    _progress->SetFillAmount(0);
    UpdateProgress(0);
    BaseClose();
}

} // namespace sh
