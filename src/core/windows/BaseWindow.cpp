/*
 * Takes a window through opening and closing, with its animations reporting the end of each. Close
 * asks WindowsSystem, InternalClose plays the closing, and OnClosed switches the node off. Init
 * has to come before the first Open, as it finds the panel, the animations and the close button.
 */
#include "core/windows/BaseWindow.h"

#include "core/SceneData.h"
#include "core/windows/CloseWindowButton.h"
#include "core/windows/ScaleGuiAnim.h"
#include "core/windows/WindowBack.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace sh {

void BaseWindow::Describe(Fields& fields) {
    SH_FIELDS(fields, _addToOpenedStack, _toOpenedOverStack, _ignoreAnimations);
}

void BaseWindow::Init() {
    if (!_ignoreAnimations)
        InitAnimations();
    if (const Ref<Node> panel = GetNode().FindChild(INNER_WINDOW))
        _windowRect = &RectTransform::Of(*panel);

    _closeButton = GetNode().GetComponentInChildren<CloseWindowButton>(Inactive::Include);
    if (!_closeButton)
        return;
    // Goes through the virtual Close, so a press also runs what an override adds.
    _closeButton->SetCallback({this, &BaseWindow::Close});
    if (const auto back = GetNode().GetComponentInChildren<WindowBack>(Inactive::Include))
        back->Init(*_closeButton);
}

void BaseWindow::InitAnimations() {
    _windowAnimations = GetNode().GetComponentsInChildren<BaseUIAnimation>();
    // A window without an animation of its own gets a scaling one, with its settings copied from
    // the model under the scene data.
    if (_windowAnimations.empty()) {
        const auto model = _sceneData->GetNode().GetComponentInChildren<ScaleGuiAnim>();
        _windowAnimations.emplace_back(&GetNode().AddComponent<ScaleGuiAnim>().CopyFrom(model));
    }
    for (const auto& animation : _windowAnimations)
        animation->Init();
}

void BaseWindow::Open(const Arguments&) {
    SetActive(true);
    _canClaim = true;
    _state = WindowState::PlayingAnim;
    // With animations ignored there is nothing to call back, so the window is open at once.
    if (_windowAnimations.empty())
        OnOpened();
    for (const auto& animation : _windowAnimations)
        animation->PlayOpenAnimation(_windowRect, {this, &BaseWindow::OnOpened});
}

void BaseWindow::BaseClose() {
    _windowSystem->CloseWindow(this);
}

void BaseWindow::InternalClose() {
    _openParams = {};
    _state = WindowState::PlayingAnim;
    if (_windowAnimations.empty())
        OnClosed();
    for (const auto& animation : _windowAnimations)
        animation->PlayCloseAnimation(_windowRect, {this, &BaseWindow::OnClosed});
}

void BaseWindow::OnOpened() {
    _state = WindowState::Opened;
    Opened(*this);
}

void BaseWindow::OnClosed() {
    // The window is fully closed before the event, so a listener may open it again without its new
    // state being overwritten here.
    SetActive(false);
    _state = WindowState::Closed;
    Closed(*this);
}

} // namespace sh
