#pragma once

#include <vector>

#include "engine/scene/Container.h"

namespace sh {

class UpgradePointWindow;
class UpgradePoliceWindow;
class UpgradeRow;
class WindowsSystem;

/// Narrows an upgrade window down to the one row that a step is about, until that step ends.
class UpgradeLesson : public Service {
public:
    enum class OtherRows { Faded, Hidden };

    Ref<UpgradePoliceWindow> StaffWindow() const;
    Ref<UpgradePointWindow> PointWindow() const;

    /// The row can then be bought with money only.
    template <class Row>
    void Focus(const std::vector<Ref<Row>>& rows, int index, OtherRows others) {
        _rows.assign(rows.begin(), rows.end());
        FocusRow(index, others);
    }

    void Release();

private:
    void FocusRow(int index, OtherRows others);

    Inject<WindowsSystem> _windows{this};
    std::vector<Ref<UpgradeRow>> _rows;
};

} // namespace sh
