/*
 * Draws one skin's cell and reports its selection. Init binds the skin and the callback,
 * UpdateItem redraws the ownership state, and Select outlines the cell before it calls back.
 */
#include "ui/skins/SkinsWindowItem.h"

#include "core/balance/BalanceConfig.h"
#include "core/config/GameResources.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/skins/SkinSystem.h"

namespace sh {

SH_COMPONENT(SkinsWindowItem);

void SkinsWindowItem::Describe(Fields& fields) {
    SH_FIELDS(fields, _icon, _button, _selectedOutline, _lockedObject, _selectedMark, _sub, _greenColor);
}

void SkinsWindowItem::Init(const SkinConfig& skinConfig, Callback<SkinsWindowItem&> onItemSelectCallback) {
    // Must be set first, since the sprite name and UpdateItem both read it.
    _data = &skinConfig;
    _onSelect = std::move(onItemSelectCallback);
    _button->OnClick.Add(this, &SkinsWindowItem::Select);
    _icon->SetSprite(_resources->GetSprite(fmt::format("Skin-{}", _data->Id)));
    UpdateItem();
}

void SkinsWindowItem::UpdateItem() {
    const bool owned = _skins->IsBought(*_data);
    _lockedObject->SetActive(!owned);
    _sub->SetColor(owned ? _greenColor : _data->Color);
    _selectedMark->SetActive(_skins->IsActiveSkin(*_data));
}

// Also called by the window itself. It leaves the outlines of other cells alone; the window clears
// those in the callback.
void SkinsWindowItem::Select() {
    _selectedOutline->Activate();
    InvokeSelect();
}

} // namespace sh
