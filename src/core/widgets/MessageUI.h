#pragma once

#include "core/windows/BaseUIView.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Pool.h"

namespace sh {

class ClipAnimation;
class Image;
class Text;

/// A notice that rises from the middle of the screen and fades.
class MessageUI : public BaseUIView {
public:
    using Pool = PoolOf<MessageUI>;

    Event<MessageUI&> OnFinished;

    void Describe(Fields& fields) override;

    void SetConfig(Node& parent, std::string_view text);
    void OnCompleted();
    /// Sends it away early.
    void Hide();
    void Move(float newPos);

private:
    Ref<Text> _text;
    Ref<Image> _back;
    Ref<ClipAnimation> _animation;
    Color _defaultBackColor;
    Color _defaultTextColor;
    Tween _moveTween;
    Tween _visibleTween;
};

} // namespace sh
