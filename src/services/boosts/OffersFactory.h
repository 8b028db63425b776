/*
 * Declares a service that looks up a main-window offer by its placement and takes offers back,
 * with a pool of them and the boost, window and event services injected.
 */
#pragma once

#include <vector>

#include "core/enums/AdPlacement.h"
#include "engine/scene/Pool.h"

namespace sh {

class AppEventProvider;
class Boost;
class BoostSystem;
class GameWindow;
class MainWindowOffer;
class WindowsSystem;

/// Puts a button on the HUD for each boost that is ready.
class OffersFactory : public Service {
public:
    void Init();

    // Being const, it cannot add to or remove from _mainWindowItems.
    Ref<MainWindowOffer> TryGetOfferByPlacement(AdPlacement placement) const;
    void DespawnMainWindowOffer(MainWindowOffer& offer);

private:
    void BoostStateChange(Boost& boost);

    Inject<PoolOf<MainWindowOffer>> _pool{this};
    Inject<BoostSystem> _boosts{this};
    Inject<WindowsSystem> _windows{this};
    Inject<AppEventProvider> _events{this};
    Ref<GameWindow> _gameWindow;
    std::vector<Ref<MainWindowOffer>> _mainWindowItems;
};

} // namespace sh
