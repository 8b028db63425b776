/*
 * Gives a bus the model whose config row matches a level, taking the renderer from its own node if
 * none was assigned.
 */
#include "units/buses/BusVisual.h"

#include "engine/base/Lists.h"
#include "engine/render/ModelRenderer.h"

namespace sh {

SH_COMPONENT(BusVisual);

void BusVisualConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Level, Mesh);
}

void BusVisual::Describe(Fields& fields) {
    SH_FIELDS(fields, _configs, _mesh);
}

void BusVisual::Construct() {
    if (!_mesh)
        _mesh = GetNode().GetComponent<ModelRenderer>();
}

void BusVisual::Show(int level) {
    _currentConfig = FindIf(_configs, [level](const BusVisualConfig& row) { return row.Level == level; });
    if (!_mesh)
        return;
    // An empty list switches the renderer off; a list without this level leaves it on with its
    // former model.
    _mesh->SetEnabled(!_configs.empty());
    if (_currentConfig)
        _mesh->SetModel(_currentConfig->Mesh);
}

} // namespace sh
