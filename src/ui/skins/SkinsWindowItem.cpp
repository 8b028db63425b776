#include "ui/skins/SkinsWindowItem.h"

#include "core/balance/BalanceConfig.h"
#include "core/config/GameResources.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/ranks/RankSystem.h"
#include "progression/skins/SkinSystem.h"
#include "world/player/PlayerView.h"

namespace sh {

SH_COMPONENT(SkinsWindowItem);

void SkinsWindowItem::Describe(Fields& fields) {
    SH_FIELDS(fields, _icon, _button, _selectedOutline, _lockedObject, _selectedMark, _sub, _greenColor);
}

void SkinsWindowItem::Init(const SkinConfig& skinConfig, Callback<SkinsWindowItem&> onItemSelectCallback) {
    _data = &skinConfig;
    _onSelect = std::move(onItemSelectCallback);
    _button->OnClick.Add(this, &SkinsWindowItem::Select);
    UpdateItem();
}

void SkinsWindowItem::UpdateItem() {
    // The default outfit is whatever his rank dresses him in, as the close-up shows.
    const int look = _data->IsDefault ? _player->RankLook(_ranks->GetCurrentRank()) : 1;
    _icon->SetSprite(_resources->GetSprite(look > 1 ? fmt::format("Skin-{}-{}", _data->Id, look)
                                                    : fmt::format("Skin-{}", _data->Id)));
    const bool owned = _skins->IsBought(*_data);
    _lockedObject->SetActive(!owned);
    _sub->SetColor(owned ? _greenColor : _data->Color);
    _selectedMark->SetActive(_skins->IsActiveSkin(*_data));
}

void SkinsWindowItem::Select() {
    _selectedOutline->Activate();
    InvokeSelect();
}

} // namespace sh
