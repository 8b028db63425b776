/*
 * Implements the single steps of loading, from the connection check to the level itself. Each step
 * resolves the systems it needs, does its work there and hands control back through End, either
 * inside Start or from a handler of the event it waits for. A step that waits for an answer
 * subscribes before it sends the request, so that an answer given during the call is not missed.
 * The order of the steps is set by LoadingSystem, and some build on the results of earlier ones.
 */
#include "core/loading/LoadingSteps.h"

#include "core/SceneData.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/save/SaveSystem.h"
#include "core/state/AppEventProvider.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Log.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/KeyValueStore.h"
#include "services/analytics/AnalyticsSystem.h"
#include "services/connection/ConnectionSystem.h"
#include "services/connection/RemoteConfigConnectionSystem.h"
#include "ui/flow/NoConnectionWindow.h"
#include "ui/settings/PrivacyPolicyWindow.h"

namespace sh {

namespace {

// Seconds between loading the level and ending the step.
constexpr float LEVEL_SETTLE_TIME = 1;
constexpr std::string_view PRIVACY_POLICY_KEY = "privacy_policy";

} // namespace

void ConnectionCheckComponent::Start() {
    Get<ConnectionSystem>().Connected.Add(this, &ConnectionCheckComponent::OnChecked);
    Get<ConnectionSystem>().RunCheckConnection(true);
}

void ConnectionCheckComponent::OnChecked(bool connected) {
    if (!connected) {
        // Nothing else tries again, and the loading would stand still for good without a word to the player.
        Get<WindowsSystem>().OpenWindow<NoConnectionWindow>();
        // The subscription stays, so a later successful check, such as one the player asks for,
        // still ends this step.
        return;
    }
    // Removed before End, so that a check made later in the game does not end this step a second
    // time.
    Get<ConnectionSystem>().Connected.Remove(this, &ConnectionCheckComponent::OnChecked);
    End();
}

void AnalyticsComponent::Start() {
    Get<AnalyticsSystem>().OnConnected.Add(this, &AnalyticsComponent::OnConnected);
    Get<AnalyticsSystem>().Connect();
}

void AnalyticsComponent::OnConnected() {
    Get<AnalyticsSystem>().OnConnected.Remove(this, &AnalyticsComponent::OnConnected);
    End();
}

void GameBalanceInitializeComponent::Start() {
    Get<GameBalanceConfigs>().SetDefaultBalance();
    End();
}

void RemoteConfigConnectionComponent::Start() {
    auto& remote = Get<RemoteConfigConnectionSystem>();
    remote.Connected.Add(this, &RemoteConfigConnectionComponent::OnConnected);
    remote.TryGetRemoteConfig();
}

// Runs after GameBalanceInitializeComponent in the sequence, so the default balance is already set
// when the one for the player's test and group is loaded.
void RemoteConfigConnectionComponent::OnConnected() {
    auto& remote = Get<RemoteConfigConnectionSystem>();
    remote.Connected.Remove(this, &RemoteConfigConnectionComponent::OnConnected);
    Get<GameBalanceConfigs>().LoadRemoteConfigBalance(remote.ConfigTestId(), remote.ConfigGroup());
    End();
}

void SaveLoaderFirstDataComponent::Start() {
    Get<SaveSystem>().LoadFirstData();
    End();
}

void InitGameUI::Start() {
    auto& windows = Get<WindowsSystem>();
    windows.InitWindows();
    windows.InitGamePlayElements();
    windows.UpdateLocalization();
    End();
}

void SaveLoaderComponent::Start() {
    Get<SaveSystem>().Load();
    // Sent only after Load has returned, so whoever handles it finds the save already read.
    Get<AppEventProvider>().TriggerEvent(AppEventType::Tutorial, GameEvents::SaveLoaded);
    End();
}

void LevelLoaderComponent::Start() {
    auto& levels = Get<LevelSystem>();
    try {
        levels.LoadNextLevel();
        // A missing template throws nothing: LoadLevel just returns with the flag still false, and
        // GameStart must not announce a level that is not there.
        if (levels.IsLevelLoaded())
            levels.GameStart();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // Half a level would fail in every frame, and the autosave would put its points in place of the player's.
        levels.DestroyLevel();
    }
    if (!levels.IsLevelLoaded())
        Log::Error("There is no level to play");
    // Reached after success and failure alike, since the loading window would otherwise stay open
    // for good. It is scheduled last because loading over an old level, or destroying a failed
    // one, calls InvokeSystem::Clear.
    InvokeSystem::StartExternalInvoke({this, &LevelLoaderComponent::End}, LEVEL_SETTLE_TIME);
}

void PrivacyPolicyComponent::Start() {
    auto& store = Get<IKeyValueStore>();
    if (store.Has(PRIVACY_POLICY_KEY)) {
        store.Set(PRIVACY_POLICY_KEY, "1");
        End();
        return;
    }
    // Nothing comes back for a window that is missing, open already, or asked for between two queued ones.
    const Ref<PrivacyPolicyWindow> window = Get<WindowsSystem>().OpenWindow<PrivacyPolicyWindow>();
    if (!window) {
        Log::Warning("The privacy policy could not be shown");
        return;
    }
    window->Closed.Add(this, &PrivacyPolicyComponent::OnClosed);
}

void PrivacyPolicyComponent::OnClosed(BaseWindow& window) {
    window.Closed.Remove(this, &PrivacyPolicyComponent::OnClosed);
    End();
}

// If the manager already exists, the step ends at once instead of waiting for an event that may
// have passed.
void ATTrackingStatusComponent::Start() {
    const Ref<IAdService> service = Get<SceneData>().ManagerAdObject();
    if (service->Manager())
        End();
    else
        service->OnInitialized.Add(this, &ATTrackingStatusComponent::End);
}

} // namespace sh
