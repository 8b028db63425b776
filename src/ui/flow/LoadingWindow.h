#pragma once

#include "core/windows/BaseWindow.h"

namespace sh {

class CanvasGroup;
class Image;
class LoadingSystem;
class Text;

class LoadingWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Close() override;

    /// From 0 to 1.
    void UpdateProgress(float value);
    /// Fades away to show what goes on in the level. It stays open, and stops presses, until the loading ends.
    void Unveil();

protected:
    void Construct() override;

private:
    Ref<CanvasGroup> _veil;
    Ref<Image> _progress;
    Ref<Text> _progressText;
    Inject<LoadingSystem> _loading{this};
};

} // namespace sh
