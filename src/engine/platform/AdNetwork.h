#pragma once

#include <string>

#include "engine/base/Event.h"

namespace sh {

enum class AdKind { Rewarded, Interstitial };

struct AdError {
    int Code = 0;
    std::string Text;
};

/// Shows the full-screen ads of a network. It loads them by itself, and a load may fail at any time.
class IAdManager {
public:
    virtual ~IAdManager() = default;

    Event<AdKind> OnShown;
    /// A rewarded ad has been watched to its end. It is still on the screen.
    Event<> OnRewardedCompleted;
    Event<AdKind> OnClosed;
    Event<AdKind, const AdError&> OnLoadFailed;
    Event<AdKind, const AdError&> OnShowFailed;

    virtual bool IsReady(AdKind kind) const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Show(AdKind kind) = 0;
};

/// An ad network. Its banner is a scene object, shown while it is active.
class IAdService {
public:
    virtual ~IAdService() = default;

    Event<> OnInitialized;
    Event<> OnBannerShown;

    /// Empty until the service has initialised.
    virtual Ref<IAdManager> Manager() = 0;
};

} // namespace sh
