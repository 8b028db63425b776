#include "progression/tutorial/TutorialResume.h"

#include "core/state/GameFlags.h"
#include "progression/tutorial/TutorialSystem.h"

namespace sh {

namespace {

using enum GameFlag;

constexpr int MAIN = TutorialSystem::MAIN_PART;
constexpr int COURT = TutorialSystem::COURT_PART;
constexpr int DOGS = TutorialSystem::DOG_PART;

// The furthest step comes first. The flags' own numbers are in no such order.
// clang-format off
constexpr ResumePoint RESUME_POINTS[] = {
    {TutorialSaveStep20, COURT, 9},
    {TutorialSaveStep19, DOGS, 1},
    {TutorialSaveStep18, COURT, 1},
    {TutorialSaveStep14, MAIN, 43},
    {TutorialSaveStep13, MAIN, 40},
    {TutorialSaveStep12, MAIN, 38},
    {TutorialSaveStep11, MAIN, 37},
    {TutorialSaveStep10, MAIN, 36},
    {TutorialSaveStep9,  MAIN, 33},
    {TutorialSaveStep17, MAIN, 30},
    {TutorialSaveStep8,  MAIN, 29},
    {TutorialSaveStep7,  MAIN, 27},
    {TutorialSaveStep16, MAIN, 24},
    {TutorialSaveStep6,  MAIN, 24},
    {TutorialSaveStep5,  MAIN, 22},
    {TutorialSaveStep4,  MAIN, 19},
    {TutorialSaveStep3,  MAIN, 14},
    {TutorialSaveStep15, MAIN, 9},
    {TutorialSaveStep2,  MAIN, 11},
    {TutorialSaveStep1,  MAIN, 9},
};
// clang-format on

constexpr GameFlag SKIPPED_FLAGS[] = {ContinueGame,        CanSpawnPrisoner1,  TutorialFinished,   NormalPrisonerSpawn,
                                      OpenedUpgradeWindow, ShowEntry,          FirstTask,          TutorialSaveStep1,
                                      TutorialSaveStep2,   TutorialSaveStep3,  TutorialSaveStep4,  TutorialSaveStep5,
                                      TutorialSaveStep6,   TutorialSaveStep7,  TutorialSaveStep8,  TutorialSaveStep9,
                                      TutorialSaveStep10,  TutorialSaveStep11, TutorialSaveStep12, TutorialSaveStep13,
                                      TutorialSaveStep14,  TutorialSaveStep15, TutorialSaveStep16, TutorialSaveStep17,
                                      TutorialSaveStep18,  RateGameShowed};

/// A part that is over is not taken up again. The court's save steps stand above the dog room's, so a game killed in
/// the dog room would go back to the court's last steps, finish there, and leave the dog room unfinished for good; and
/// skipping raises the court's first save step whether or not there is a court yet.
bool CanResume(const GameFlags& flags, int part) {
    if (part == COURT)
        return (flags.Has(Room3Tutorial) || flags.Has(TutorialSaveStep20)) && !flags.Has(Room3TutorialFinished);
    return part != DOGS || !flags.Has(DogRoomTutorialFinished);
}

} // namespace

ResumePoint FindResumePoint(const GameFlags& flags) {
    const ResumePoint* point = FindIf(
        RESUME_POINTS, [&](const ResumePoint& entry) { return flags.Has(entry.Flag) && CanResume(flags, entry.Part); });
    return point ? *point : ResumePoint{None, MAIN, 1};
}

bool HasUnfinishedPart(const GameFlags& flags) {
    return FindResumePoint(flags).Flag != TutorialSaveStep14;
}

void SetSkippedTutorialFlags(GameFlags& flags) {
    for (const GameFlag flag : SKIPPED_FLAGS)
        flags.Set(flag);
    if (flags.Has(DogRoomTutorial)) {
        flags.Set(TutorialSaveStep19);
        flags.Set(DogRoomTutorialFinished);
    }
    if (flags.Has(Room3Tutorial))
        flags.Set(Room3TutorialFinished);
}

} // namespace sh
