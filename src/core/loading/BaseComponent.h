#pragma once

#include "engine/scene/Container.h"

namespace sh {

/// One step of a loading sequence. It may end inside Start, or later.
class BaseComponent : public Service {
public:
    Event<> OnEnd;

    virtual void Start() = 0;
    void End() { OnEnd(); }

protected:
    template <class T>
    T& Get() const {
        return GetContainer().Resolve<T>();
    }
};

} // namespace sh
