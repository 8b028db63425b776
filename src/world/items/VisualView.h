#pragma once

#include <vector>

#include "core/enums/GameParamType.h"
#include "core/enums/UnitSkinType.h"
#include "engine/render/ModelRef.h"
#include "engine/scene/Component.h"

namespace sh {

class ModelRenderer;

/// How an item jumps, and how far apart items of its kind lie in a grid.
struct ItemConfig {
    float DropRange = 1;
    float JumpForce = 1;
    float JumpTime = 1;
    float PositionStep = 2;
    float PositionStepX = 0;

    void Describe(Fields& fields);
};

/// The look of one item type or of one unit skin.
struct VisualConfig {
    GameParamType ParamType = GameParamType::None;
    UnitSkinType Skin = UnitSkinType::None;
    ModelRef Mesh;
    /// What an item scales and turns; the renderer's object when empty.
    Ref<Node> LookObject;
    /// The item's height in a stack.
    float YScale = 0;
    Vec3 Scale{1};
    bool OverrideItemConfig = false;
    sh::ItemConfig ItemConfig;

    void Describe(Fields& fields);
};

/// Switches the model on its object among a list of looks.
class VisualView : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Show(GameParamType type);
    void Show(UnitSkinType skin);
    void Hide();
    void ActivateView();

    /// The skin of a look picked at random.
    UnitSkinType GetVisualSkin() const;
    /// Null when the last Show matched no look.
    const VisualConfig* CurrentConfig() const { return _currentConfig; }
    Ref<ModelRenderer> MeshRender() const { return _meshRender; }

protected:
    void Construct() override { Init(); }

private:
    void ShowConfig(const VisualConfig* config);

    std::vector<VisualConfig> _configs;
    Ref<ModelRenderer> _meshRender;
    const VisualConfig* _currentConfig = nullptr;
};

} // namespace sh
