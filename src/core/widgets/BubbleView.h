#pragma once

#include <vector>

#include "core/BaseView.h"
#include "core/widgets/RequireItem.h"
#include "engine/scene/Pool.h"

namespace sh {

class BubbleItem;
class GameCamera;

/// The bubble that lists what an order still needs.
class BubbleView : public BaseView {
public:
    using Pool = PoolOf<BubbleView>;
    using BaseView::Reset;

    void Init() override;
    void Reset(Vec3 position);
    void RotateToCamera();

    /// Lines beyond the number of slots are left out.
    void SetRequireList(const std::vector<RequireItem>& requireItems);
    void RemoveItem(GameParamType type);
    void Clear();
    /// Shows one resource alone.
    void SetBubbleType(GameParamType type);

private:
    Ref<BubbleItem> FindSlot(GameParamType type) const;

    std::vector<Ref<BubbleItem>> _bubbleItems;
    Inject<GameCamera> _gameCamera{this};
};

} // namespace sh
