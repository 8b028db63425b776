/*
 * Declares a cell that keeps a pointer to its skin's row and a callback for selection, both set by
 * Init.
 */
#pragma once

#include "core/windows/BaseUIView.h"

namespace sh {

class Button;
class GameResources;
class Image;
class SkinSystem;
struct SkinConfig;

/// One cell of the skins window.
class SkinsWindowItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void Init(const SkinConfig& skinConfig, Callback<SkinsWindowItem&> onItemSelectCallback);

    // Valid only after Init, because _data is null before. The window identifies a skin by this
    // address, so it must be the row itself and not a copy.
    const SkinConfig& Data() const { return *_data; }
    void UpdateItem();
    void Select();
    void Unselect() { _selectedOutline->Deactivate(); }
    void InvokeSelect() { _onSelect(*this); }

private:
    Ref<Image> _icon, _sub;
    Ref<Button> _button;
    Ref<Node> _selectedOutline, _lockedObject, _selectedMark;
    Color _greenColor;

    const SkinConfig* _data = nullptr;
    Callback<SkinsWindowItem&> _onSelect;
    Inject<SkinSystem> _skins{this};
    Inject<GameResources> _resources{this};
};

} // namespace sh
