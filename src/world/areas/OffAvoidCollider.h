#pragma once

#include "core/BaseView.h"

namespace sh {

/// A trigger at the level's exit, where leaving units stop avoiding each other.
class OffAvoidCollider : public BaseView {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace sh
