#include "core/config/Prefabs.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"

namespace sh {

void Prefabs::CachePrefabs() {
    _cachedPrefabs.clear();
    std::vector<Json> entries = _assets->GetJson("config/prefabs").Items();
    if (std::erase_if(entries, [](const Json& entry) { return entry.IsNull(); }) > 0)
        Log::Error("Prefabs asset has null entries");

    for (const Json& entry : entries) {
        const std::string& name = entry.AsString();
        const std::vector<std::string> names = _assets->Has(name) ? std::vector{name} : _assets->List(name);
        if (names.empty())
            entry.Expected("a template or a folder of them");
        for (const std::string& found : names)
            CachePrefab(found);
    }
}

void Prefabs::CachePrefab(const std::string& name) {
    for (const Json::Member& member : _templates->GetExpanded(name).Members())
        if (ComponentCatalogue::Has(member.Name))
            _cachedPrefabs[member.Name].push_back({name, member.Value});
}

const std::vector<Prefab>& Prefabs::Group(std::string_view className) const {
    static const std::vector<Prefab> NONE;
    const auto found = _cachedPrefabs.find(className);
    return found == _cachedPrefabs.end() ? NONE : found->second;
}

const Prefab* Prefabs::Find(std::string_view className, const Predicate& predicate) const {
    return FindIf(Group(className), [&](const Prefab& prefab) { return !predicate || predicate(prefab); });
}

Node& Prefabs::Copy(const Prefab& prefab, Node& parent, std::string_view name, bool activate) const {
    Node& copy = _templates->Instantiate(prefab.Name, parent, activate);
    if (!name.empty())
        copy.SetName(name);
    return copy;
}

} // namespace sh
