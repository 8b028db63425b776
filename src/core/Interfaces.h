#pragma once

namespace sh {

/// A service that the frame loop calls during play.
class ITickableSystem {
public:
    virtual ~ITickableSystem() = default;
    virtual void Tick(float deltaTime) = 0;
};

/// A service that hears when the application goes to the background and comes back.
class IPauseSystem {
public:
    virtual ~IPauseSystem() = default;
    virtual void OnApplicationPause(bool pause) = 0;
};

/// Marks an Object that owns parameters.
class IGameParam {
public:
    virtual ~IGameParam() = default;
};

/// Marks an Object that owns timers.
class IGameProgress {
public:
    virtual ~IGameProgress() = default;
};

} // namespace sh
