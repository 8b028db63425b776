#include "progression/tutorial/scripts/TutorialScript.h"

#include "core/camera/CameraLook.h"
#include "core/camera/GameCamera.h"
#include "core/params/GameParam.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/BaseButton.h"
#include "progression/tutorial/TutorialStage.h"
#include "progression/tutorial/TutorialSystem.h"
#include "progression/tutorial/UpgradeLesson.h"
#include "ui/upgrades/UpgradeItemUI.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/cells/BasePrisonCell.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/BuyablePoint.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

constexpr float LOOK_TIME = 1.5f;
const Vec3 PAD_ARROW_OFFSET{0, 0.4f, 0};

} // namespace

TutorialGuide& TutorialScript::Guide() const {
    return _tutorial->Guide();
}

TutorialStage& TutorialScript::Stage() const {
    return _tutorial->Stage();
}

UpgradeLesson& TutorialScript::Lesson() const {
    return _tutorial->Lesson();
}

void TutorialScript::SetFlags(std::initializer_list<GameFlag> flags) {
    for (const GameFlag flag : flags)
        _flags->Set(flag);
}

ArrowAim TutorialScript::AimAt(TutorialTarget target) const {
    const Ref<CustomTutorialTarget> marker = Stage().Marker(target);
    return marker ? ArrowAim{&marker->GetNode(), marker->Offset()} : ArrowAim{};
}

ArrowAim TutorialScript::AimAt(Ref<AIUnit> unit) {
    return unit ? ArrowAim{&unit->GetNode(), unit->TutorialOffset()} : ArrowAim{};
}

ArrowAim TutorialScript::AimAtPurchase(const BuyablePoint& point) const {
    if (!point.IsForSale() || !CanAfford(LeftToPay(point)))
        return {};
    return {&point.BuyPad()->GetNode(), PAD_ARROW_OFFSET};
}

ArrowAim TutorialScript::AimAtSupply(TutorialTarget generator) const {
    Ref<BasePointView> nearestBin;
    const auto distance = [&](const BasePointView& bin) { return glm::distance(bin.Position(), _player->Position()); };
    if (_player->ItemIsFull())
        for (const Ref<BasePointView>& bin : _points->GetPointsViewTypeOf(PointType::Trash))
            if (bin->IsRunning() && (!nearestBin || distance(*bin) < distance(*nearestBin)))
                nearestBin = bin;
    if (!nearestBin)
        return AimAt(generator);
    const Ref<InteractiveView> pad = nearestBin->GetNode().GetComponentInChildren<InteractiveView>();
    return {pad ? &pad->GetNode() : &nearestBin->GetNode(), PAD_ARROW_OFFSET};
}

ArrowAim TutorialScript::AimAtCellForFollower(bool onlyVip) const {
    Units<AIUnit> followers = _units->GetAllUnitsFromPlayer();
    if (onlyVip)
        std::erase_if(followers, [](const Ref<AIUnit>& unit) { return !unit->IsWasVip(); });
    Ref<BasePrisonCell> best;
    for (const PointType type : {PointType::CellType1, PointType::CellType2})
        for (const Ref<BasePrisonCell>& cell : _points->GetPointsTypeOf<BasePrisonCell>(type)) {
            const bool fits = AnyOf(followers, [&](const Ref<AIUnit>& unit) { return cell->Accepts(unit->Skin()); });
            if (cell->IsBought() && fits && (!best || (cell->HaveEmptyPlace() && !best->HaveEmptyPlace())))
                best = cell;
        }
    return best ? ArrowAim{&best->EntryPad()->GetNode(), PAD_ARROW_OFFSET} : ArrowAim{};
}

void TutorialScript::PointAt(TutorialTarget target) {
    Guide().PointArrows([aim = AimAt(target)] { return aim; });
}

void TutorialScript::LookAt(TutorialTarget target, float delay) {
    const Ref<CustomTutorialTarget> marker = Stage().Marker(target);
    if (const Ref<CameraLook> look = marker ? marker->GetNode().GetComponentInChildren<CameraLook>() : nullptr)
        Guide().Look(delay, [look] { look->Launch(); });
}

void TutorialScript::LookFrom(Vec3 cameraPosition, float delay) {
    Guide().Look(delay, [this, cameraPosition] { _gameCamera->TutorialMoveTo(cameraPosition, LOOK_TIME, false); });
}

/// The camera's events do not say whose look has ended, so the step watches its own.
StepEnd TutorialScript::AfterLook() const {
    return StepEnd::When([this] { return !Guide().IsLooking(); });
}

bool TutorialScript::CanAfford(int price) const {
    return _gameSystem->IsEnoughCurrency(GameParamType::Soft, static_cast<float>(price));
}

void TutorialScript::TopUpTo(int price) {
    if (!CanAfford(price))
        _gameSystem->AddCurrency(GameParamType::Soft, price - _gameSystem->Soft()->IntValue());
}

int TutorialScript::LeftToPay(const BuyablePoint& point) {
    const PointPrice* line =
        FindIf(point.Prices, [&](const PointPrice& price) { return price.Level == point.Level(); });
    return line ? ClampToInt(line->Remaining()) : 0;
}

int TutorialScript::Carried(GameParamType item) const {
    return _items->GetItemCountFromPlayer(item);
}

bool TutorialScript::IsLeadingSomeone() const {
    return !_units->GetAllUnitsFromPlayer().empty();
}

bool TutorialScript::IsHired(GameParamType staff) const {
    return _police->GetLevel(staff) > 1;
}

void TutorialScript::PointAtPurchaseButton(Ref<BaseButton> button, std::function<ArrowAim()> pad, int price) {
    Guide().PointFinger([this, button, price] { return CanAfford(price) ? Ref<Node>(&button->GetNode()) : nullptr; });
    Guide().PointArrows([this, button, pad = std::move(pad), price] {
        return button->GetNode().ActiveInHierarchy() || !CanAfford(price) ? ArrowAim{} : pad();
    });
}

StepEnd TutorialScript::GoToCashierPad(const CashierLesson& lesson, float lookDelay) {
    if (!Stage().Marker(lesson.Pad))
        return StepEnd::AtOnce();
    Stage().Enable(lesson.Pad, true);
    Lesson().StaffWindow()->ShowCashier(true, lesson.RoomNumber);
    PointAt(lesson.Pad);
    LookAt(lesson.Pad, lookDelay);
    return StepEnd::On(lesson.Opened, [this, &lesson] { return IsHired(lesson.Cashier); });
}

StepEnd TutorialScript::HireCashier(const CashierLesson& lesson) {
    if (IsHired(lesson.Cashier) || !Stage().Marker(lesson.Pad))
        return StepEnd::AtOnce();
    UpgradePoliceWindow& window = *Lesson().StaffWindow();
    window.OnPressedRoomsButton();
    Lesson().Focus((window.*lesson.Rows)(), 0, UpgradeLesson::OtherRows::Hidden);
    const auto pad = [this, &lesson] { return AimAt(lesson.Pad); };
    PointAtPurchaseButton((window.*lesson.Button)(), pad, _police->GetPrice(lesson.Cashier));
    return StepEnd::On(lesson.Hired, [this, &lesson] { return IsHired(lesson.Cashier); });
}

StepEnd TutorialScript::CloseStaffWindow() {
    if (const Ref<UpgradePoliceWindow> window = Lesson().StaffWindow(); !window->IsClosed())
        window->Close();
    return StepEnd::AtOnce();
}

} // namespace sh
