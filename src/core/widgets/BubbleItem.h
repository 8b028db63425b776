#pragma once

#include "core/enums/GameParamType.h"
#include "core/windows/BaseUIView.h"

namespace sh {

class GameResources;
class Image;
class Text;

/// One slot of an order bubble: a resource, and how many of it have been delivered.
class BubbleItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    bool IsFree() const { return _type == GameParamType::None; }
    GameParamType Type() const { return _type; }
    void SetType(GameParamType type);
    void SetCount(int count);
    void Redraw();
    /// One more is delivered. The last frees the slot.
    void DecreaseCount();
    void Clear();

private:
    Ref<Image> _image;
    Ref<Text> _text;
    GameParamType _type = GameParamType::None;
    int _count = 0;
    int _allCount = 0;
    Inject<GameResources> _resources{this};
};

} // namespace sh
