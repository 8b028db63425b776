/*
 * Offers lookups and on/off switching of level markers by part, type and id, in any combination
 * the callers need. The public methods are thin: each packs its arguments into a Query and hands
 * it to Find, FindAll, Switch or SwitchAll, and the templates then fetch a component from the
 * markers found. Init replaces the list, even what AddTarget put there earlier, so callers should
 * wait for OnSystemInited or check IsSystemInited.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/search/SearchedTarget.h"

namespace sh {

class LevelSystem;

/// Finds the loaded level's markers by their keys. Where several match, the first in the hierarchy wins.
class ObjectLevelSearchSystem : public Service {
public:
    using Targets = std::vector<Ref<SearchedTarget>>;

    /// After each level's markers have been collected.
    Event<> OnSystemInited;

    void Construct() override;
    void Init();
    void OnDestroyLevel();

    bool IsSystemInited() const { return _isSystemInited; }
    // This is the live list, which Init, OnDestroyLevel and AddTarget change; copy it before
    // running code that may call them.
    const Targets& SearchedTargets() const { return _searchedTargets; }
    // Neither initialises the marker nor looks for duplicates. It goes to the end, so an earlier
    // marker with the same key still wins in Find.
    void AddTarget(SearchedTarget& target) { _searchedTargets.emplace_back(&target); }

    Targets GetTargetsByPart(PartTarget part) const { return FindAll({.Part = part}); }
    Targets GetTargetsByType(TypeTarget type) const { return FindAll({.Type = type}); }
    Targets GetTargetsById(PartTarget part, TypeTarget type, int id) const { return FindAll({part, type, id}); }

    Ref<SearchedTarget> GetTargetById(PartTarget part, TypeTarget type, int id) const { return Find({part, type, id}); }
    Ref<SearchedTarget> GetTargetById(PartTarget part, int id) const { return Find({.Part = part, .Id = id}); }
    Ref<SearchedTarget> GetTargetById(TypeTarget type, int id) const { return Find({.Type = type, .Id = id}); }
    Ref<SearchedTarget> GetTargetById(int id) const { return Find({.Id = id}); }

    /// The T on the marker's object. A missing marker is logged as an error.
    template <class T>
    Ref<T> GetPointTypeOfById(PartTarget part, TypeTarget type, int id) const {
        // Null can also mean that the marker exists but has no T, and that case is not logged.
        if (const Ref<SearchedTarget> target = GetTargetById(part, type, id))
            return target->GetNode().GetComponent<T>();
        ReportMissing(TypeName<T>(), {part, type, id});
        return nullptr;
    }

    /// One entry for each matching marker, empty where it has no T.
    template <class T>
    std::vector<Ref<T>> GetPointsTypeOf(PartTarget part, TypeTarget type) const {
        return ComponentsOf<T>(FindAll({part, type}));
    }

    // Unlike the single lookup, finding no marker gives an empty list and no log entry.
    template <class T>
    std::vector<Ref<T>> GetPointsTypeOfById(PartTarget part, TypeTarget type, int id) const {
        return ComponentsOf<T>(FindAll({part, type, id}));
    }

    // Switches the first match alone and returns it, or null if there is none; the ByPart and
    // ByType methods switch every match.
    Ref<SearchedTarget> EnableTarget(PartTarget part, TypeTarget type, int id) {
        return Switch({part, type, id}, true);
    }
    Ref<SearchedTarget> DisableTarget(PartTarget part, TypeTarget type, int id) {
        return Switch({part, type, id}, false);
    }
    void EnableTargetsByPart(PartTarget part) { SwitchAll({.Part = part}, true); }
    void DisableTargetsByPart(PartTarget part) { SwitchAll({.Part = part}, false); }
    void EnableTargetsByType(TypeTarget type) { SwitchAll({.Type = type}, true); }
    void DisableTargetsByType(TypeTarget type) { SwitchAll({.Type = type}, false); }

private:
    /// A key whose missing fields match anything.
    struct Query {
        // The order of the fields matters, as callers fill them by position: {part, type} leaves
        // Id empty and so matches any id.
        std::optional<PartTarget> Part;
        std::optional<TypeTarget> Type;
        std::optional<int> Id;

        bool operator()(const Ref<SearchedTarget>& target) const;
    };

    Ref<SearchedTarget> Find(const Query& query) const;
    Targets FindAll(const Query& query) const;
    Ref<SearchedTarget> Switch(const Query& query, bool active);
    void SwitchAll(const Query& query, bool active);
    static void ReportMissing(std::string_view typeName, const TargetConfig& key);

    template <class T>
    static std::vector<Ref<T>> ComponentsOf(const Targets& targets) {
        std::vector<Ref<T>> components;
        // The markers need no null check, because they come from FindAll, whose Query rejects
        // empty references.
        for (const Ref<SearchedTarget>& target : targets)
            components.push_back(target->GetNode().GetComponent<T>());
        return components;
    }

    Targets _searchedTargets;
    bool _isSystemInited = false;
    Inject<LevelSystem> _levelSystem{this};
};

} // namespace sh
