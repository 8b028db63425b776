#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace sh {

class Container;
class Scene;

using TypeKey = const void*;

template <class T>
TypeKey TypeKeyOf() {
    static char key;
    return &key;
}

/// What nodes, components and services share: they belong to one scene, and reach services through it.
class SceneMember : public Object {
public:
    Scene& GetScene() const;
    Container& GetContainer() const;

private:
    friend class Container;
    friend class Node;
    friend class Scene;

    Scene* _scene = nullptr;
};

/// An object that the container makes. Its constructor cannot reach other services yet; `Construct` can.
class Service : public SceneMember {
public:
    /// Runs once, when every service exists. This is where to subscribe to the others.
    virtual void Construct() {}

private:
    friend class Container;
    bool _constructed = false;
};

/// Holds one instance of each service, and finds it by type.
class Container {
public:
    explicit Container(Scene& scene) : _scene(scene) {}
    ~Container();

    /// Makes a single instance, found by its own type only.
    template <class T, class... Args>
    T& Bind(Args&&... args) {
        auto service = std::make_shared<T>(std::forward<Args>(args)...);
        _owned.push_back(service);
        if constexpr (std::is_base_of_v<Service, T>)
            Adopt(*service);
        return BindInstance(*service);
    }

    /// Like Bind, and `ResolveAll` lists it under every interface that it implements.
    template <class T, class... Args>
    T& BindWithInterfaces(Args&&... args) {
        return BindInstanceWithInterfaces(Bind<T>(std::forward<Args>(args)...));
    }

    /// Binds something that lives elsewhere.
    template <class T>
    T& BindInstance(T& instance) {
        _bindings.push_back({TypeKeyOf<T>(), &instance});
        return instance;
    }

    template <class T>
    T& BindInstanceWithInterfaces(T& instance) {
        _withInterfaces.emplace_back(&instance);
        return TryResolve<T>() == &instance ? instance : BindInstance(instance);
    }

    template <class T>
    void Unbind() {
        std::erase_if(_bindings, [](const Binding& binding) { return binding.Type == TypeKeyOf<T>(); });
    }

    /// Runs `Construct` on each service that has not had it, in binding order.
    void ConstructAll();
    /// Runs one service's `Construct` ahead of its turn, where the order of subscriptions matters.
    void Construct(Service& service);

    /// Makes and constructs a service that is not bound: it belongs to the caller.
    template <class T, class... Args>
    std::unique_ptr<T> Make(Args&&... args) {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<SceneMember&>(*service)._scene = &_scene;
        Construct(*service);
        return service;
    }

    template <class T>
    T* TryResolve() const {
        return static_cast<T*>(Find(TypeKeyOf<T>()));
    }

    /// Throws when nothing is bound under T.
    template <class T>
    T& Resolve() const {
        T* service = TryResolve<T>();
        if (!service)
            ThrowUnbound(TypeName<T>());
        return *service;
    }

    /// In binding order.
    template <class Interface>
    std::vector<Interface*> ResolveAll() const {
        std::vector<Interface*> matches;
        for (const Ref<Object>& object : _withInterfaces)
            if (auto* match = dynamic_cast<Interface*>(object.Get()))
                matches.push_back(match);
        return matches;
    }

private:
    struct Binding {
        TypeKey Type;
        void* Instance;
    };

    void Adopt(Service& service);
    void* Find(TypeKey type) const;
    [[noreturn]] static void ThrowUnbound(std::string_view typeName);

    Scene& _scene;
    std::vector<Binding> _bindings;
    std::vector<Ref<Object>> _withInterfaces;
    std::vector<Service*> _services;
    std::vector<std::shared_ptr<void>> _owned;
};

/// A field that reaches a service: `Inject<GameSystem> _game{this};`. It is looked up on first use,
/// so two services may need each other, and a header needs only the forward declaration.
template <class T>
class Inject {
public:
    explicit Inject(const SceneMember* owner) : _owner(owner) {}

    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_service)
            _service = &_owner->GetContainer().template Resolve<T>();
        return _service;
    }

private:
    const SceneMember* _owner;
    mutable T* _service = nullptr;
};

} // namespace sh
