#pragma once

#include "core/loading/BaseComponent.h"

namespace sh {

class BaseWindow;

/// Ends when a check succeeds. After a failed one, the no-connection window lets the player try again.
class ConnectionCheckComponent : public BaseComponent {
public:
    void Start() override;

private:
    void OnChecked(bool connected);
};

class AnalyticsComponent : public BaseComponent {
public:
    void Start() override;

private:
    void OnConnected();
};

class GameBalanceInitializeComponent : public BaseComponent {
public:
    void Start() override;
};

/// Switches to the balance of the player's A/B group.
class RemoteConfigConnectionComponent : public BaseComponent {
public:
    void Start() override;

private:
    void OnConnected();
};

class SaveLoaderFirstDataComponent : public BaseComponent {
public:
    void Start() override;
};

class InitGameUI : public BaseComponent {
public:
    void Start() override;
};

class SaveLoaderComponent : public BaseComponent {
public:
    void Start() override;
};

/// Ends whatever becomes of the level. One that is missing or fails is reported, and then none is played.
class LevelLoaderComponent : public BaseComponent {
public:
    void Start() override;
};

// The next two are in no sequence.

/// Shows the privacy policy unless the store has its key.
class PrivacyPolicyComponent : public BaseComponent {
public:
    void Start() override;

private:
    void OnClosed(BaseWindow& window);
};

/// Waits for the ad service to start.
class ATTrackingStatusComponent : public BaseComponent {
public:
    void Start() override;
};

} // namespace sh
