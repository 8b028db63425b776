#pragma once

#include <map>

#include "core/balance/BalanceConfig.h"
#include "engine/base/Lists.h"
#include "support/GameTest.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/points/PointsFactory.h"

namespace sh {

/// Level 1 after its tutorials, with some of it bought and nobody hired. The player stands out of everybody's way.
class StationTest : public GameTest {
protected:
    // The ids of the level's pads, room by room. Each room has one of everything that it needs.
    static inline const std::vector<int> PRISON{1, 2, 6};
    /// With the record that the first judge's first game leaves in the save, without which the staff do not serve him.
    static inline const std::vector<int> COURT{30, 31};
    static inline const std::vector<int> DOGS{60, 61, 62};
    static std::vector<int> Everything();
    static inline const Vec3 OUT_OF_THE_WAY{14.6f, 0, -1.5f};

    /// Stores the save that Open starts from.
    void StoreStation(const std::vector<int>& boughtIds, int level = 1);
    void Open(const std::vector<int>& boughtIds, int level = 1);
    /// No bus comes, so that a test can bring its own prisoners.
    void OpenQuietPrison(const std::vector<int>& moreIds = {});
    void Upgrade(std::initializer_list<GameParamType> types);

    template <class T>
    T& Point(int id) {
        return *Get<PointsFactory>().GetPoint(id, PointType::None, 1).As<T>();
    }

    UnitFactory& Factory() { return Get<UnitFactory>(); }
    /// One who walks from the stop to a bench.
    AIUnit& BringPrisoner();
    /// One who is put straight into that cell.
    AIUnit& LockUpPrisoner(int cellId, UnitSkinType skin);
    /// How many units have paid at the register of that place id since the game was last opened.
    int Payments(int placeId) { return _payments[placeId]; }
    void CountPayments();

private:
    Object _listener;
    std::map<int, int> _payments;
};

} // namespace sh
