#pragma once

#include <map>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/base/Names.h"
#include "units/base/StationUnit.h"
#include "units/staff/StaffUnit.h"

namespace sh {

/// Fails for anybody but a cashier, a free worker or a waiting VIP who keeps his state and place for that long.
class StuckWatch {
public:
    explicit StuckWatch(int patience) : _patience(patience) {}

    /// Call it once a second of play.
    void Look(Node& root, int second) {
        for (const Ref<StationUnit>& unit : root.GetComponentsInChildren<StationUnit>()) {
            Sighting& last = _sightings[unit->UnitId()];
            if (MayRest(*unit) || last.State != unit->StateName() ||
                glm::distance(last.Position, unit->Position()) > 0.05f)
                last = {unit->StateName(), unit->Position(), second};
            ASSERT_LT(second - last.Since, _patience)
                << NameOf(unit->GetUnitType()) << " " << NameOf(unit->Skin()) << " is stuck in " << last.State << " at "
                << last.Position.x << ", " << last.Position.z << " since second " << last.Since;
        }
    }

private:
    struct Sighting {
        std::string_view State;
        Vec3 Position{0};
        int Since = 0;
    };

    static bool MayRest(const StationUnit& unit) {
        const auto* worker = dynamic_cast<const StaffUnit*>(&unit);
        return unit.GetUnitType() == UnitType::AICashier || unit.GetUnitType() == UnitType::VIPPrisoner ||
               (worker && worker->IsFree());
    }

    int _patience;
    std::map<int, Sighting> _sightings;
};

} // namespace sh
