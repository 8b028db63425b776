#pragma once

#include "world/seats/SeatView.h"

namespace sh {

class CameraLook;
class CustomTutorialTarget;

/// A place on a bench, in a cell or in a dog pen.
class PrisonerSeatView : public SeatView {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    /// Where the occupant is put when he is let out. Empty on a bench.
    Ref<Node> OutCellPos() const { return _outCellPos; }

    // Where a prisoner takes each pose in a cell.
    Ref<Node> PushUp() const { return AnchorOrSelf(_pushUp); }
    Ref<Node> Lie() const { return AnchorOrSelf(_lie); }
    Ref<Node> Cry() const { return AnchorOrSelf(_cry); }
    Ref<Node> StayPoint() const { return AnchorOrSelf(_stayPoint); }

    Ref<CustomTutorialTarget> TutorialTarget() const { return _tutorialTarget; }
    void CameraLook();

private:
    Ref<Node> _outCellPos;
    Ref<Node> _pushUp;
    Ref<Node> _lie;
    Ref<Node> _cry;
    Ref<Node> _stayPoint;
    Ref<sh::CameraLook> _cameraLook;
    Ref<CustomTutorialTarget> _tutorialTarget;
};

} // namespace sh
