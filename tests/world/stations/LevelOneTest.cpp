#include "core/balance/BalanceConfig.h"
#include "engine/base/Lists.h"
#include "support/GameTest.h"
#include "world/points/BuyablePoint.h"
#include "world/points/InteractiveView.h"

namespace sh {
namespace {

class LevelOneTest : public GameTest {
protected:
    void SetUp() override {
        Set("SkipTutorial=true");
        // Or the rooms' tutorials would hide some pads meanwhile.
        StoreFlags({GameFlag::Room3TutorialFinished, GameFlag::DogRoomTutorialFinished});
        Start();
    }

    std::vector<Ref<BuyablePoint>> Unbought() {
        return Filter(Root().GetComponentsInChildren<BuyablePoint>(Inactive::Include),
                      [](const Ref<BuyablePoint>& point) { return !point->IsBought(); });
    }

    Ref<BuyablePoint> NextOnShow() {
        return FirstOf(Unbought(), [](const Ref<BuyablePoint>& point) { return point->BuyPad()->IsRunning(); });
    }
};

TEST_F(LevelOneTest, EveryPadHasAPriceAndIsRevealedByAnother) {
    EXPECT_GE(Unbought().size(), 44u);
    while (const Ref<BuyablePoint> point = NextOnShow()) {
        const auto isItsPrice = [&](const PadPrice& row) { return row.Region == 1 && row.Id == point->ID(); };
        EXPECT_TRUE(AnyOf(Balance().PadPrices, isItsPrice)) << point->GetNode().Path();
        ASSERT_TRUE(point->Buy(GameParamType::Soft, point->Prices.at(0).Target));
    }
    for (const auto& point : Unbought())
        ADD_FAILURE() << "nothing reveals " << point->GetNode().Path();

    Run(4);
    Restart();
    EXPECT_TRUE(Unbought().empty());
}

} // namespace
} // namespace sh
