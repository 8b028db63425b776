#pragma once

#include <vector>

#include "engine/render/ModelRef.h"
#include "engine/scene/Component.h"

namespace sh {

class ModelRenderer;

struct BusVisualConfig {
    int Level = 0;
    ModelRef Mesh;

    void Describe(Fields& fields);
};

/// The bus's body for each level of the stop's capacity.
class BusVisual : public Component {
public:
    void Describe(Fields& fields) override;

    /// A level without a row keeps the present body.
    void Show(int level);
    const BusVisualConfig* CurrentConfig() const { return _currentConfig; }

private:
    void Construct() override;

    std::vector<BusVisualConfig> _configs;
    Ref<ModelRenderer> _mesh;
    const BusVisualConfig* _currentConfig = nullptr;
};

} // namespace sh
