#pragma once

#include "core/windows/BaseUIAnimation.h"

namespace sh {

/// Pops a window's panel up from a smaller size, and shrinks it again.
class ScaleGuiAnim : public BaseUIAnimation {
public:
    void Describe(Fields& fields) override;
    /// All but the target. Without a source it copies nothing.
    ScaleGuiAnim& CopyFrom(Ref<ScaleGuiAnim> source);

    void PlayOpenAnimation(Ref<RectTransform> windowRect, Action callback) override;
    void PlayCloseAnimation(Ref<RectTransform> windowRect, Action callback) override;

private:
    Node& Panel(Ref<RectTransform> windowRect) const;

    float _showStartScale = 0.5f;
    float _hideEndScale = 0.7f;
};

} // namespace sh
