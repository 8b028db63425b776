#pragma once

#include "core/enums/GameParamType.h"
#include "core/windows/BaseUIView.h"

namespace sh {

class GameResources;
class Image;
class RequireProgressItem;
class Text;

/// How much of one resource a SWAT mission has been given.
class SwatProgressItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    GameParamType Type() const;
    void SetData(RequireProgressItem& data);
    void Redraw();
    /// The row keeps its last text and bar.
    void Clear();
    void DecreaseCount();

private:
    Ref<Image> _icon, _progressBar;
    Ref<Text> _progressText;
    Ref<RequireProgressItem> _data;
    int _count = 0;
    int _allCount = 0;
    Inject<GameResources> _resources{this};
};

} // namespace sh
