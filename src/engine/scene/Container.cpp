/*
 * Gives scene members access to their scene and its services, and runs the services' life from
 * adoption through construction to teardown.
 */
#include "engine/scene/Container.h"

#include <fmt/core.h>

#include "engine/scene/Scene.h"

namespace sh {

Scene& SceneMember::GetScene() const {
    if (!_scene)
        throw std::logic_error("The scene is out of a constructor's reach: use Construct");
    return *_scene;
}

Container& SceneMember::GetContainer() const {
    return GetScene().Services();
}

// All services expire before the first is freed. Popping from the back then frees them in reverse
// order of binding.
Container::~Container() {
    for (Service* service : _services)
        service->Expire();
    while (!_owned.empty())
        _owned.pop_back();
}

void Container::Adopt(Service& service) {
    service._scene = &_scene;
    _services.push_back(&service);
}

void Container::ConstructAll() {
    // By index: a service may bind more services.
    for (size_t i = 0; i < _services.size(); ++i)
        Construct(*_services[i]);
}

void Container::Construct(Service& service) {
    // Marked beforehand, so a service constructed ahead of its turn is skipped later.
    if (!std::exchange(service._constructed, true))
        service.Construct();
}

void* Container::Find(TypeKey type) const {
    // The earliest binding wins when a type is bound twice.
    for (const Binding& binding : _bindings)
        if (binding.Type == type)
            return binding.Instance;
    return nullptr;
}

void Container::ThrowUnbound(std::string_view typeName) {
    throw std::logic_error(fmt::format("No service is bound as {}", typeName));
}

} // namespace sh
