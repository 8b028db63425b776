/*
 * Binds the engine's services into the scene's container, and runs them in a fixed order each
 * frame. The constructor binds what the platform supplies, then the services that Systems does not
 * hold, then those that it does, and constructs them all at the end. Step advances time, takes in
 * network answers and input, updates the components, and then moves on tweens, tasks, animation,
 * navigation, physics and the stage before the late updates.
 */
#include "engine/Engine.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/async/Task.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Input.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Screen.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/Stage.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiSystem.h"

namespace sh {

/// The services that take part in every frame.
struct Engine::Systems {
    // The fields below bind their services through this one as they are initialised, in order of
    // declaration, so it must stay ahead of them.
    Container& Services;
    IHttpClient& Http;
    sh::Time& Time = Services.Bind<sh::Time>();
    sh::Input& Input = Services.Bind<sh::Input>();
    sh::Application& Application = Services.Bind<sh::Application>();
    TweenSystem& Tweens = Services.Bind<TweenSystem>();
    Scheduler& Tasks = Services.Bind<Scheduler>();
    AnimationSystem& Animations = Services.Bind<AnimationSystem>();
    sh::Navigation& Navigation = Services.Bind<sh::Navigation>();
    sh::Physics& Physics = Services.Bind<sh::Physics>();
    sh::Stage& Stage = Services.Bind<sh::Stage>();
    UiSystem& Ui = Services.Bind<UiSystem>();
};

Engine::Engine(const Platform& platform) {
    Container& services = Services();
    services.BindInstance(platform.Store);
    services.BindInstance(platform.Http);
    services.BindInstance(platform.Clock);
    services.BindInstance(platform.Analytics);
    services.BindInstance(platform.Device);
    services.BindInstance<IRemoteConfig>(services.Bind<HttpRemoteConfig>(platform.Http));
    services.BindInstance<IAttribution>(services.Bind<RecordedAttribution>(platform.Analytics));
    services.Bind<Assets>(platform.AssetFolders);
    services.Bind<Templates>();
    services.Bind<ModelLibrary>();
    services.Bind<Screen>();
    // Only the first two fields are given; the initialisers in the struct bind the rest.
    _systems = std::make_unique<Systems>(Systems{services, platform.Http});
    services.ConstructAll();
}

// Defaulted here, where Systems is a complete type, as unique_ptr needs in order to delete it.
Engine::~Engine() = default;

void Engine::Step(float measuredDelta) {
    Systems& systems = *_systems;
    systems.Time.Advance(measuredDelta);
    // Both deltas are read after Advance, so that they belong to this frame.
    const float delta = systems.Time.Delta();
    const float unscaledDelta = systems.Time.UnscaledDelta();

    systems.Input.BeginFrame();
    Guarded([&] { systems.Http.Poll(); });
    _scene.StartComponents();
    systems.Ui.HandleInput();

    Guarded(systems.Application.OnTick);
    _scene.UpdateComponents(delta);
    systems.Tweens.Step(delta, unscaledDelta);
    systems.Tasks.Step(delta, unscaledDelta);

    // Animators measure their ground speed from where they stand now. What components, tweens and
    // tasks moved this frame counts already; what navigation or physics moves below counts in the
    // next.
    systems.Animations.Step(delta);
    systems.Navigation.Step(delta);
    systems.Physics.Step(delta);
    systems.Stage.Step(delta);

    systems.Ui.FaceCamera();
    _scene.LateUpdateComponents(delta);

    // Kept to the end, so that the steps above can finish the frame with what was retired during
    // it.
    _scene.ReleaseRetired();
}

} // namespace sh
