#pragma once

#include <string>

#include "core/balance/Reward.h"
#include "core/enums/GameEvents.h"
#include "core/enums/PointType.h"

namespace sh {

class Fields;

enum class TaskClass { Task, DailyQuest };

enum class TaskAction {
    None,
    RateGame,
    RunPart2,
    RunPart3,
    RunPart4,
    RunPart5,
    RunPart6,
    RunPart7,
    RunPart8,
    RunPart9,
    RunPart10
};

struct TaskConfig {
    int ID = 0;
    /// The level number.
    int Region = 0;
    int RelatedTask = 0;
    /// The TaskTargetPoint to guide to, if above 0.
    int TargetPointId = 0;
    GameEvents TaskType{};
    int TaskPart = 0;
    sh::PointType PointType = sh::PointType::None;
    GameParamType ParamType = GameParamType::None;
    /// The goal.
    double ActionCount = 0;
    /// The place id of a BuyPoint task, or the room of a ServeCriminal task.
    std::string Var1;
    std::string Var2;
    std::string Var3;
    /// "%1" stands for the goal.
    std::string TaskText;
    std::string RewardText;
    TaskClass Class = TaskClass::Task;
    TaskAction ActionStart = TaskAction::None;
    TaskAction ActionCompleted = TaskAction::None;
    TaskAction ActionFinish = TaskAction::None;
    int Exp = 0;
    std::string IconToken;
    sh::Reward Reward;

    void Describe(Fields& fields);
    /// Builds Reward from RewardText. Reading a row does this.
    void OnParsed();
};

struct RankConfig {
    int Level = 0;
    /// To leave this rank.
    int NeedExp = 0;

    void Describe(Fields& fields);
};

} // namespace sh
