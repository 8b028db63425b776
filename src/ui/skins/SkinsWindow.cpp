/*
 * Lets the player preview, buy and equip skins. Init builds one cell for each enabled skin; Open
 * refreshes the cells and selects the worn one. A selection, by tap or by code, arrives in
 * OnItemSelect, which stores the skin, clears the other outlines, redraws the buttons and dresses
 * the player. Purchases go to SkinSystem, and their results come back through its two events.
 * Close puts the equipped skin back on the player and sends the camera home.
 */
#include "ui/skins/SkinsWindow.h"

#include "core/SceneData.h"
#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/camera/GameCamera.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Templates.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/render/CameraRig.h"
#include "progression/skins/SkinSystem.h"
#include "ui/skins/SkinsWindowItem.h"
#include "world/player/PlayerInputSystem.h"
#include "world/player/PlayerView.h"

namespace sh {

SH_COMPONENT(SkinsWindow);

namespace {
constexpr float PLAY_CAMERA_HEIGHT = 2.75f;
constexpr float PLAY_CAMERA_DISTANCE = 2.17f;
constexpr float PLAY_CAMERA_PITCH = 50;
} // namespace

void SkinsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _itemTemplate, _itemsContainer, _buttonBuy, _buttonBuyAds, _buttonEquip, _activeObject);
}

void SkinsWindow::Init() {
    CreateCells();
    _buttonBuy->SetCallback({this, &SkinsWindow::BuySkinForCurrency});
    _buttonBuyAds->SetCallback({this, &SkinsWindow::BuySkinForAds});
    _buttonEquip->SetCallback({this, &SkinsWindow::EquipSkin});
    _skins->OnPurchaseSuccess.Add(this, &SkinsWindow::OnPurchaseSuccess);
    _skins->OnPurchaseFailed.Add(this, &SkinsWindow::OnPurchaseFailed);
    BaseWindow::Init();
}

void SkinsWindow::CreateCells() {
    // The loop variable has to be a reference: each cell keeps the address of its row, and
    // OnItemSelect compares rows by address. The rows must therefore outlive the cells.
    for (const SkinConfig& skin : _balance->DefaultBalance().SkinsConfig.Data) {
        if (skin.Disable)
            continue;
        const auto cell = _templates->Instantiate(_itemTemplate, *_itemsContainer).GetComponent<SkinsWindowItem>();
        cell->GetNode().SetName(fmt::format("Skin{}", skin.Id));
        cell->Init(skin, {this, &SkinsWindow::OnItemSelect});
        _skinsItemsUi.push_back(cell);
    }
}

void SkinsWindow::Open(const Arguments&) {
    UpdateItems();
    BaseWindow::Open({});
}

void SkinsWindow::Close() {
    ReturnCamera();
    _player->ChangeSkin(_skins->SelectedSkinId(), false);
    BaseClose();
}

void SkinsWindow::ReturnCamera() {
    Node& rig = _sceneData->Camera()->VirtualCamera()->GetNode();
    // The target is fixed at the moment of closing. A player at x 3 and z 10 gives the place (3,
    // 2.75, 7.83).
    const Vec3 place(_player->Position().x, PLAY_CAMERA_HEIGHT, _player->Position().z - PLAY_CAMERA_DISTANCE);
    const float time = _balance->DefaultBalance().TutorialCameraMoveConfig.CameraMoveTime;
    Sequence(*this)
        .Append(tween::Move(rig, place, time).SetEase(Ease::Linear))
        .Join(tween::Rotate(rig, Euler(PLAY_CAMERA_PITCH, 0, 0), time).SetEase(Ease::Linear))
        .OnComplete({this, &SkinsWindow::OnCameraReturned});
}

// Runs when the move has ended. Following any sooner could pull the rig off the path of the tween.
void SkinsWindow::OnCameraReturned() {
    _sceneData->Camera()->Follow(&_player->GetNode(), false);
    _input->InputOn();
}

// Falls back to the first cell when no cell is worn, for example when the worn skin is disabled in
// the balance and so has no cell.
void SkinsWindow::UpdateItems() {
    for (const auto& cell : _skinsItemsUi)
        cell->UpdateItem();
    const auto isWorn = [this](const SkinsWindowItem* cell) { return _skins->IsActiveSkin(cell->Data()); };
    if (const Ref<SkinsWindowItem> worn = FirstOf(_skinsItemsUi, isWorn))
        worn->Select();
    else if (!_skinsItemsUi.empty())
        _skinsItemsUi.front()->Select();
}

void SkinsWindow::OnItemSelect(SkinsWindowItem& cell) {
    // Selecting the same skin again changes nothing, so code that needs fresh buttons must call
    // RedrawSelectedItem itself, as EquipSkin and OnPurchaseSuccess do.
    if (_selectedSkin == &cell.Data())
        return;
    _selectedSkin = &cell.Data();
    for (const auto& other : _skinsItemsUi)
        if (other != &cell)
            other->Unselect();
    RedrawSelectedItem();
    _player->ChangeSkin(_selectedSkin->Id, true);
}

void SkinsWindow::RedrawSelectedItem() {
    if (!_selectedSkin)
        return;
    const bool worn = _skins->IsActiveSkin(*_selectedSkin);
    // A worn skin counts as owned even if it was not bought. An unowned skin with an AdsPrice of 3
    // shows both buy buttons; with 0 it shows only the currency one.
    const bool owned = worn || _skins->IsBought(*_selectedSkin);
    _activeObject->SetActive(worn);
    _buttonEquip->SetActive(owned && !worn);
    _buttonBuy->SetActive(!owned);
    _buttonBuyAds->SetActive(!owned && _selectedSkin->AdsPrice > 0);
    if (!owned)
        RedrawPrices();
}

void SkinsWindow::RedrawPrices() {
    if (_selectedSkin->PurchaseType == GameParamType::Soft)
        _buttonBuy->SetText(fmt::format("<sprite name=Soft> {}", _selectedSkin->Price));
    const std::string progress = _skins->GetBuySkinForAdInfo(_selectedSkin->Id);
    _buttonBuyAds->SetText(progress.empty() ? "free <sprite name=Ad>" : "<sprite name=Ad> " + progress + "<br>free");
}

void SkinsWindow::BuySkinForCurrency() {
    // Another cell may have been tapped since the button went down.
    if (!_skins->IsBought(*_selectedSkin))
        _skins->PurchaseSkinCharacter(_selectedSkin, _selectedSkin->PurchaseType);
}

void SkinsWindow::BuySkinForAds() {
    // Returns before the button is disabled, since without a purchase no result event would enable
    // it again.
    if (_skins->IsBought(*_selectedSkin))
        return;
    _buttonBuyAds->SetInteractable(false);
    _skins->PurchaseSkinCharacter(_selectedSkin, GameParamType::Ads);
}

void SkinsWindow::EquipSkin() {
    _skins->SelectSkinCharacter(*_selectedSkin);
    RedrawSelectedItem();
    UpdateItems();
}

void SkinsWindow::OnPurchaseSuccess() {
    _buttonBuyAds->SetInteractable(true);
    RedrawSelectedItem();
    // A purchase can end after the window has closed. UpdateItems could then select a cell and put
    // a preview on the player.
    if (!IsClosed())
        UpdateItems();
}

void SkinsWindow::OnPurchaseFailed() {
    _buttonBuyAds->SetInteractable(true);
    RedrawSelectedItem();
}

} // namespace sh
