#pragma once

#include "engine/ui/Pressable.h"

namespace sh {

/// Fires when a press that began on it ends on it.
class Button : public Pressable {
public:
    Event<> OnClick;

    void OnRelease(bool inside) override;
};

} // namespace sh
