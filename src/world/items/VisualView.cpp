/*
 * Picks a look from a configured list, by item type or by unit skin, and puts its mesh on a model
 * renderer. Both Show overloads hand the match, or null, to ShowConfig, which keeps it for
 * CurrentConfig. Hide and ActivateView switch only the renderer and leave the chosen look alone.
 */
#include "world/items/VisualView.h"

#include "core/tools/Random.h"
#include "engine/base/Lists.h"
#include "engine/render/ModelRenderer.h"

namespace sh {

SH_COMPONENT(VisualView);

void ItemConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, DropRange, JumpForce, JumpTime, PositionStep, PositionStepX);
}

void VisualConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, ParamType, Skin, Mesh, LookObject, YScale, Scale, OverrideItemConfig, ItemConfig);
}

void VisualView::Describe(Fields& fields) {
    SH_FIELDS(fields, _configs, _meshRender);
}

void VisualView::Init() {
    // A renderer assigned through the fields wins over the one found on this node.
    if (!_meshRender)
        _meshRender = GetNode().GetComponent<ModelRenderer>();
}

void VisualView::Show(GameParamType type) {
    ShowConfig(FindIf(_configs, [&](const VisualConfig& config) { return config.ParamType == type; }));
}

void VisualView::Show(UnitSkinType skin) {
    ShowConfig(FindIf(_configs, [&](const VisualConfig& config) { return config.Skin == skin; }));
}

void VisualView::ShowConfig(const VisualConfig* config) {
    if (_configs.empty()) {
        SetActive(false);
        return;
    }
    // Points into _configs, so changing that vector would leave it dangling. A null match is
    // stored too, but the renderer keeps its previous mesh.
    _currentConfig = config;
    if (config && _meshRender)
        _meshRender->SetModel(config->Mesh);
}

void VisualView::Hide() {
    _meshRender->SetEnabled(false);
}

void VisualView::ActivateView() {
    _meshRender->SetEnabled(true);
}

UnitSkinType VisualView::GetVisualSkin() const {
    return Random::RandomValue(_configs).Skin;
}

} // namespace sh
