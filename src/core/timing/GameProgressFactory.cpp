#include "core/timing/GameProgressFactory.h"

#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"

namespace sh {

namespace {

GameProgress* Find(const std::vector<std::unique_ptr<GameProgress>>& list, const IGameProgress* owner,
                   GameParamType type) {
    for (const auto& progress : list)
        if (progress && progress->Type == type && owner && progress->Owner == owner)
            return progress.get();
    return nullptr;
}

} // namespace

Ref<GameProgress> GameProgressFactory::CreateProgress(const IGameProgress* owner, GameParamType type, float target,
                                                      bool looped, bool updatable, bool saved) {
    List& list = saved ? _savedProgresses : _progresses;
    if (GameProgress* existing = Find(list, owner, type))
        return existing;
    return list.emplace_back(std::make_unique<GameProgress>(owner, type, target, looped, updatable)).get();
}

Ref<GameProgress> GameProgressFactory::GetProgress(const IGameProgress* owner, GameParamType type) const {
    GameProgress* ticked = Find(_progresses, owner, type);
    return ticked ? ticked : Find(_savedProgresses, owner, type);
}

Ref<GameProgress> GameProgressFactory::FindByOwnerClass(GameParamType type, bool (*fits)(const IGameProgress*)) const {
    for (const List* list : {&_progresses, &_savedProgresses})
        for (const auto& progress : *list)
            if (progress && progress->Type == type && fits(progress->Owner))
                return progress.get();
    return nullptr;
}

void GameProgressFactory::RemoveProgress(Ref<GameProgress> progress) {
    for (auto& other : _progresses)
        if (other && other.get() == progress)
            Remove(other);
}

void GameProgressFactory::RemoveProgresses(const IGameProgress* owner) {
    for (auto& progress : _progresses)
        if (progress && progress->Owner == owner)
            Remove(progress);
}

void GameProgressFactory::Remove(std::unique_ptr<GameProgress>& progress) {
    progress->Pause();
    progress->Despawned();
    GetScene().Retire(std::move(progress));
}

void GameProgressFactory::Tick(float deltaTime) {
    for (size_t i = 0; i < _progresses.size(); ++i) {
        GameProgress* progress = _progresses[i].get();
        if (progress && progress->Owner)
            Guarded([&] { progress->Tick(deltaTime); });
        else if (progress)
            Remove(_progresses[i]);
    }
    std::erase(_progresses, nullptr);
}

int GameProgressFactory::ProgressCount() const {
    return CountIf(_progresses, [](const auto& progress) { return progress && progress->Owner; });
}

} // namespace sh
