/*
 * Opens and closes the windows of the scene's UI, and keeps a queue of those that must not
 * overlap. A request goes through OpenWindow, which shows the window at once or puts it behind the
 * head of the queue. When the head closes, by CloseWindow or by its own Closed event,
 * OpenNextWindow schedules OpenFromStack, and new requests are refused until that has run.
 * Construct must come first, as it gathers the windows that the other methods search. The gameplay
 * elements, which can be lifted onto an overlay and put back, are a separate list.
 */
#include "core/windows/WindowsSystem.h"

#include "core/SceneData.h"
#include "core/level/LevelSystem.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/BaseGamePlayElement.h"
#include "engine/base/Lists.h"
#include "ui/levelup/LevelUpRewardWindow.h"

namespace sh {

namespace {
constexpr float NEXT_WINDOW_DELAY = 0.25f;
}

void WindowsSystem::Construct() {
    _all = _sceneData->UI()->GetComponentsInChildren<BaseWindow>(Inactive::Include);
    // The level takes the delayed calls with it, and so the one that would have lifted the refusal.
    _levels->OnDestroyLevel.Add(this, [this] { _allowedOpenWindows = true; });
}

void WindowsSystem::Tick(float deltaTime) {
    if (_openedWindow)
        _openedWindow->Tick(deltaTime);
}

void WindowsSystem::InitWindows() {
    for (const auto& window : _all)
        window->Init();
}

void WindowsSystem::InitGamePlayElements() {
    _gamePlayElements = _sceneData->UI()->GetComponentsInChildren<BaseGamePlayElement>(Inactive::Include);
    for (const auto& element : _gamePlayElements)
        element->Init(*this);
}

void WindowsSystem::UpdateLocalization() {
    for (const auto& window : _all)
        window->UpdateLocalization();
}

static BaseWindow* FirstOfClass(const std::vector<Ref<BaseWindow>>& windows, const std::type_info& type) {
    return FirstOf(windows, [&](const BaseWindow* window) { return typeid(*window) == type; });
}

BaseWindow* WindowsSystem::Find(const std::type_info& type) const {
    return FirstOfClass(_all, type);
}

// Searches the whole scene and not just the UI. The window gets its Init here, because InitWindows
// reaches only those that were in the list when it ran.
void WindowsSystem::AddWindow(const std::type_info& type) {
    const auto windows = _sceneData->GetNode().GetComponentsInChildren<BaseWindow>(Inactive::Include);
    if (BaseWindow* window = FirstOfClass(windows, type)) {
        window->Init();
        _all.emplace_back(window);
    }
}

BaseWindow* WindowsSystem::OpenWindow(BaseWindow* window, const Arguments& list) {
    if (!_allowedOpenWindows)
        return nullptr;
    _openedWindow = window;
    if (!window || window->IsOpened())
        return nullptr;

    // With A shown, requests for B and C both end up here, and are shown in that order as the ones
    // before them close.
    if (window->AddToOpenedStack() && !_windowsStack.empty()) {
        Enqueue(*window, list);
        return window;
    }
    // The queue is empty at this point, so the window becomes its head and is shown straight away.
    if (window->AddToOpenedStack())
        _windowsStack.emplace_back(window);
    else if (!window->ToOpenOverStack())
        CloseAllWindows();
    Show(*window, list);
    WindowOpenedEvent(*window);
    return window;
}

// A window that is already queued keeps its place and its first parameters; the new list is
// dropped.
void WindowsSystem::Enqueue(BaseWindow& window, const Arguments& list) {
    if (!Contains(_windowsStack, &window)) {
        window.SetOpenParams(list);
        _windowsStack.emplace_back(&window);
    }
    if (IsHeadWaiting())
        OpenFromStack();
}

void WindowsSystem::Show(BaseWindow& window, const Arguments& list) {
    // Subscribed before Open, so that a close during the opening is heard as well.
    window.Closed.Add(this, &WindowsSystem::OnCloseButtonPressed);
    window.Open(list);
    // One that refuses to open must not keep those behind it waiting.
    if (window.IsClosed() && Contains(_windowsStack, &window))
        CloseWindow(&window);
}

bool WindowsSystem::CloseWindow(BaseWindow* window) {
    if (!window)
        return false;
    // Asked before the closing changes it. A window that was still waiting just leaves the queue,
    // without the event.
    const bool wasShown = !window->IsClosed();
    if (wasShown) {
        window->InternalClose();
        _openedWindow = nullptr;
    }
    // Removed before the event, so that its listeners see the queue without this window.
    RemoveFirst(_windowsStack, window);
    if (wasShown)
        WindowClosedEvent(*window);
    if (IsHeadWaiting())
        OpenNextWindow();
    return true;
}

// The path for a window that reports its own closing. The subscription ends here, and Show makes a
// new one at the next opening.
void WindowsSystem::OnCloseButtonPressed(BaseWindow& window) {
    window.Closed.Remove(this, &WindowsSystem::OnCloseButtonPressed);
    RemoveFirst(_windowsStack, &window);
    // After a window that was opened over the queue, this hands Tick back to the head, which is
    // still open.
    _openedWindow = _windowsStack.empty() ? nullptr : _windowsStack.front();
    if (IsHeadWaiting())
        OpenNextWindow();
}

// True in the gap after one window has closed and before the next has opened; false for an empty
// queue.
bool WindowsSystem::IsHeadWaiting() const {
    return !_windowsStack.empty() && _windowsStack.front()->IsClosed();
}

// The refusal keeps another request from slipping in during the delay. OpenFromStack lifts it.
void WindowsSystem::OpenNextWindow() {
    _allowedOpenWindows = false;
    InvokeSystem::StartInvoke({this, &WindowsSystem::OpenFromStack}, NEXT_WINDOW_DELAY);
}

void WindowsSystem::OpenFromStack() {
    _allowedOpenWindows = true;
    // Enqueue can also get here directly, so a delayed call that is still pending is cancelled.
    InvokeSystem::CancelInvoke({this, &WindowsSystem::OpenFromStack}, true);
    // The queue may have been emptied during the delay. The refusal is lifted by now all the same.
    if (_windowsStack.empty())
        return;
    _openedWindow = _windowsStack.front();
    Show(*_openedWindow, _openedWindow->OpenParams());
}

bool WindowsSystem::IsWindowOpened() const {
    return AnyOf(_windowsStack, [](const BaseWindow* window) { return window->IsOpened(); });
}

// False for an empty queue too, so the loops that ask it can take the front without a check of
// their own.
bool WindowsSystem::CanCloseHead() const {
    return !_windowsStack.empty() && !_windowsStack.front().As<LevelUpRewardWindow>();
}

void WindowsSystem::CloseAllWindows() {
    // The count is taken once, so windows that listeners queue during the closing do not prolong
    // the loop.
    for (int left = Count(_windowsStack); left > 0 && CanCloseHead(); --left)
        CloseWindow(_windowsStack.front());
}

void WindowsSystem::ClearWindows() {
    for (int left = Count(_windowsStack); left > 0; --left) {
        // Returning here skips the clear below, which leaves the level-up window and those behind
        // it in the queue.
        if (!CanCloseHead())
            return;
        _windowsStack.front()->Close();
    }
    _windowsStack.clear();
}

Ref<BaseGamePlayElement> WindowsSystem::GetGamePlayElement(GamePlayElement element) const {
    return FirstOf(_gamePlayElements, [&](const BaseGamePlayElement* each) { return each->Type() == element; });
}

void WindowsSystem::MoveToOverlay(const std::vector<GamePlayElement>& elements) {
    Node& overlay = *_sceneData->WindowsOverlay();
    for (const GamePlayElement kind : elements) {
        const Ref<BaseGamePlayElement> element = GetGamePlayElement(kind);
        // An element that is already on the overlay is left as it is, active or not.
        if (!element || element->GetNode().Parent() == &overlay)
            continue;
        element->GetNode().SetParent(overlay);
        element->SetActive(true);
    }
}

void WindowsSystem::ReturnFromOverlay(const std::vector<GamePlayElement>& elements) {
    for (const GamePlayElement kind : elements)
        if (const Ref<BaseGamePlayElement> element = GetGamePlayElement(kind))
            element->RestorePosition();
}

} // namespace sh
