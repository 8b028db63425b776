/*
 * Declares the skins window: its layout refs, its cells, the current selection and the systems it
 * works through.
 */
#pragma once

#include <string>
#include <vector>

#include "core/windows/BaseWindow.h"

namespace sh {

class BaseButton;
class GameBalanceConfigs;
class PlayerInputSystem;
class PlayerView;
class SkinSystem;
class SkinsWindowItem;
class Templates;
struct SkinConfig;

/// Tries skins on the player, and sells them. The pad that opens it has brought the camera close; closing takes it
/// back.
class SkinsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;
    void Close() override;

private:
    void CreateCells();
    void UpdateItems();
    void OnItemSelect(SkinsWindowItem& cell);
    void RedrawSelectedItem();
    void RedrawPrices();
    void BuySkinForCurrency();
    void BuySkinForAds();
    void EquipSkin();
    void OnPurchaseSuccess();
    void OnPurchaseFailed();
    void ReturnCamera();
    void OnCameraReturned();

    std::string _itemTemplate;
    Ref<Node> _itemsContainer, _activeObject;
    Ref<BaseButton> _buttonBuy, _buttonBuyAds, _buttonEquip;

    // In the order of the balance rows, without the disabled ones. The first cell is the fallback
    // selection.
    std::vector<Ref<SkinsWindowItem>> _skinsItemsUi;
    // Not owned: points at a row of the balance. Null until a cell is first selected, and kept
    // after the window closes.
    const SkinConfig* _selectedSkin = nullptr;

    Inject<Templates> _templates{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<PlayerView> _player{this};
    Inject<PlayerInputSystem> _input{this};
    Inject<SkinSystem> _skins{this};
};

} // namespace sh
