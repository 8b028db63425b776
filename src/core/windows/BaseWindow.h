#pragma once

#include <vector>

#include "core/tools/Arguments.h"
#include "core/windows/BaseUIView.h"

namespace sh {

class BaseUIAnimation;
class CloseWindowButton;
class SceneData;
class WindowsSystem;

/// A window's life: closed, opening, open, closing. WindowsSystem decides when.
class BaseWindow : public BaseUIView {
public:
    enum class WindowState { Closed, Opened, PlayingAnim };

    /// The name of the child that holds the visible panel.
    static constexpr std::string_view INNER_WINDOW = "Window";

    // Each is raised once for every animation that ends.
    Event<BaseWindow&> Opened;
    Event<BaseWindow&> Closed;

    void Describe(Fields& fields) override;

    virtual void Init();
    /// An override may refuse by leaving the window closed.
    virtual void Open(const Arguments& list);
    virtual void Close() { BaseClose(); }
    /// For WindowsSystem only: plays the closing.
    virtual void InternalClose();
    virtual void UpdateLocalization() {}
    virtual void Tick(float /*deltaTime*/) {}

    bool IsOpened() const { return _state == WindowState::Opened; }
    bool IsClosed() const { return _state == WindowState::Closed; }
    bool AddToOpenedStack() const { return _addToOpenedStack; }
    bool ToOpenOverStack() const { return _toOpenedOverStack; }
    Ref<CloseWindowButton> GetCloseButton() const { return _closeButton; }

    /// Kept while the window waits in the queue.
    const Arguments& OpenParams() const { return _openParams; }
    void SetOpenParams(Arguments list) { _openParams = std::move(list); }

protected:
    /// Closes without what an override of Close adds.
    void BaseClose();
    /// True once per opening. Buttons answer a moment after the press, so two of them can be on their way at once.
    bool TryClaim() { return std::exchange(_canClaim, false); }

    Inject<SceneData> _sceneData{this};
    Inject<WindowsSystem> _windowSystem{this};

private:
    void InitAnimations();
    void OnOpened();
    void OnClosed();

    bool _addToOpenedStack = true;
    bool _toOpenedOverStack = false;
    bool _ignoreAnimations = false;

    WindowState _state = WindowState::Closed;
    bool _canClaim = false;
    Ref<RectTransform> _windowRect;
    Ref<CloseWindowButton> _closeButton;
    std::vector<Ref<BaseUIAnimation>> _windowAnimations;
    Arguments _openParams;
};

} // namespace sh
