/*
 * Collects the markers of a level when LevelSystem reports it loaded, and drops them when the
 * level is destroyed. Lookups run a Query over that one list, either stopping at the first match
 * or gathering all. The switching methods build on the same lookups, so they reach only markers in
 * the list.
 */
#include "core/search/ObjectLevelSearchSystem.h"

#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"

namespace sh {

void ObjectLevelSearchSystem::Construct() {
    _levelSystem->OnLoadedLevel.Add(this, &ObjectLevelSearchSystem::Init);
    _levelSystem->OnDestroyLevel.Add(this, &ObjectLevelSearchSystem::OnDestroyLevel);
}

void ObjectLevelSearchSystem::Init() {
    // Inactive markers are included, as otherwise Switch could not find one in order to enable it.
    _searchedTargets =
        _levelSystem->CurrentLevel()->GetNode().GetComponentsInChildren<SearchedTarget>(Inactive::Include);
    // Loops over a copy, since a marker's Init may call AddTarget and growing the list would
    // invalidate the loop. Markers added that way are not initialised here.
    for (const Ref<SearchedTarget>& target : Targets(_searchedTargets))
        target->Init();
    // Set before the event, so its handlers already see the system as ready.
    _isSystemInited = true;
    OnSystemInited();
}

void ObjectLevelSearchSystem::OnDestroyLevel() {
    _searchedTargets.clear();
    _isSystemInited = false;
}

bool ObjectLevelSearchSystem::Query::operator()(const Ref<SearchedTarget>& target) const {
    if (!target)
        return false;
    const TargetConfig& key = target->Config();
    // A missing field is filled from the marker's own key and so compares equal. With only Id 7
    // given, a marker with id 7 matches whatever its part and type.
    return key == TargetConfig{Part.value_or(key.PartTarget), Type.value_or(key.TypeTarget), Id.value_or(key.TargetID)};
}

Ref<SearchedTarget> ObjectLevelSearchSystem::Find(const Query& query) const {
    return FirstOf(_searchedTargets, query);
}

ObjectLevelSearchSystem::Targets ObjectLevelSearchSystem::FindAll(const Query& query) const {
    return Filter(_searchedTargets, query);
}

Ref<SearchedTarget> ObjectLevelSearchSystem::Switch(const Query& query, bool active) {
    Ref<SearchedTarget> target = Find(query);
    if (target)
        target->SetActive(active);
    return target;
}

void ObjectLevelSearchSystem::SwitchAll(const Query& query, bool active) {
    for (const Ref<SearchedTarget>& target : FindAll(query))
        target->SetActive(active);
}

void ObjectLevelSearchSystem::ReportMissing(std::string_view typeName, const TargetConfig& key) {
    const std::string id = std::to_string(key.TargetID);
    Log::ColorLogParams(LogStyle::Error, ColorType::Red,
                        {{"Doesnt exist point type of", typeName},
                         {"PartTarget", NameOf(key.PartTarget)},
                         {"TypeTarget", NameOf(key.TypeTarget)},
                         {"id", id}});
}

} // namespace sh
