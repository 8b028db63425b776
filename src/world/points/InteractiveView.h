#pragma once

#include <optional>
#include <string_view>

#include "core/BaseView.h"

namespace sh {

class ClipAnimation;
class FxFactory;
class Text;

/// A pad: a trigger on the floor, with an optional outline, picture and text.
class InteractiveView : public BaseView {
public:
    /// Every collider is passed on; handlers test its layer.
    Event<Collider&> TriggerEnterAction;
    Event<Collider&> TriggerExitAction;
    Event<> OnInteractiveDisable;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetText(std::string_view text);
    /// Confetti.
    void PlayVfx();
    /// The text, the outline and the trigger.
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void ActivateCollider() { EnableCollider(true); }
    void DeactivateCollider() { EnableCollider(false); }
    void HidePointImage();
    /// The outline's body is what swells under the player.
    void ActivateOutlineBody();
    void DeactivateOutlineBody();
    void ResetOutlineBodyScale();
    void DisableVisual();
    void PlayAnimation();
    void StopAnimation();

protected:
    void Construct() override;
    void OnDisable() override { OnInteractiveDisable(); }

private:
    void SetShown(bool shown);
    void EnableCollider(bool enabled);
    void PlayOutlineClip(const Collider& other, std::string_view clip);

    Ref<Text> _text;
    Ref<Node> _outline;
    Ref<Node> _pointImage;
    Ref<Node> _particlePoint;
    Ref<Collider> _collider;
    Ref<ClipAnimation> _animation;
    Ref<ClipAnimation> _outlineBodyAnimation;
    /// Of the outline, on the floor. When it is given, it sizes the trigger.
    std::optional<Vec2> _size;
    Inject<FxFactory> _fxFactory{this};
};

} // namespace sh
