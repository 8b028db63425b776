/*
 * Builds one game inside an engine, and ties its frames and pauses to the scene's GameInstaller.
 * The project's services are bound before the scene is made, and the installer is initialized
 * before it can hear a tick.
 */
#include "core/Game.h"

#include <random>

#include "core/composition/GameInstaller.h"
#include "core/composition/ProjectInstaller.h"
#include "core/timing/InvokeSystem.h"
#include "core/tools/Random.h"
#include "core/windows/BaseButton.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/platform/Application.h"
#include "services/ads/HouseAd.h"

namespace sh {

namespace {

// What outlasts a game is emptied at both its ends, so that one game hears nothing of another.
void ClearStaticState() {
    InvokeSystem::Clear();
    InvokeSystem::RemoveExternalInvoke();
    BaseButton::ClearShared();
}

} // namespace

Game::Game(Engine& engine, const GameOptions& options) {
    ClearStaticState();
    // Only a missing seed draws from the random device; a given seed of 0 is used as it is.
    Random::Seed(options.Seed ? *options.Seed : std::random_device()());
    ProjectInstaller::InstallBindings(engine.Services(), options);

    Node& scene = engine.Get<Templates>().Instantiate("scene/game", engine.Root(), false);
    if (const Ref<HouseAd> ads = scene.GetComponentInChildren<HouseAd>(Inactive::Include))
        ads->SetHasAds(options.AdsAvailable);
    const Ref<GameInstaller> installer = scene.GetComponent<GameInstaller>();
    installer->Initialize();

    auto& application = engine.Get<Application>();
    // The installer is captured by value, because these handlers run after the local Ref has gone
    // out of scope.
    application.OnTick.Add(this, [installer] { installer->Tick(); });
    application.OnPause.Add(this, [installer](bool paused) { installer->OnApplicationPause(paused); });
}

Game::~Game() {
    ClearStaticState();
}

} // namespace sh
