#pragma once

#include "core/enums/GameParamType.h"
#include "core/windows/BaseUIView.h"

namespace sh {

class GameResources;
class Image;
class SWATMissionData;
class Text;
struct RequireProgressItem;

/// How much of one resource a SWAT mission has been given.
class SwatProgressItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    GameParamType Type() const;
    /// Shows the mission's requirement of that index.
    void SetData(SWATMissionData& mission, int index);
    void Redraw();
    /// The row keeps its last text and bar.
    void Clear();
    void DecreaseCount();

private:
    RequireProgressItem* Data() const;

    Ref<Image> _icon, _progressBar;
    Ref<Text> _progressText;
    Ref<SWATMissionData> _mission;
    int _index = 0;
    int _count = 0;
    Inject<GameResources> _resources{this};
};

} // namespace sh
