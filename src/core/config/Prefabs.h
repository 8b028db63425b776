#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sh {

class Assets;
class Templates;

/// A template, as found under one of the components of its root.
struct Prefab {
    std::string Name;
    /// That component's fields.
    Json Component;
};

/// The templates of pooled objects and levels, by the exact class of a component on their root.
/// assets/config/prefabs.json lists them, singly or by folder.
class Prefabs : public Service {
public:
    using Predicate = std::function<bool(const Prefab&)>;

    void Initialize() { CachePrefabs(); }
    void CachePrefabs();

    /// The first that the predicate accepts, or null.
    template <class T>
    const Prefab* LoadPrefab(const Predicate& predicate = {}) const {
        return Find(TypeName<T>(), predicate);
    }

    template <class T>
    const std::vector<Prefab>& LoadAllPrefabs() const {
        return Group(TypeName<T>());
    }

    template <class T>
    const Prefab* GetPrefab() const {
        return LoadPrefab<T>();
    }

    template <class T>
    bool HasPrefab() const {
        return GetPrefab<T>() != nullptr;
    }

    /// Empty when there is no such template. An empty name keeps the template's.
    template <class T>
    Ref<T> CopyPrefab(Node& parent, std::string_view name, bool activate) const {
        const Prefab* prefab = LoadPrefab<T>();
        return prefab ? Copy(*prefab, parent, name, activate).template GetComponent<T>() : nullptr;
    }

    Node& Copy(const Prefab& prefab, Node& parent, std::string_view name, bool activate) const;

private:
    void CachePrefab(const std::string& name);
    const std::vector<Prefab>& Group(std::string_view className) const;
    const Prefab* Find(std::string_view className, const Predicate& predicate) const;

    Inject<Assets> _assets{this};
    Inject<Templates> _templates{this};
    std::map<std::string, std::vector<Prefab>, std::less<>> _cachedPrefabs;
};

} // namespace sh
