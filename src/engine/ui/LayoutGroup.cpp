/*
 * Measures the active children, compares them with the last layout, and places them again only if
 * something differs. Cells are cut into lines of ColumnCount, so that rows, columns and grids
 * share the same code. LineSize and ContentSize measure these lines, and Place walks them from the
 * top down. Nested groups are rebuilt while the cells are collected, so sizes settle from the
 * inside out.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/ui/RectTransform.h"

namespace sh {

SH_COMPONENT(LayoutGroup);

void LayoutGroup::Describe(Fields& fields) {
    SH_FIELDS(fields, _kind, _columns, _spacing, _padding, _align, _fitWidth, _fitHeight);
    // The column count is the step of the loops over lines, which would not advance with 0.
    fields.Check(_columns > 0, "at least one column");
}

void LayoutGroup::Construct() {
    _rect = &RectTransform::Of(GetNode());
}

// Looking for a change costs less than having every child report one.
void LayoutGroup::Rebuild() {
    CollectCells(_scratch);
    // _placedIn starts at -1, which no real size equals, so the first call does not stop here even
    // without children.
    if (_scratch == _cells && _rect->Size() == _placedIn)
        return;
    std::swap(_scratch, _cells);

    const Vec2 content = ContentSize();
    const Vec2 padded = content + Vec2(_padding.x + _padding.z, _padding.y + _padding.w);
    _rect->SetSize({_fitWidth ? padded.x : _rect->Size().x, _fitHeight ? padded.y : _rect->Size().y});
    _placedIn = _rect->Size();
    // Children that stretch may have changed with it.
    CollectCells(_cells);
    Place(ContentSize());
}

void LayoutGroup::CollectCells(std::vector<Cell>& cells) const {
    cells.clear();
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        if (!child.ActiveSelf())
            continue;
        RectTransform& rect = RectTransform::Of(child);
        if (rect.IgnoresLayout())
            continue;
        // The inner group may fit its size to its content, so it has to finish before that size is
        // read below.
        if (const Ref<LayoutGroup> inner = child.GetComponent<LayoutGroup>(); inner && inner->IsRunning())
            inner->Rebuild();
        cells.push_back({&rect, rect.Size()});
    }
}

// A row is one long line, and a column is lines of one cell.
int LayoutGroup::ColumnCount() const {
    return _kind == LayoutKind::Row ? Count(_cells) : _kind == LayoutKind::Column ? 1 : _columns;
}

Vec2 LayoutGroup::LineSize(int first) const {
    // Starts one spacing short to cancel the one added before the first cell: widths 30 and 50
    // with a spacing of 10 give -10 + 40 + 60 = 90.
    Vec2 size(-_spacing.x, 0);
    for (int i = first; i < std::min(first + ColumnCount(), Count(_cells)); ++i)
        size = {size.x + _spacing.x + _cells[i].Size.x, std::max(size.y, _cells[i].Size.y)};
    return size;
}

Vec2 LayoutGroup::ContentSize() const {
    Vec2 size(0, -_spacing.y);
    for (int first = 0; first < Count(_cells); first += ColumnCount()) {
        const Vec2 line = LineSize(first);
        size = {std::max(size.x, line.x), size.y + _spacing.y + line.y};
    }
    // Without cells the height would be left at minus one spacing.
    return glm::max(size, 0.0f);
}

void LayoutGroup::Place(Vec2 contentSize) {
    const Rect outer = _rect->LocalRect();
    const Rect room{outer.Min + Vec2(_padding.x, _padding.w), outer.Max - Vec2(_padding.z, _padding.y)};
    const Vec2 share = ShareOf(_align);
    // Spare height is split by the alignment: with 40 to spare, Top starts at the upper end,
    // Center 20 below it and Bottom 40 below it.
    float top = room.Max.y - (room.Size().y - contentSize.y) * (1 - share.y);
    for (int first = 0; first < Count(_cells); first += ColumnCount()) {
        const Vec2 line = LineSize(first);
        // Each line is aligned by its own width, so a shorter last line of a grid is centred by
        // itself.
        float left = room.Min.x + (room.Size().x - line.x) * share.x;
        for (int i = first; i < std::min(first + ColumnCount(), Count(_cells)); ++i) {
            const Cell& cell = _cells[i];
            const Vec2 corner(left, top - line.y + (line.y - cell.Size.y) * share.y);
            cell.Item->GetNode().SetLocalPosition(Vec3(corner + cell.Size * cell.Item->Pivot(), 0));
            left += cell.Size.x + _spacing.x;
        }
        top -= line.y + _spacing.y;
    }
}

} // namespace sh
