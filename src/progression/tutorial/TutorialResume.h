#pragma once

#include "core/enums/GameFlag.h"

namespace sh {

class GameFlags;

/// Where the tutorial goes on when a step's flag is the furthest one raised. The balance's rows must match these.
struct ResumePoint {
    GameFlag Flag;
    int Part;
    int Step;
};

/// The first raised save step of the table, furthest first; the start of the main part when none is.
ResumePoint FindResumePoint(const GameFlags& flags);
/// Some part has begun, and has not reached its last step.
bool HasUnfinishedPart(const GameFlags& flags);
/// Raises what the game needs from a tutorial that is over or switched off.
void SetSkippedTutorialFlags(GameFlags& flags);

} // namespace sh
