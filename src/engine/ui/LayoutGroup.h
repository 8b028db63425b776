#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Align.h"

namespace sh {

class RectTransform;

enum class LayoutKind { Row, Column, Grid };

/// Places its active children one after another, each at its own size, whenever they change.
class LayoutGroup : public Component, public ILateFrameUpdate {
public:
    void Describe(Fields& fields) override;

    /// For code that needs the places before the end of the frame.
    void Rebuild();
    void LateUpdate(float) override { Rebuild(); }

protected:
    void Construct() override;

private:
    struct Cell {
        Ref<RectTransform> Item;
        Vec2 Size;
        bool operator==(const Cell&) const = default;
    };

    void CollectCells(std::vector<Cell>& cells) const;
    int ColumnCount() const;
    Vec2 LineSize(int first) const;
    Vec2 ContentSize() const;
    void Place(Vec2 contentSize);

    LayoutKind _kind = LayoutKind::Row;
    int _columns = 1;
    Vec2 _spacing{0};
    /// Left, top, right, bottom.
    Vec4 _padding{0};
    Align _align = Align::Center;
    bool _fitWidth = false;
    bool _fitHeight = false;

    RectTransform* _rect = nullptr;
    std::vector<Cell> _cells;
    std::vector<Cell> _scratch;
    Vec2 _placedIn{-1};
};

} // namespace sh
