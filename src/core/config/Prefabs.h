#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sh {

class Assets;
class Templates;

/// A template, as found under its main component.
struct Prefab {
    std::string Name;
    /// That component's fields.
    Json Component;
    /// The class that it is filed under.
    std::string ClassName;
};

/// The templates of pooled objects and levels, each filed under the exact class of its main component: the one named
/// like its file, or else the first on its root, so that a level is filed under LevelView. A lookup by any other
/// component of a root finds nothing. assets/config/prefabs.json lists them, singly or by folder.
class Prefabs : public Service {
public:
    static constexpr std::string_view PATH = "config/prefabs";

    using Predicate = std::function<bool(const Prefab&)>;

    /// A copy of its own for code that has no container at hand, loaded and cached on first use in each game.
    static Prefabs& Instance();

    void Initialize() { CachePrefabs(); }
    void CachePrefabs();

    /// The first that the predicate accepts, or null. Without one, the single template of T or the first of its group.
    template <class T>
    const Prefab* LoadPrefab(const Predicate& predicate = {}) const {
        return Find(TypeName<T>(), predicate);
    }

    /// In the order of the list.
    template <class T>
    std::vector<Prefab> LoadAllPrefabs() const {
        return All(TypeName<T>());
    }

    template <class T>
    const Prefab* GetPrefab() const {
        return LoadPrefab<T>();
    }

    template <class T>
    bool HasPrefab() const {
        return Has(TypeName<T>());
    }

    /// Empty when there is no such template. An empty name keeps the template's.
    template <class T>
    Ref<T> CopyPrefab(Node& parent, std::string_view name, bool activate) const {
        const Prefab* prefab = LoadPrefab<T>();
        return prefab ? Copy(*prefab, parent, name, activate).template GetComponent<T>() : nullptr;
    }

    Node& Copy(const Prefab& prefab, Node& parent, std::string_view name, bool activate) const;

private:
    std::vector<std::string> ListPrefabs();
    std::optional<Prefab> MainComponentOf(const std::string& name);
    void CachePrefab(Prefab prefab);
    std::vector<Prefab> All(std::string_view className) const;
    bool Has(std::string_view className) const;
    const Prefab* Find(std::string_view className, const Predicate& predicate) const;

    static std::unique_ptr<Prefabs> _instance;

    Inject<Assets> _assets{this};
    Inject<Templates> _templates{this};
    std::vector<std::string> _prefabs;
    std::map<std::string, Prefab, std::less<>> _cachedPrefabsSingle;
    std::map<std::string, std::vector<Prefab>, std::less<>> _cachedPrefabsGroups;
};

} // namespace sh
