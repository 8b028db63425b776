/*
 * Shows a GameProgress as a filled image, either following it through UpdatedEvent or drawn once.
 * The bar holds at most one progress at a time, and ChangeProgress, RemoveProgress and Despawned
 * keep the subscription in step with it. Because bars are reused, Construct records the template's
 * look and Reset restores it before the new owner's values go in.
 */
#include "core/widgets/ProgressBarView.h"

#include "core/timing/GameProgress.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sh {

SH_COMPONENT(ProgressBarView);

void ProgressBarView::Describe(Fields& fields) {
    SH_FIELDS(fields, _bar, _bg, _text, _icon, _fillMaterial);
    fields.Require({"bar", "bg", "text", "icon"});
}

// Must run before an owner restyles the bar, or Reset would restore that owner's look.
void ProgressBarView::Construct() {
    const Node& bar = _bar->GetNode();
    _defaults = {bar.LocalScale(), _bg->GetNode().LocalScale(), bar.LocalRotation(), _bar->GetColor(),
                 _bg->GetColor(),  _bar->BorderWidth()};
}

void ProgressBarView::Reset(Node& parent, Vec3 position, GameProgress& progress, bool updatable) {
    // A reused bar would otherwise keep the scale, turn and colours that its last owner gave it.
    RestoreDefaults();
    GetNode().SetParent(parent, Keep::Local);
    UpdatePosition(position);
    // Comes last because it draws the first value and so decides whether the bar is visible.
    ChangeProgress(progress, updatable);
}

void ProgressBarView::RestoreDefaults() {
    SetBarScale(_defaults.BarScale);
    SetScale(_defaults.BgScale);
    SetBorder(_defaults.Border);
    _bar->GetNode().SetLocalRotation(_defaults.BarRotation);
    _bar->SetColor(_defaults.BarColor);
    _bg->SetColor(_defaults.BgColor);
    EnableText(false);
    EnableIcon(false);
}

void ProgressBarView::ChangeProgress(GameProgress& progress, bool updatable) {
    // Drops the old subscription, so a former timer cannot redraw this bar and setting the same
    // one again does not subscribe twice.
    RemoveProgress();
    _progress = &progress;
    // Without updatable the bar shows the value of this moment and moves only when UpdateProgress
    // is called.
    if (updatable)
        progress.UpdatedEvent.Add(this, &ProgressBarView::OnProgressUpdated);
    UpdateProgress();
}

void ProgressBarView::RemoveProgress() {
    // The field is emptied as it is read, so a second call finds null and does nothing.
    if (const Ref<GameProgress> progress = std::exchange(_progress, nullptr))
        progress->UpdatedEvent.Remove(this, &ProgressBarView::OnProgressUpdated);
}

void ProgressBarView::Despawned() {
    // Lets go of the timer first, so listeners of DespawnedEvent get a bar that no longer follows
    // anything.
    RemoveProgress();
    DespawnedEvent(*this);
}

void ProgressBarView::UpdateProgress() {
    if (!_progress)
        return;
    _bar->SetFillAmount(_progress->ProgressValue());
    // At 0.4 the bar is shown 40% full; at 1 it hides.
    SetActive(_progress->ProgressValue() < 1);
}

void ProgressBarView::UpdateProgress(float progressValue) {
    _bar->SetFillAmount(progressValue);
    // The opposite rule to the timer's: an empty bar hides and a full one stays.
    SetActive(progressValue > 0);
}

void ProgressBarView::EnableText(bool enable) {
    _text->SetActive(enable);
}

void ProgressBarView::EnableIcon(bool enable) {
    _icon->SetActive(enable);
}

void ProgressBarView::UpdateText(int value) {
    SetText(std::to_string(value));
}

void ProgressBarView::SetText(std::string_view value) {
    _text->SetText(value);
}

void ProgressBarView::SetScale(Vec3 scale) {
    _bg->GetNode().SetLocalScale(scale);
}

void ProgressBarView::SetBarScale(Vec3 scale) {
    _bar->GetNode().SetLocalScale(scale);
}

void ProgressBarView::SetTransparentBackground() {
    _bg->SetColor({0, 0, 0, 0});
}

void ProgressBarView::SetHorizontalRotation() {
    // Sets the world rotation, so the bar lies flat however its parent is turned. RestoreDefaults
    // undoes it through the local rotation.
    _bar->GetNode().SetRotation(Euler(90, 0, 0));
}

void ProgressBarView::SetBorder(float value) {
    _bar->SetBorderWidth(value);
}

void ProgressBarView::SetColor() {
    _bar->SetColor(_fillMaterial);
}

} // namespace sh
