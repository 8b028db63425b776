#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace sh {

/// One handler, tied to an owner: `{this, &Door::Close}` or `{this, [this] { ... }}`.
/// Calling it does nothing when it is empty or its owner is gone. A handler may leave out all the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Handler>
    Callback(Owner* owner, Handler handler) : _owner(static_cast<const Object*>(owner)->GetLifetime()) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof _method);
            std::memcpy(_method.data(), &handler, sizeof handler);
            _isMethod = true;
            _function = [owner, handler]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Handler, Owner*, Args...>)
                    (owner->*handler)(std::forward<Args>(args)...);
                else
                    (owner->*handler)();
            };
        } else if constexpr (std::is_invocable_v<Handler, Args...>) {
            _function = std::move(handler);
        } else {
            _function = [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    explicit operator bool() const { return _owner.IsAlive(); }

    /// Runs a copy, so the handler may reassign the callback that it was called through.
    void operator()(Args... args) const {
        if (*this)
            Callback(*this).RunInPlace(std::forward<Args>(args)...);
    }

    /// The same method of the same owner. A lambda equals nothing.
    bool operator==(const Callback& other) const {
        return _isMethod && other._isMethod && _owner == other._owner && _method == other._method;
    }

    const Lifetime& GetOwner() const { return _owner; }
    bool IsMethod() const { return _isMethod; }

private:
    template <class...>
    friend class Event;

    void RunInPlace(Args... args) const { _function(std::forward<Args>(args)...); }

    Lifetime _owner;
    std::function<void(Args...)> _function;
    std::array<unsigned char, 2 * sizeof(void*)> _method{};
    bool _isMethod = false;
};

using Action = Callback<>;

/// Runs the handlers that it had when it was raised, in order, skipping those whose owner is gone.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    /// Adding a method that is already subscribed changes nothing.
    void Add(Handler handler) {
        if (Contains(handler))
            return;
        RemoveIf([](const Handler&) { return false; });
        _handlers->push_back(std::move(handler));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    void Remove(const Handler& handler) {
        if (Contains(handler))
            RemoveIf([&](const Handler& other) { return other == handler; });
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "Lambdas are removed with RemoveAll(owner)");
        Remove(Handler(owner, method));
    }

    void RemoveAll(const Object* owner) {
        RemoveIf([&](const Handler& handler) { return handler.GetOwner() == owner->GetLifetime(); });
    }

    void Clear() { _handlers.reset(); }

    bool HasHandlers() const {
        return Any([](const Handler& handler) { return static_cast<bool>(handler); });
    }

    void operator()(Args... args) const {
        if (!_handlers)
            return;
        const auto handlers = _handlers;
        for (const Handler& handler : *handlers)
            if (handler)
                handler.RunInPlace(args...);
    }

private:
    template <class Predicate>
    bool Any(Predicate predicate) const {
        if (_handlers)
            for (const Handler& handler : *_handlers)
                if (predicate(handler))
                    return true;
        return false;
    }

    bool Contains(const Handler& handler) const {
        return Any([&](const Handler& other) { return other == handler; });
    }

    /// Also drops dead handlers, and leaves the list that a raise in progress is walking untouched.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        if (!_handlers)
            _handlers = std::make_shared<std::vector<Handler>>();
        else if (_handlers.use_count() > 1)
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        std::erase_if(*_handlers, [&](const Handler& handler) { return !handler || predicate(handler); });
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

} // namespace sh
