#pragma once

#include <string>
#include <vector>

#include "core/Interfaces.h"
#include "core/save/SaveData.h"
#include "core/windows/RewardedAd.h"
#include "engine/scene/Container.h"

namespace sh {

class AppEventProvider;
class GameBalanceConfigs;
class GameParam;
class GameParamFactory;
class GameSystem;
class LevelSystem;
class PlayerView;
struct SkinConfig;

/// Which skins the player owns and wears, and how many ads he has watched towards the others.
class SkinSystem : public Service, public IGameParam {
public:
    Event<> OnPurchaseSuccess;
    /// An ad has ended, and the skin is not his yet.
    Event<> OnPurchaseFailed;

    void Init();
    void LoadSkinsData(const SkinsSaveData& data);
    const std::vector<Int2>& AdsSkins() const { return _adsSkins; }

    /// `item` is a row of the balance; `purchaseType` is Soft or Ads.
    void PurchaseSkinCharacter(const SkinConfig* item, GameParamType purchaseType);
    void SelectSkinCharacter(const SkinConfig& skin);
    bool IsBought(const SkinConfig& skin) const;
    bool IsActiveSkin(const SkinConfig& skin) const;
    int SelectedSkinId() const;

    /// "1/3", or nothing for a skin that one ad buys.
    std::string GetBuySkinForAdInfo(int skinId);
    /// Counts one watched ad. True when it was the last that the skin needs.
    bool TryBuySkinForAd(int skinId);

private:
    const SkinConfig* FindSkin(int skinId) const;
    int& WatchedAds(int skinId);
    void Own(int skinId);
    void OnFirstLevel();
    void OnAdsFinished(bool watched);
    void OnSuccessPurchase();

    Inject<LevelSystem> _levelSystem{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<PlayerView> _player{this};
    RewardedAd _ad{this};

    /// One bit for each owned skin.
    Ref<GameParam> _skins;
    Ref<GameParam> _selectedSkin;
    std::vector<Int2> _adsSkins;
    const SkinConfig* _currentSkin = nullptr;
};

} // namespace sh
