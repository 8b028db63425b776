#pragma once

#include "engine/scene/Component.h"

namespace sh {

class RectTransform;

/// The base of every piece of interface. Its tear-down is `OnDestroy`.
class BaseUIView : public Component {
public:
    RectTransform& GetRectTransform() const;

private:
    mutable RectTransform* _cachedRectTransform = nullptr;
};

} // namespace sh
