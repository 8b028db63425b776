/*
 * Indexes templates by the class name of their main component and instantiates copies of them.
 * CachePrefabs lists the names, expands each template to choose its main component, and files it
 * in one of two maps: a class with one template in the singles, a class with several in the
 * groups. No class is in both maps, so lookups may test them in either order. They find nothing
 * until CachePrefabs has run, and running it again rebuilds both maps, which leaves pointers from
 * earlier lookups dangling.
 */
#include "core/config/Prefabs.h"

#include <optional>

#include "core/tools/AssetInstance.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"

namespace sh {

std::unique_ptr<Prefabs> Prefabs::_instance;

Prefabs& Prefabs::Instance() {
    return AssetInstance::Get(_instance, [](Container& services) {
        auto prefabs = services.Make<Prefabs>();
        // Its lookups are its own, so it is cached as it loads.
        prefabs->Initialize();
        return prefabs;
    });
}

void Prefabs::CachePrefabs() {
    _cachedPrefabsSingle.clear();
    _cachedPrefabsGroups.clear();
    _prefabs = ListPrefabs();
    // A folder may hold the parts that its templates are made of, which have no component on their root.
    for (const std::string& name : _prefabs)
        if (std::optional<Prefab> prefab = MainComponentOf(name))
            CachePrefab(std::move(*prefab));
}

std::vector<std::string> Prefabs::ListPrefabs() {
    std::vector<Json> entries = _assets->GetJson(PATH).Items();
    // Null entries are dropped and logged, and the remaining ones still load.
    if (std::erase_if(entries, [](const Json& entry) { return entry.IsNull(); }) > 0)
        Log::Error("Prefabs asset has null entries");

    std::vector<std::string> prefabs;
    for (const Json& entry : entries) {
        const std::string& name = entry.AsString();
        // A name that is itself a template stands for that one alone; only otherwise is it listed
        // as a folder.
        const std::vector<std::string> names = _assets->Has(name) ? std::vector{name} : _assets->List(name);
        if (names.empty())
            entry.Expected("a template or a folder of them");
        prefabs.insert(prefabs.end(), names.begin(), names.end());
    }
    return prefabs;
}

std::optional<Prefab> Prefabs::MainComponentOf(const std::string& name) {
    const Json& root = _templates->GetExpanded(name);
    // For a name without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is
    // kept. "a/b/Car" gives "Car".
    const std::string_view fileName = std::string_view(name).substr(name.rfind('/') + 1);
    const auto isComponent = [](const Json::Member& member) { return ComponentCatalogue::Has(member.Name); };
    const Json::Member* main =
        FindIf(root.Members(), [&](const Json::Member& member) { return member.Name == fileName; });
    // A member named like the file counts only if the catalogue knows it as a component.
    if (!main || !isComponent(*main))
        main = FindIf(root.Members(), isComponent);
    return main ? std::optional<Prefab>({name, main->Value, main->Name}) : std::nullopt;
}

void Prefabs::CachePrefab(Prefab prefab) {
    // Copied first, because the prefab is moved from before the name is last used.
    const std::string className = prefab.ClassName;
    if (const auto group = _cachedPrefabsGroups.find(className); group != _cachedPrefabsGroups.end()) {
        group->second.push_back(std::move(prefab));
    } else if (const auto single = _cachedPrefabsSingle.find(className); single != _cachedPrefabsSingle.end()) {
        // The second template of a class takes the first along, keeping list order: after A and B
        // the group is {A, B} and the single entry goes. A third is then appended above.
        _cachedPrefabsGroups[className] = {std::move(single->second), std::move(prefab)};
        _cachedPrefabsSingle.erase(single);
    } else {
        _cachedPrefabsSingle.emplace(className, std::move(prefab));
    }
}

std::vector<Prefab> Prefabs::All(std::string_view className) const {
    if (const auto group = _cachedPrefabsGroups.find(className); group != _cachedPrefabsGroups.end())
        return group->second;
    if (const auto single = _cachedPrefabsSingle.find(className); single != _cachedPrefabsSingle.end())
        return {single->second};
    return {};
}

bool Prefabs::Has(std::string_view className) const {
    return _cachedPrefabsSingle.contains(className) || _cachedPrefabsGroups.contains(className);
}

const Prefab* Prefabs::Find(std::string_view className, const Predicate& predicate) const {
    // An empty std::function would throw when called, so a missing predicate is tested first and
    // accepts everything.
    const auto accepts = [&](const Prefab& prefab) { return !predicate || predicate(prefab); };
    if (const auto single = _cachedPrefabsSingle.find(className); single != _cachedPrefabsSingle.end())
        return accepts(single->second) ? &single->second : nullptr;
    const auto group = _cachedPrefabsGroups.find(className);
    return group == _cachedPrefabsGroups.end() ? nullptr : FindIf(group->second, accepts);
}

Node& Prefabs::Copy(const Prefab& prefab, Node& parent, std::string_view name, bool activate) const {
    Node& copy = _templates->Instantiate(prefab.Name, parent, activate);
    if (!name.empty())
        copy.SetName(name);
    return copy;
}

} // namespace sh
