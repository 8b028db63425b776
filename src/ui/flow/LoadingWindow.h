#pragma once

#include "core/windows/BaseWindow.h"

namespace sh {

class Image;
class LoadingSystem;
class Text;

class LoadingWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Close() override;

    /// From 0 to 1.
    void UpdateProgress(float value);

protected:
    void Construct() override;

private:
    Ref<Image> _progress;
    Ref<Text> _progressText;
    Inject<LoadingSystem> _loading{this};
};

} // namespace sh
