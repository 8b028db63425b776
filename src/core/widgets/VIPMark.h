#pragma once

#include "core/widgets/WorldWidget.h"

namespace sh {

/// A crown to hang over a VIP.
class VIPMark : public WorldWidget {
public:
    using Pool = PoolOf<VIPMark>;

    void Init() override;
    void Reset() override { Hide(); }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

} // namespace sh
