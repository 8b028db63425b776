#pragma once

#include "progression/tutorial/scripts/TutorialScript.h"

namespace sh {

class JudgePoint;

/// The part that buying the court starts: one hearing from bench to register, and the court's cashier.
class CourtScript : public TutorialScript {
public:
    void Register(StepTable& table) override;

private:
    static const CashierLesson CASHIER;

    StepEnd ShowConvicted();
    StepEnd TakeConvicted();
    StepEnd MoveToJudge();
    StepEnd WaitDecision();
    StepEnd MoveToGenerator();
    StepEnd GiveItemToJudge();
    StepEnd Wait();
    StepEnd MoveToCashRegister();
    StepEnd GoToRoom4UpgradePoint();
    StepEnd BuyRoom4Cashier() { return HireCashier(CASHIER); }
    StepEnd FinishRoom3();

    void EnableGenerators(bool enabled);
    Ref<JudgePoint> Judge() const;
    bool IsLeadingAccused() const;
    bool IsInSession() const;
    /// None unless the judge is asking.
    GameParamType WantedItem() const;
    ArrowAim AimAtDelivery() const;
};

} // namespace sh
