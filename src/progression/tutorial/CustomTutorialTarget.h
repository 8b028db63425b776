#pragma once

#include "core/BaseView.h"
#include "core/enums/TutorialTarget.h"

namespace sh {

/// Names an object of the level for the tutorial, and says where arrows point on it.
class CustomTutorialTarget : public BaseView {
public:
    void Describe(Fields& fields) override;

    TutorialTarget Target() const { return _target; }
    void SetTutorialType(TutorialTarget target) { _target = target; }
    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset) { _offset = offset; }

private:
    TutorialTarget _target = TutorialTarget::None;
    Vec3 _offset{0};
};

} // namespace sh
