#pragma once

#include "core/loading/BaseComponent.h"

namespace sh {

/// Calls each system's Init. They rely on the order, and all come before the save is read.
class InitGameSystems : public BaseComponent {
public:
    void Start() override;
};

} // namespace sh
