#pragma once

#include <memory>
#include <vector>

#include "core/params/GameParam.h"
#include "engine/scene/Container.h"

namespace sh {

/// Holds every parameter, by owner and type. A parameter ends with its owner; going back to a pool does not end it.
class GameParamFactory : public Service {
public:
    /// An existing parameter is returned as it is.
    Ref<GameParam> CreateParam(const IGameParam* owner, GameParamType type, float value, bool saved = false);

    /// A saved parameter comes before an unsaved one.
    Ref<GameParam> GetParam(const IGameParam* owner, GameParamType type) const;
    /// 0 when there is none.
    float GetParamValue(const IGameParam* owner, GameParamType type) const { return ValueOf(GetParam(owner, type)); }

    /// The first one whose owner is a T.
    template <class T>
    Ref<GameParam> GetParam(GameParamType type) const {
        return FindByOwnerClass(type, &IsA<T>);
    }

    template <class T>
    float GetParamValue(GameParamType type) const {
        return ValueOf(GetParam<T>(type));
    }

    template <class T>
    std::vector<Ref<GameParam>> GetSavedParams() const {
        std::vector<Ref<GameParam>> params = SavedParams();
        std::erase_if(params, [](const Ref<GameParam>& param) { return !IsA<T>(param->Owner); });
        return params;
    }

    std::vector<Ref<GameParam>> SavedParams() const;

    // Only unsaved parameters can be removed.
    void RemoveParams(const IGameParam* owner);
    void RemoveParam(Ref<GameParam> param);

private:
    using List = std::vector<std::unique_ptr<GameParam>>;

    template <class T>
    static bool IsA(const IGameParam* owner) {
        return dynamic_cast<const T*>(owner) != nullptr;
    }

    static float ValueOf(const GameParam* param) { return param ? param->Value : 0; }
    Ref<GameParam> FindByOwnerClass(GameParamType type, bool (*fits)(const IGameParam*)) const;
    template <class Predicate>
    void RemoveIf(List& list, Predicate predicate);

    List _params;
    List _savedParams;
};

} // namespace sh
