/*
 * Owns the parameters in two lists, saved and unsaved, and hands out references to them. Lookups
 * compare the owner and the type, and go through the saved list first. An entry whose owner is
 * gone stays in its list until CreateParam next adds to that list, so the searches have to cope
 * with empty owners.
 */
#include "core/params/GameParamFactory.h"

#include "engine/scene/Scene.h"

namespace sh {

namespace {

// A null owner finds nothing; without that test it would match entries whose owner is gone.
GameParam* Find(const std::vector<std::unique_ptr<GameParam>>& list, const IGameParam* owner, GameParamType type) {
    for (const auto& param : list)
        if (param->Type == type && owner && param->Owner == owner)
            return param.get();
    return nullptr;
}

} // namespace

// Hands each match to the scene instead of deleting it on the spot, then erases the emptied slots
// in a second pass, so the list does not change size during the loop.
template <class Predicate>
void GameParamFactory::RemoveIf(List& list, Predicate predicate) {
    for (auto& param : list)
        if (predicate(*param))
            GetScene().Retire(std::move(param));
    std::erase(list, nullptr);
}

// Only the chosen list is searched. An existing parameter keeps its value: asking for 5 where 8 is
// held returns the one with 8.
Ref<GameParam> GameParamFactory::CreateParam(const IGameParam* owner, GameParamType type, float value, bool saved) {
    List& list = saved ? _savedParams : _params;
    if (GameParam* existing = Find(list, owner, type))
        return existing;
    RemoveIf(list, [](const GameParam& param) { return !param.Owner; });
    return list.emplace_back(std::make_unique<GameParam>(owner, type, value)).get();
}

Ref<GameParam> GameParamFactory::GetParam(const IGameParam* owner, GameParamType type) const {
    GameParam* saved = Find(_savedParams, owner, type);
    return saved ? saved : Find(_params, owner, type);
}

// An owner that is gone reaches the test as null, which IsA answers with false because
// dynamic_cast of null gives null.
Ref<GameParam> GameParamFactory::FindByOwnerClass(GameParamType type, bool (*fits)(const IGameParam*)) const {
    for (const List* list : {&_savedParams, &_params})
        for (const auto& param : *list)
            if (param->Type == type && fits(param->Owner))
                return param.get();
    return nullptr;
}

std::vector<Ref<GameParam>> GameParamFactory::SavedParams() const {
    std::vector<Ref<GameParam>> params;
    for (const auto& param : _savedParams)
        if (param->Owner)
            params.emplace_back(param.get());
    return params;
}

void GameParamFactory::RemoveParams(const IGameParam* owner) {
    RemoveIf(_params, [&](const GameParam& param) { return param.Owner == owner; });
}

void GameParamFactory::RemoveParam(Ref<GameParam> param) {
    RemoveIf(_params, [&](const GameParam& other) { return &other == param; });
}

} // namespace sh
