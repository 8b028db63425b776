#pragma once

#include <typeinfo>
#include <vector>

#include "core/Interfaces.h"
#include "core/enums/GamePlayElement.h"
#include "core/windows/BaseWindow.h"

namespace sh {

class BaseGamePlayElement;
class LevelSystem;

/// Owns every window. Those that take part in the queue are shown one at a time; the others open at once.
class WindowsSystem : public Service, public ITickableSystem {
public:
    /// Not raised for a window that had to wait in the queue.
    Event<BaseWindow&> WindowOpenedEvent;
    /// Raised as the closing starts.
    Event<BaseWindow&> WindowClosedEvent;

    void Construct() override;
    void Tick(float deltaTime) override;

    void InitWindows();
    void InitGamePlayElements();
    void UpdateLocalization();

    /// The window, shown or queued. Empty when there is none, it is open already, or the queue is between two windows.
    template <class T>
    Ref<T> OpenWindow(const Arguments& list = {}) {
        return static_cast<T*>(OpenWindow(Find(typeid(T)), list));
    }

    bool CloseWindow(BaseWindow* window);
    template <class T>
    bool CloseWindow() {
        return CloseWindow(Find(typeid(T)));
    }

    /// By exact class.
    template <class T>
    Ref<T> GetWindow() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    template <class T>
    bool TryGetWindow(Ref<T>& window) const {
        window = GetWindow<T>();
        return window != nullptr;
    }

    /// For a window that joined the scene later.
    template <class T>
    void AddWindow() {
        AddWindow(typeid(T));
    }

    const std::vector<Ref<BaseWindow>>& AllWindows() const { return _all; }
    /// Whether a window of the queue is open.
    bool IsWindowOpened() const;

    // Both empty the queue, but stop at the level-up window. Only ClearWindows runs each window's own Close.
    void CloseAllWindows();
    void ClearWindows();

    Ref<BaseGamePlayElement> GetGamePlayElement(GamePlayElement element) const;
    void MoveToOverlay(const std::vector<GamePlayElement>& elements);
    void ReturnFromOverlay(const std::vector<GamePlayElement>& elements);

private:
    BaseWindow* Find(const std::type_info& type) const;
    void AddWindow(const std::type_info& type);
    BaseWindow* OpenWindow(BaseWindow* window, const Arguments& list);
    void Enqueue(BaseWindow& window, const Arguments& list);
    void Show(BaseWindow& window, const Arguments& list);
    bool CanCloseHead() const;
    bool IsHeadWaiting() const;
    void OnCloseButtonPressed(BaseWindow& window);
    void OpenNextWindow();
    void OpenFromStack();

    std::vector<Ref<BaseWindow>> _all;
    /// The head is the window being shown; the others wait, closed.
    std::vector<Ref<BaseWindow>> _windowsStack;
    std::vector<Ref<BaseGamePlayElement>> _gamePlayElements;
    Ref<BaseWindow> _openedWindow;
    bool _allowedOpenWindows = true;

    Inject<SceneData> _sceneData{this};
    Inject<LevelSystem> _levels{this};
};

} // namespace sh
