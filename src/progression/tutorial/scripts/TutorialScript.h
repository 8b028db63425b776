#pragma once

#include <initializer_list>

#include "core/enums/GameFlag.h"
#include "core/enums/GameParamType.h"
#include "core/enums/TutorialTarget.h"
#include "progression/tutorial/StepEnd.h"
#include "progression/tutorial/TutorialGuide.h"

namespace sh {

class AIPoliceSystem;
class AIUnit;
class BaseButton;
class BuyablePoint;
class CollectableItemsFactory;
class GameFlags;
class GameSystem;
class PointsFactory;
class TutorialStage;
class TutorialSystem;
class UnitFactory;
class UpgradeItemUI;
class UpgradeLesson;
class UpgradePoliceWindow;

/// A stretch of the tutorial, with a method for each of its actions. A step starts with nothing shown, and the
/// driver shows its row's tip. This base has the moves that the scripts share.
class TutorialScript : public Service {
public:
    virtual void Register(StepTable& table) = 0;

protected:
    /// Hiring a room's cashier: it is taught in the same way in every room.
    struct CashierLesson {
        TutorialTarget Pad;
        GameParamType Cashier;
        /// As the staff window counts its cashier rows.
        int RoomNumber;
        std::vector<Ref<UpgradeItemUI>> (UpgradePoliceWindow::*Rows)() const;
        Ref<BaseButton> (UpgradePoliceWindow::*Button)() const;
        GameEvents Opened;
        GameEvents Hired;
    };

    template <class Script>
    void Add(StepTable& table, TutorialStepAction action, StepEnd (Script::*step)()) {
        table[action] = [this, step](const TutorialConfig&) { return (static_cast<Script*>(this)->*step)(); };
    }

    template <class Script>
    void Add(StepTable& table, TutorialStepAction action, StepEnd (Script::*step)(const TutorialConfig&)) {
        table[action] = [this, step](const TutorialConfig& row) { return (static_cast<Script*>(this)->*step)(row); };
    }

    TutorialGuide& Guide() const;
    TutorialStage& Stage() const;
    UpgradeLesson& Lesson() const;
    void SetFlags(std::initializer_list<GameFlag> flags);

    ArrowAim AimAt(TutorialTarget target) const;
    static ArrowAim AimAt(Ref<AIUnit> unit);
    /// Nothing while the player cannot pay for it.
    ArrowAim AimAtPurchase(const BuyablePoint& point) const;
    /// At the generator, or at the bin when his hands are full of other things.
    ArrowAim AimAtSupply(TutorialTarget generator) const;
    /// At the door of the first cell that takes someone whom he leads; one with room comes before the others. With
    /// `onlyVip`, only the cells that take the VIP he leads.
    ArrowAim AimAtCellForFollower(bool onlyVip = false) const;
    void PointAt(TutorialTarget target);
    /// With the camera look on the marker's object or below it.
    void LookAt(TutorialTarget target, float delay = 0);
    void LookFrom(Vec3 cameraPosition, float delay = 0);
    StepEnd AfterLook() const;

    bool CanAfford(int price) const;
    void TopUpTo(int price);
    static int LeftToPay(const BuyablePoint& point);
    int Carried(GameParamType item) const;
    bool IsLeadingSomeone() const;
    bool IsHired(GameParamType staff) const;

    /// Once he has the money: the finger while the button can be seen, and otherwise the way back to the pad.
    void PointAtPurchaseButton(Ref<BaseButton> button, std::function<ArrowAim()> pad, int price);
    StepEnd GoToCashierPad(const CashierLesson& lesson, float lookDelay);
    StepEnd HireCashier(const CashierLesson& lesson);
    StepEnd CloseStaffWindow();

    Inject<GameFlags> _flags{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<PlayerView> _player{this};
    Inject<PointsFactory> _points{this};
    Inject<UnitFactory> _units{this};
    Inject<AIPoliceSystem> _police{this};

private:
    Inject<TutorialSystem> _tutorial{this};
    Inject<CollectableItemsFactory> _items{this};
};

} // namespace sh
