/*
 * Names the members of tasks and ranks for the asset reader, and turns a task's RewardText into
 * its Reward once the row is read.
 */
#include "core/balance/TaskConfig.h"

#include "engine/assets/Fields.h"

namespace sh {

void TaskConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, ID, Region, RelatedTask, TargetPointId, TaskType, TaskPart, PointType, ParamType, ActionCount,
              Var1, Var2, Var3);
    SH_FIELDS(fields, TaskText, RewardText, Class, ActionStart, ActionCompleted, ActionFinish, Exp, IconToken, Reward);
    fields.Check(RewardText.empty() || sh::Reward::Parse(RewardText), "a RewardText such as \"Soft-150\"");
    if (fields.IsReading())
        OnParsed();
}

void RankConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Level, NeedExp);
}

// Text that yields no reward leaves the Reward read from the row's own member.
void TaskConfig::OnParsed() {
    Reward = sh::Reward::Parse(RewardText).value_or(Reward);
}

} // namespace sh
