/*
 * Owns the timers in two lists, ticked and saved, and looks them up by owner and type. Removal and
 * ticking work on the first list alone. A removed timer leaves an entry with a null pointer, so
 * each walk tests the pointer before using it, and Tick erases these gaps once its own walk is
 * over.
 */
#include "core/timing/GameProgressFactory.h"

#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"

namespace sh {

namespace {

// The test of `owner` keeps a null argument from matching a timer whose owner handle reads as
// empty.
template <class List>
GameProgress* Find(const List& list, const IGameProgress* owner, GameParamType type) {
    for (const auto& entry : list)
        if (entry.Progress && entry.Progress->Type == type && owner && entry.Progress->Owner == owner)
            return entry.Progress.get();
    return nullptr;
}

} // namespace

Ref<GameProgress> GameProgressFactory::CreateProgress(const IGameProgress* owner, GameParamType type, float target,
                                                      bool looped, bool updatable, bool saved) {
    // Only the chosen list is searched, so one owner and type can have a timer in each;
    // GetProgress then prefers the ticked one.
    List& list = saved ? _savedProgresses : _progresses;
    if (GameProgress* existing = Find(list, owner, type))
        return existing;
    auto progress = std::make_unique<GameProgress>(owner, type, target, looped, updatable);
    // Read before the entry is built, since the move leaves `progress` null.
    const Lifetime ownerLifetime = progress->Owner.GetLifetime();
    return list.emplace_back(Entry{std::move(progress), ownerLifetime}).Progress.get();
}

Ref<GameProgress> GameProgressFactory::GetProgress(const IGameProgress* owner, GameParamType type) const {
    GameProgress* ticked = Find(_progresses, owner, type);
    return ticked ? ticked : Find(_savedProgresses, owner, type);
}

Ref<GameProgress> GameProgressFactory::FindByOwnerClass(GameParamType type, bool (*fits)(const IGameProgress*)) const {
    for (const List* list : {&_progresses, &_savedProgresses})
        for (const Entry& entry : *list)
            if (entry.Progress && entry.Progress->Type == type && fits(entry.Progress->Owner))
                return entry.Progress.get();
    return nullptr;
}

void GameProgressFactory::RemoveProgress(Ref<GameProgress> progress) {
    // Testing the pointer first keeps an empty handle from matching a gap, which Remove would
    // dereference.
    for (Entry& other : _progresses)
        if (other.Progress && other.Progress.get() == progress)
            Remove(other.Progress);
}

void GameProgressFactory::RemoveProgresses(const IGameProgress* owner) {
    for (Entry& entry : _progresses)
        if (entry.Progress && entry.Progress->Owner == owner)
            Remove(entry.Progress);
}

// Expects a timer that is still there. The list keeps its size, so this may be called from a
// handler while Tick is walking it.
void GameProgressFactory::Remove(std::unique_ptr<GameProgress>& progress) {
    progress->Pause();
    progress->Despawned();
    GetScene().Retire(std::move(progress));
}

// Most timers stand still at any moment: they cost a look at their owner and their state, and no call.
void GameProgressFactory::Tick(float deltaTime) {
    // Walks by index because a handler may create timers and make the list reallocate. Those added
    // meanwhile are reached in the same walk.
    for (size_t i = 0; i < _progresses.size(); ++i) {
        GameProgress* progress = _progresses[i].Progress.get();
        if (!progress)
            continue;
        if (!_progresses[i].Owner.IsAlive())
            Remove(_progresses[i].Progress);
        else if (progress->IsTicking())
            Guarded([&] { progress->Tick(deltaTime); });
    }
    std::erase_if(_progresses, [](const Entry& entry) { return !entry.Progress; });
}

// Leaves out saved timers, and those whose owner is gone but which no tick has removed yet.
int GameProgressFactory::ProgressCount() const {
    return CountIf(_progresses, [](const Entry& entry) { return entry.Progress && entry.Progress->Owner; });
}

} // namespace sh
