#pragma once

#include "core/BaseView.h"
#include "world/player/UnitContracts.h"

namespace sh {

/// Sits beside an animator or a clip animation and passes the events of its clips to one listener.
class AnimationEventsSender : public BaseView, public IAnimationEventsSender {
public:
    void AssignListener(IAnimationEventsListener& listener) override { _listener = &listener; }

protected:
    void Construct() override;

private:
    void OnClipEvent(std::string_view name);

    Ref<IAnimationEventsListener> _listener;
};

} // namespace sh
