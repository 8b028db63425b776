/*
 * Declares the cell that DailyRewardsWindow matches to a balance row by Id(), fills through Init
 * and repaints through Redraw with the current day before it opens.
 */
#pragma once

#include "core/windows/BaseUIView.h"

namespace sh {

class GameResources;
class Image;
class Text;
struct Reward;

/// One day of the daily rewards.
class DailyRewardItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    int Id() const { return _id; }
    void Init(std::string_view day, const Reward& reward, GameResources& resources);
    void Redraw(int currentDay);

private:
    int _id = 0;
    Ref<Text> _day, _amount;
    Ref<Image> _icon;
    Ref<Node> _activeBack, _inActiveBack, _receivedBack;
};

} // namespace sh
