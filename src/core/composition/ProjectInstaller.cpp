/*
 * Sets up the screen and binds the services that outlast a scene. Settings come first, then
 * prefabs, balance and localization, then flags, analytics and attribution. ConstructAll runs
 * last, when everything is bound.
 */
#include "core/composition/ProjectInstaller.h"

#include "core/Game.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/config/GameResources.h"
#include "core/config/Localization.h"
#include "core/config/Prefabs.h"
#include "core/config/ProjectSettings.h"
#include "core/state/GameFlags.h"
#include "core/tools/PrettyPrint.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "services/analytics/AnalyticsSystem.h"
#include "services/attribution/AttributionProvider.h"

namespace sh {

namespace {

constexpr int FRAME_RATE = 60;

void SetUpScreen(Application& application) {
    // Vertical sync is turned off so that the target of 60 alone sets the pace.
    application.VSyncCount = 0;
    application.TargetFrameRate = FRAME_RATE;
    application.KeepScreenAwake = true;
}

template <class T>
T& BindAsset(Container& container, std::string_view name) {
    // The object is bound first and then filled in place, so the returned reference is the same
    // object that other services receive.
    T& asset = container.Bind<T>();
    Codec<T>::Read(container.Resolve<Assets>().GetJson(name), asset, {});
    return asset;
}

} // namespace

void ProjectInstaller::InstallBindings(Container& container, const GameOptions& options) {
    SetUpScreen(container.Resolve<Application>());

    auto& settings = BindAsset<ProjectSettings>(container, "config/settings");
    // Applied after the asset has been read, so that an option wins over the value in the file.
    for (const std::string& assignment : options.Settings)
        settings.Override(assignment);
    auto& prefabs = container.Bind<Prefabs>();
    container.Bind<GameResources>();
    container.Bind<GameBalanceConfigs>();
    auto& localization = BindAsset<Localization>(container, Localization::PATH);
    // Both are initialized before ConstructAll, so services can use them while being constructed.
    prefabs.Initialize();
    localization.Initialize();

    container.Bind<GameFlags>();
    container.Bind<AnalyticsSystem>();
    BindAsset<AttributionSettings>(container, "config/attribution");
    container.Bind<AttributionProvider>();
    PrettyPrint::Init(localization);
    container.ConstructAll();
}

} // namespace sh
