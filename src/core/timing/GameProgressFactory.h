#pragma once

#include <memory>
#include <vector>

#include "core/timing/GameProgress.h"
#include "engine/scene/Container.h"

namespace sh {

/// Holds every timer, by owner and type, and ticks them in the order they were made.
/// A timer ends with its owner; going back to a pool does not end it.
class GameProgressFactory : public Service, public ITickableSystem {
public:
    /// An existing timer is returned as it is. A `saved` one is kept apart and never ticked.
    Ref<GameProgress> CreateProgress(const IGameProgress* owner, GameParamType type, float target, bool looped,
                                     bool updatable = true, bool saved = false);

    Ref<GameProgress> GetProgress(const IGameProgress* owner, GameParamType type) const;

    /// The first one whose owner is a T.
    template <class T>
    Ref<GameProgress> GetProgress(GameParamType type) const {
        return FindByOwnerClass(type,
                                [](const IGameProgress* owner) { return dynamic_cast<const T*>(owner) != nullptr; });
    }

    /// Its handles read as empty afterwards. An empty handle is ignored.
    void RemoveProgress(Ref<GameProgress> progress);
    void RemoveProgresses(const IGameProgress* owner);

    void Tick(float deltaTime) override;
    int ProgressCount() const;

private:
    /// A timer, and its owner's lifetime at hand: each tick asks after every owner.
    struct Entry {
        std::unique_ptr<GameProgress> Progress;
        Lifetime Owner;
    };
    /// A removed timer leaves a gap until the next tick is over, so that the walk skips nothing.
    using List = std::vector<Entry>;

    Ref<GameProgress> FindByOwnerClass(GameParamType type, bool (*fits)(const IGameProgress*)) const;
    void Remove(std::unique_ptr<GameProgress>& progress);

    List _progresses;
    List _savedProgresses;
};

} // namespace sh
