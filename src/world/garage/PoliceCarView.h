#pragma once

#include <vector>

#include "core/BaseView.h"

namespace sh {

struct Path;

/// A car that drives along a path, and back.
class PoliceCarView : public BaseView {
public:
    /// At either end.
    Event<> OnDestinationReached;

    void Describe(Fields& fields) override;
    /// Takes its present heading as the parked one.
    void Init() override;
    /// Parks it.
    void Reset() override;

    void SetPath(const Path& path);
    void Run();
    void Return();

    /// Seconds, one way.
    float MoveDuration() const { return _moveDuration; }
    void SetMoveDuration(float seconds) { _moveDuration = seconds; }

private:
    void Drive(std::vector<Vec3> points);
    void ShowParticle(bool shown);

    /// Shown while it drives.
    Ref<Node> _particle;
    float _moveDuration = 10;

    Quat _startRotation = NO_ROTATION;
    std::vector<Vec3> _path;
};

} // namespace sh
