#pragma once

#include "progression/tutorial/scripts/TutorialScript.h"

namespace sh {

class JudgePoint;

/// The part that buying the court starts: one hearing from bench to register, and the court's cashier.
class CourtScript : public TutorialScript {
public:
    void Register(StepTable& table) override;

private:
    StepEnd ShowConvicted(const TutorialConfig& row);
    StepEnd TakeConvicted(const TutorialConfig& row);
    StepEnd MoveToJudge(const TutorialConfig& row);
    StepEnd WaitDecision();
    StepEnd MoveToGenerator(const TutorialConfig& row);
    StepEnd GiveItemToJudge(const TutorialConfig& row);
    StepEnd Wait();
    StepEnd MoveToCashRegister(const TutorialConfig& row);
    StepEnd FinishRoom3();
    StepEnd GoToRoom4UpgradePoint(const TutorialConfig& row);
    StepEnd BuyRoom4Cashier();
    StepEnd CloseRoom4Upgrade();

    void ActivateGenerators(bool active);
    Ref<JudgePoint> Judge() const;
    bool IsLeadingAccused() const;
    bool IsInSession() const;
    /// None unless the judge is asking.
    GameParamType WantedItem() const;
};

} // namespace sh
