#pragma once

#include "engine/scene/Component.h"

namespace sh {

/// The base of every view in the world. Its tear-down is `OnDestroy`.
class BaseView : public Component {
public:
    /// Called by the owner once it has made or collected the view.
    virtual void Init() {}
    /// Called by the owner when the view is used again.
    virtual void Reset() {}
};

} // namespace sh
