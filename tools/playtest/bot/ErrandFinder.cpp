/*
 * Lists what the bot could do at this moment, as errands with a name, a place, a worth, a test for
 * being done and a patience in seconds. FindAll starts with the calming errands, and the other
 * methods append to _errands, with FollowTutorial last because it raises the worth of what is
 * already there. Orders collects who is waiting for which item, and AddDeliveries turns that into
 * handing over or fetching. The bot keeps a chosen errand after the finder is gone, so the tests
 * capture the points, units and systems they need and not the finder.
 */
#include "playtest/bot/ErrandFinder.h"

#include "core/guidance/TargetArrow.h"
#include "core/state/GameSystem.h"
#include "engine/physics/Collider.h"
#include "playtest/Session.h"
#include "playtest/bot/Goals.h"
#include "progression/rewards/RewardCase.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/TutorialSystem.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "units/dogs/AIDog.h"
#include "units/dogs/DogFactory.h"
#include "world/cells/BasePrisonCell.h"
#include "world/court/JudgePoint.h"
#include "world/dogs/DogTrainingPoint.h"
#include "world/garage/PoliceCarPoint.h"
#include "world/garage/SWATPoint.h"
#include "world/helicopter/CopterPointView.h"
#include "world/items/BaseGeneratorView.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/items/TrashPointView.h"
#include "world/offers/OfferPointView.h"
#include "world/offers/RewardPoint.h"
#include "world/offers/SkinsPoint.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"
#include "world/points/PointsFactory.h"
#include "world/registers/AIUnitStayPoint.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/spawners/VIPPrisonerSpawnPoint.h"
#include "world/visitors/VisitorPoint.h"

namespace sh {

namespace {

// Worths. The bot takes the errand with the most worth for the walk.
constexpr float CHORE = 10;
constexpr float UNDER_WAY = 25; // what it already carries or leads is seen through first
// The worth is divided by the distance plus a fixed overhead, so an urgent errand far away can
// still lose to a chore close by.
constexpr float URGENT = 40;
constexpr float FOR_A_TASK = 2.5f;
constexpr float WHEN_STAFF_DOES_IT = 0.15f;
// A factor, not a worth of its own: a chore of 10 near the arrow comes to 300.
constexpr float WHERE_THE_ARROW_POINTS = 30;

// The bot rests failed errands by name, so the ID keeps two points of one type apart, and the
// first words keep apart two errands at one point.
std::string Label(std::string_view what, const BasePointView& point) {
    return fmt::format("{} {} {}", what, NameOf(point.Type()), point.ID());
}

// A missing pad counts as closed, so callers may dereference the pad after this test.
bool IsOpen(const Ref<InteractiveView>& pad) {
    return pad && pad->IsRunning();
}

/// Done as soon as `read` gives something else than it does now.
template <class Read>
std::function<bool()> OnChangeOf(Read read) {
    // "before" is read once, when the errand is listed, and read() again at each test. A load of 3
    // is done at 2 as well as at 4.
    return [read, before = read()] { return read() != before; };
}

} // namespace

template <class T>
std::vector<Ref<T>> ErrandFinder::Points() const {
    // Takes running points that are a T. Whether a point is bought is not checked here, so callers
    // test it where it matters.
    std::vector<Ref<T>> points;
    for (const Ref<BasePointView>& point : _session.Get<PointsFactory>().GetPoints())
        if (point->IsRunning() && point.As<T>())
            points.push_back(point.As<T>());
    return points;
}

void ErrandFinder::Add(std::string name, const Component& place, float worth, std::function<bool()> isDone,
                       double patience) {
    _errands.push_back({std::move(name), &place.GetNode(), worth, std::move(isDone), patience});
}

bool ErrandFinder::HasTask(GameEvents type) const {
    // Looks at the tasks listed for the UI, not at all that may exist.
    return AnyOf(_session.Get<TaskSystem>().GetTasksForUI(),
                 [&](const Ref<GameTask>& task) { return task->Type() == type; });
}

float ErrandFinder::WorthOf(float usual, GameEvents task, bool staffDoesIt) const {
    // A task outweighs the staff: a chore of 10 is worth 25 with a matching task, 1.5 when staff
    // would do it and no task asks for it, and 10 otherwise.
    return usual * (HasTask(task) ? FOR_A_TASK : staffDoesIt ? WHEN_STAFF_DOES_IT : 1);
}

std::vector<Errand> ErrandFinder::FindAll() {
    // FindCalming returns a list of its own instead of appending, because the bot also calls it
    // alone. The assignment drops whatever an earlier search left.
    _errands = FindCalming();
    AddShopping();
    AddRegisters();
    AddPickUps();
    AddEscorts();
    AddDogWalks();
    AddDeliveries();
    AddFlight();
    FollowTutorial();
    // Returning a member would copy it, so the list is moved out.
    return std::move(_errands);
}

std::vector<Errand> ErrandFinder::FindCalming() {
    std::vector<Errand> errands;
    for (const Ref<AIUnit>& unit : _session.Get<UnitFactory>().GetAngryPrisoners())
        if (const Ref<BasePrisonCell> cell = unit->CurrentCell())
            errands.push_back({Label("calm", *cell), cell->GetAggressiveInteractivePoint(), 2 * CHORE,
                               [unit] { return unit->State() != UnitState::Aggressive; }, 5});
    return errands;
}

void ErrandFinder::AddShopping() {
    const bool isGuided = _followsTutorial && _session.Get<TutorialSystem>().IsPlaying();
    // Stays null when the bot ignores the tutorial or none is playing, and then no wish counts as
    // shown.
    const Ref<Node> arrow = isGuided ? _session.Get<TargetArrow>().Target() : nullptr;
    std::vector<Shopper::Wish> wishes = _shopper.Wishes();
    const auto isShown = [&](const Shopper::Wish& wish) {
        // The arrow may sit on a node above the pad or on one inside the point, so both directions
        // are tried.
        return arrow && (wish.Pad->IsInside(*arrow) || arrow->IsInside(wish.Point->GetNode()));
    };
    // Wishes under the arrow move to the front, while both groups keep the shopper's order.
    std::stable_partition(wishes.begin(), wishes.end(), isShown);

    for (const Shopper::Wish& wish : wishes) {
        // The first wish that costs too much ends the list, so that nothing behind it eats the
        // savings. An upgrade under the arrow is let through even without the money for it.
        if (wish.Price > _shopper.Money() && !(wish.IsUpgrade && isShown(wish)))
            return; // saves up for it
        if (wish.IsUpgrade)
            _errands.push_back({Label("browse", *wish.Point), wish.Pad, URGENT,
                                [&shopper = _shopper, now = _session.Now()] { return shopper.HasBrowsedSince(now); },
                                4});
        else
            _errands.push_back({Label("buy", *wish.Point), wish.Pad, URGENT,
                                [&shopper = _shopper, point = wish.Point] {
                                    // An empty purse ends the errand too, since standing there
                                    // longer would pay nothing.
                                    return !point || point->IsBought() || shopper.Money() == 0;
                                },
                                15});
        // Free wishes let the loop go on, a priced one ends it. With 100 in hand and prices 0, 60
        // and 20, the first two are listed and the third is not.
        if (wish.Price > 0)
            return;
    }
}

void ErrandFinder::AddRegisters() {
    const auto wish = _shopper.NextWish();
    // Without a wish one coin counts as lacking, so a pile of one or more gets the full worth.
    const int lacking = wish ? wish->Price - _shopper.Money() : 1;
    for (const Ref<CashRegisterPoint>& till : Points<CashRegisterPoint>()) {
        // Grows with the share of the missing sum that it covers: a pile of 50 with 200 lacking is
        // worth 25 * 0.25 = 6.25, and one of 200 or more is worth 25.
        const float pile = static_cast<float>(till->CurrentSoftCount()) * till->GetIncomeMultiplier();
        // With the money for the next thing in hand, a full till nearby must not keep it from going to buy it.
        const float worth = lacking > 0 ? UNDER_WAY * std::min(pile / static_cast<float>(lacking), 1.0f) : 1;
        if (pile > 0 && IsOpen(till->MoneyPad()))
            Add(Label("collect", *till), *till->MoneyPad(), worth,
                [till] { return !till || till->CurrentSoftCount() == 0; });

        // Only the first place in the queue counts. The same test, negated, ends the serving
        // errand, and a till that is gone counts as having no queue.
        const auto hasQueue = [till] { return till && till->PrisonerStayPoints().front()->CurrentUnit(); };
        // A till with a cashier is left out altogether, so the staff discount is not needed. Three
        // prisoners make it worth 10 + 9 = 19, or 47.5 with a task for serving.
        if (hasQueue() && IsOpen(till->ServePad()) && !till->HasCashier())
            Add(
                Label("serve", *till), *till->ServePad(),
                WorthOf(CHORE + 3 * static_cast<float>(Count(till->Prisoners())), GameEvents::ServeCriminal, false),
                [hasQueue] { return !hasQueue(); }, 15);
    }
}

void ErrandFinder::AddPickUps() {
    const TutorialSystem& tutorial = _session.Get<TutorialSystem>();
    for (const Ref<RewardPoint>& machine : Points<RewardPoint>())
        if (machine->IsBought() && machine->IsFull())
            Add(Label("empty", *machine), *machine->RewardPad(), CHORE,
                [machine] { return !machine || !machine->IsFull(); });

    // A case is not looked up among the points but in the whole node tree, and just during the
    // tutorial step that asks for it.
    if (tutorial.IsPlaying() && tutorial.CurrentAction() == TutorialStepAction::TakeRewardCase)
        for (const Ref<RewardCase>& found : _session.GetEngine().Root().GetComponentsInChildren<RewardCase>())
            Add(
                "take the case", *found, URGENT, [found] { return !found->IsRunning(); }, 5);

    // Outside this tutorial step the VIP is left to PlacesToAvoid, which keeps the bot from
    // walking into his spot by chance.
    if (tutorial.IsPlaying() && tutorial.CurrentAction() == TutorialStepAction::SpawnVipPrisonerDelay)
        for (const Ref<VIPPrisonerSpawnPoint>& spot : Points<VIPPrisonerSpawnPoint>())
            if (spot->CurrentUnit())
                Add(
                    "take the VIP", *spot->GetNode().GetComponentInChildren<InteractiveView>(), URGENT,
                    [spot] { return !spot || !spot->CurrentUnit(); }, 5);
}

// Leads a unit to one of its homes, or picks it up when there is one with room.
template <class Unit>
void ErrandFinder::AddEscort(Unit& unit, bool isLed, const std::vector<Ref<HoldingPoint>>& homes, float worth) {
    const PlayerView& player = _session.Get<PlayerView>();
    // Compares the unit's owner with the one it has now. A unit that is no longer running reads as
    // having no owner, so one that vanishes from its owner ends the errand too.
    const auto handedOver =
        OnChangeOf([unit = Ref<Unit>(&unit)] { return unit->IsRunning() ? unit->Owner().Get() : nullptr; });
    if (isLed) {
        // All homes get the same worth, so the nearest wins. An errand ends as well when its home
        // fills up in the meantime.
        for (const Ref<HoldingPoint>& home : homes)
            Add(Label("lead to", *home), *home->EntryPad(), UNDER_WAY,
                [=] { return !home || !home->HaveEmptyPlace() || handedOver(); });
    } else if (!homes.empty() && !player.IsFull()) {
        // Offered only when some home has room and the player can take one more; otherwise the
        // unit would be led about with nowhere to go. The place is the unit itself, so the bot
        // follows it if it moves.
        Add(
            fmt::format("pick up {} {}", NameOf(unit.Skin()), unit.UnitId()), unit, worth,
            [=, &player] { return player.IsFull() || handedOver(); }, 1);
    }
}

void ErrandFinder::AddEscorts() {
    const UnitFactory& units = _session.Get<UnitFactory>();
    const PlayerView& player = _session.Get<PlayerView>();
    // Filtered once for all units, as being bought and having room do not depend on who is led
    // there.
    const auto open =
        Filter(Points<HoldingPoint>(), [](auto& point) { return point->IsBought() && point->HaveEmptyPlace(); });
    for (const Ref<AIUnit>& unit : units.GetAllUnit()) {
        const bool isLed = unit->IsFollowing(player);
        const bool isAccused = unit->Skin() == UnitSkinType::Convicted;
        // Its owner is a point, but not one that holds units for good, such as a cell.
        const bool isOnBench = unit->Owner() && !unit->Owner().As<HoldingPoint>() && unit->Owner().As<BasePointView>();
        // A unit that already follows the player passes in any case, since it still has to be
        // brought somewhere.
        if (!isLed && !(isOnBench && unit->CanStartTake()))
            continue;
        // A cell decides by skin. Any other holding point is offered only if it is a judge's, and
        // only for the Convicted skin.
        const auto takesHim = [&](const Ref<HoldingPoint>& point) {
            const auto cell = point.As<BasePrisonCell>();
            return cell ? cell->Accepts(unit->Skin()) : isAccused && point.As<JudgePoint>();
        };
        // The two kinds of work belong to different tasks and different staff, so each has its own
        // worth.
        AddEscort(*unit, isLed, Filter(open, takesHim),
                  isAccused ? WorthOf(CHORE, GameEvents::ConvictCriminal, !units.GetAllAssistantPoliceman().empty())
                            : WorthOf(CHORE, GameEvents::PutPrisoner, !units.GetAllSecurityPoliceman().empty()));
    }
}

void ErrandFinder::AddDogWalks() {
    const PlayerView& player = _session.Get<PlayerView>();
    // The same for all dogs, so it is worked out once before the loop.
    const float worth = WorthOf(CHORE, GameEvents::PutDogs, !_session.Get<UnitFactory>().GetAllDogSecurities().empty());
    for (const Ref<AIDog>& dog : _session.Get<DogFactory>().GetAllDogs()) {
        const bool isLed = dog->Owner() == &player;
        // The cast gives null for a point that is not for dogs, which ends the test before the pen
        // is asked anything.
        const auto takesIt = [&](const Ref<HoldingPoint>& point) {
            const auto pen = point.As<DogTrainingPoint>();
            return pen && pen->IsBought() && pen->HaveEmptyPlace() && pen->Accepts(dog->GetDogType());
        };
        if (isLed || dog->CanStartTake())
            AddEscort(*dog, isLed, Filter(Points<HoldingPoint>(), takesIt), worth);
    }
}

std::vector<ErrandFinder::Order> ErrandFinder::Orders() const {
    // Each order names the node to deliver to, the item and the worth. The worth drops when the
    // staff for that kind of work is present, unless a task asks for it.
    const UnitFactory& units = _session.Get<UnitFactory>();
    std::vector<Order> orders;
    // A car may want several items. Each becomes an order of its own, but under one name, so a
    // delivery given up rests them all for a while.
    for (const Ref<PoliceCarPoint>& car : Points<PoliceCarPoint>())
        if (car->IsBought() && car->HasOrder())
            for (const GameParamType item : car->RequiredResources())
                orders.push_back({Label("supply", *car), &car->BuyPad()->GetNode(), item,
                                  WorthOf(CHORE, GameEvents::SendPoliceCar, !units.GetAllClerkPoliceman().empty())});
    for (const Ref<VisitorPoint>& desk : Points<VisitorPoint>())
        if (desk->IsBought() && desk->HasOrder())
            orders.push_back({Label("supply", *desk), &desk->BuyPad()->GetNode(), desk->CurrentNeedRes(),
                              WorthOf(CHORE, GameEvents::VisitorGotItem, !units.GetAllRoom4Policeman().empty())});
    for (const Ref<JudgePoint>& judge : Points<JudgePoint>())
        if (judge->CanSpendResource())
            orders.push_back({Label("supply", *judge), &judge->ItemPad()->GetNode(), judge->ItemStorage()->ParamType(),
                              WorthOf(CHORE, GameEvents::ConvictCriminal, !units.GetAllAssistantPoliceman().empty())});
    // A waiting dog is the place of delivery itself, and its name carries the unit's ID, as a dog
    // is not a point that Label could name.
    for (const Ref<AIDog>& dog : _session.Get<DogFactory>().GetAllDogsByState(DogState::WaitRes))
        orders.push_back({fmt::format("feed dog {}", dog->UnitId()), &dog->GetNode(), dog->CurrentNeedRes(),
                          WorthOf(CHORE, GameEvents::DogGotItem, !units.GetAllDogSecurities().empty())});
    // No staff is counted here, so without a task this stays a full chore of 10.
    for (const Ref<SWATPoint>& van : Points<SWATPoint>())
        if (van->IsAvailable())
            for (const GameParamType item : van->RequiredResources())
                orders.push_back({Label("supply", *van), &van->BuyPad()->GetNode(), item,
                                  WorthOf(CHORE, GameEvents::SendSWATCar, false)});
    return orders;
}

void ErrandFinder::AddDeliveries() {
    const CollectableItemsFactory& items = _session.Get<CollectableItemsFactory>();
    // Counts all that the player carries, of whatever item, anew at each call.
    const auto load = [&items] { return items.GetResourceCountFromPlayer(); };
    bool loadIsWanted = false;
    for (const Order& order : Orders()) {
        // With none of the item in hand the way leads to a generator first; the delivery turns up
        // in a later search, once something is carried.
        if (items.GetItemCountFromPlayer(order.Item) == 0) {
            AddFetch(order);
            continue;
        }
        loadIsWanted = true;
        // Something already in hand is worth at least 25, so a staff discount down to 1.5 no
        // longer holds it back. Any change of the load ends the errand, even if the order is not
        // yet filled.
        _errands.push_back({order.Name, order.Place, std::max(order.Worth, UNDER_WAY), OnChangeOf(load), 2});
    }
    // The bin is offered only if no order wants any of the load, as it ends with nothing left in
    // hand. Full hands make it a chore of 10, because they also block all fetching; otherwise it
    // is worth 1.
    if (!loadIsWanted && load() > 0)
        for (const Ref<TrashPointView>& bin : Points<TrashPointView>())
            Add(Label("bin at", *bin), bin->InputPoint(), _session.Get<PlayerView>().ItemIsFull() ? CHORE : 1,
                [load] { return load() == 0; });
}

void ErrandFinder::AddFetch(const Order& order) {
    const PlayerView& player = _session.Get<PlayerView>();
    // Offers all running generators that make the item, so the nearest wins. Two orders for one
    // item list the same generators twice, and the better score counts.
    for (const Ref<BaseGeneratorView>& generator : Points<BaseGeneratorView>())
        if (generator->SpawnItemType() == order.Item && !player.ItemIsFull())
            Add(
                Label("fetch from", *generator), generator->CollectView(), order.Worth,
                [&items = _session.Get<CollectableItemsFactory>(), item = order.Item] {
                    // The caller has made sure that the count is 0, so the first item picked up
                    // ends the errand.
                    return items.GetItemCountFromPlayer(item) > 0;
                },
                6);
}

void ErrandFinder::AddFlight() {
    // The name is FLIGHT without an ID, because StayOnThisLevel blocks the errand by exactly that
    // name.
    for (const Ref<CopterPointView>& helipad : Points<CopterPointView>())
        if (helipad->CanMoveAway() && IsEverythingBought(_session))
            Add(
                std::string(FLIGHT), helipad->Pad(), 10 * URGENT, [helipad] { return !helipad; }, 30);
}

void ErrandFinder::FollowTutorial() {
    constexpr float NEAR_THE_ARROW = 1.2f;
    const TutorialSystem& tutorial = _session.Get<TutorialSystem>();
    const Ref<Node> target = _session.Get<TargetArrow>().Target();
    // Needs an arrow that is showing and has a target; a target alone is not enough.
    if (!_followsTutorial || !tutorial.IsPlaying() || !target ||
        _session.Get<TargetArrow>().State() != ArrowState::Show)
        return;
    // Raises all errands within 1.2 of the arrow on the ground, height aside, whatever they are
    // for.
    for (Errand& errand : _errands)
        if (glm::distance(Flat(errand.Place->Position()), Flat(target->Position())) < NEAR_THE_ARROW)
            errand.Worth *= WHERE_THE_ARROW_POINTS;
    // Worth just 2.5, for an arrow that no other errand matches. Added after the loop, as it
    // stands on the target and would otherwise be multiplied too. It is done when the tutorial
    // moves to another action.
    _errands.push_back(
        {"follow the arrow", target, CHORE / 4, OnChangeOf([&tutorial] { return tutorial.CurrentAction(); }), 2});
}

// The bot hands these footprints to its thumb, which plans its path round them as if they were
// walls.
std::vector<Footprint> ErrandFinder::PlacesToAvoid(const Node& destination) const {
    std::vector<Footprint> places;
    for (const Ref<BasePointView>& point : Points<BasePointView>()) {
        const bool actsOnEntry = point.As<TrashPointView>() || point.As<CopterPointView>() || point.As<SkinsPoint>() ||
                                 point.As<OfferPointView>() || point.As<VIPPrisonerSpawnPoint>();
        // The point that the errand leads to is exempt, as the path could not end on it otherwise.
        if (!actsOnEntry || destination.IsInside(point->GetNode()))
            continue;
        // Takes the triggers that are running now. The list is made when an errand is chosen, so
        // one switched on later is not avoided until the next choice.
        for (const Ref<Collider>& collider : point->GetNode().GetComponentsInChildren<Collider>())
            if (collider->IsTrigger() && collider->IsRunning())
                places.push_back(collider->GetFootprint());
    }
    return places;
}

} // namespace sh
