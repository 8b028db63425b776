#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/Names.h"

namespace sh {

/// Tells whether an object still lives. The record outlasts the object, so an identity is never reused.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _record(other._record) { Retain(); }
    Lifetime(Lifetime&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    ~Lifetime() { Release(); }

    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_record, other._record);
        return *this;
    }

    bool IsAlive() const { return _record && _record->Alive; }
    bool operator==(const Lifetime& other) const = default;

private:
    friend class Object;
    friend class Lease;

    struct Record {
        uint32_t Holders = 1;
        uint32_t Term = 0;
        bool Alive = true;
    };

    void Retain() {
        if (_record)
            ++_record->Holders;
    }
    void Release();

    Record* _record = nullptr;
};

/// Anything that can be referred to safely, or own subscriptions, tweens, coroutines and delayed calls.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return _lifetime.IsAlive(); }
    const Lifetime& GetLifetime() const { return _lifetime; }

    /// Ends this object's tweens, coroutines and delayed calls. Its handles and subscriptions stay.
    void EndPendingWork() { ++_lifetime._record->Term; }

    /// From here on its handles read as empty, although the memory is still there.
    void Expire() { _lifetime._record->Alive = false; }

private:
    Lifetime _lifetime;
};

/// The right to go on with work for an object. It lapses when the object dies or goes back to its pool.
class Lease {
public:
    Lease() = default;
    explicit Lease(const Object& owner) : Lease(owner.GetLifetime()) {}
    explicit Lease(const Lifetime& owner) : _owner(owner), _term(owner._record ? owner._record->Term : 0) {}

    bool IsValid() const { return _owner.IsAlive() && _owner._record->Term == _term; }
    bool IsHeldBy(const Object& object) const { return _owner == object.GetLifetime(); }

private:
    Lifetime _owner;
    uint32_t _term = 0;
};

struct EmptyHandleError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyHandle(std::string_view typeName);

/// A checked handle: it reads as null once its object is destroyed, and throws when used while null.
/// T is an Object or an interface that one implements, and may be incomplete where the handle is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* object) : _object(object) {
        if (object)
            _lifetime = LifetimeOf(*object);
    }

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _object(other.Get()), _lifetime(other.GetLifetime()) {}

    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_lifetime.IsAlive())
            ThrowEmptyHandle(TypeName<T>());
        return _object;
    }

    /// The same object as a U; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& GetLifetime() const { return _lifetime; }

private:
    template <class U>
    static const Lifetime& LifetimeOf(U& object) {
        if constexpr (std::is_base_of_v<Object, U>)
            return static_cast<const Object&>(object).GetLifetime();
        else
            return dynamic_cast<const Object&>(object).GetLifetime();
    }

    T* _object = nullptr;
    Lifetime _lifetime;
};

} // namespace sh
