#pragma once

#include <vector>

#include "core/windows/BaseWindow.h"

namespace sh {

class BaseButton;
class SWATMissionData;
class SWATMissionsSystem;
class SwatProgressItem;
class Text;

/// Shows the SWAT mission, which it follows whether it is open or not.
class SwatWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;

    void GetReward();

private:
    void OnMissionCreated(SWATMissionData& mission);
    void OnMissionRemove();
    void OnMissionTimeout();
    void Redraw();

    Ref<Text> _title, _time, _reward;
    Ref<BaseButton> _collectButton;
    std::vector<Ref<SwatProgressItem>> _items;
    Ref<SWATMissionData> _currentMission;
    Inject<SWATMissionsSystem> _missions{this};
};

} // namespace sh
