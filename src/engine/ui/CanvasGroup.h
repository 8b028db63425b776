#pragma once

#include "engine/scene/Component.h"

namespace sh {

/// Fades or locks everything on and under its node.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// When off, the buttons inside still stop a press but do not fire.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// When off, presses go straight through.
    bool BlocksPresses() const { return _blocksPresses; }
    void SetBlocksPresses(bool blocks) { _blocksPresses = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPresses = true;
};

} // namespace sh
