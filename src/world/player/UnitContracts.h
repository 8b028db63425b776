#pragma once

#include "core/enums/AnimationEventType.h"
#include "core/enums/UnitOwnerType.h"
#include "core/enums/UnitType.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

// How units, those who hold them and the places they walk to talk to each other.

namespace sh {

class AIUnitStayPoint;
class BaseUnitView;

/// A seat, a cell or a policeman that a prisoner or a dog currently belongs to.
class IUnitOwner {
public:
    virtual ~IUnitOwner() = default;
    virtual UnitOwnerType GetUnitOwnerType() const = 0;
};

/// Someone who leads prisoners or dogs; they take their pace from him.
class IPrisonerOwner {
public:
    virtual ~IPrisonerOwner() = default;
    virtual float MoveSpeed() const = 0;
};

/// A member of staff, as the dispatch sees him.
class IAi {
public:
    /// Raised when he goes back to his pool.
    Event<IAi&> OnDeSpawn;

    virtual ~IAi() = default;
    virtual UnitType GetUnitType() const = 0;
    virtual bool IsFree() const = 0;
    virtual void ApplySpeed(float speed) = 0;
    virtual void ApplyCapacity(int capacity) = 0;
};

/// A place that a unit is sent to. The unit reports when it sets off and when it arrives.
class IAIUnitPoint {
public:
    virtual ~IAIUnitPoint() = default;
    virtual bool CanComeOver() const = 0;
    virtual void OnUnitComing(BaseUnitView& unit) = 0;
    virtual Vec3 GetPosition() const = 0;
    virtual void OnUnitCame(BaseUnitView& unit) = 0;
    virtual bool IsFree() const = 0;
    virtual void SetIsFree(bool isFree) = 0;
    virtual Ref<AIUnitStayPoint> GetFreeAIUnitStayPoint() = 0;
    virtual int PlaceId() const = 0;
};

class IAnimationEventsListener {
public:
    virtual ~IAnimationEventsListener() = default;
    virtual void ExecuteEvent(AnimationEventType eventType) = 0;
};

class IAnimationEventsSender {
public:
    virtual ~IAnimationEventsSender() = default;
    virtual void AssignListener(IAnimationEventsListener& listener) = 0;
};

} // namespace sh
