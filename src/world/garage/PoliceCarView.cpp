/*
 * Drives a node along stored waypoints, forward with Run and backward with Return, using a tween
 * that raises OnDestinationReached when it completes. SetPath has to come before either drive, and
 * Init before Reset, which restores the heading but not the position.
 */
#include "world/garage/PoliceCarView.h"

#include "engine/anim/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "world/doors/Path.h"

namespace sh {

SH_COMPONENT(PoliceCarView);

void PoliceCarView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _particle, _moveDuration);
}

void PoliceCarView::Init() {
    _startRotation = GetNode().Rotation();
    ShowParticle(false);
}

void PoliceCarView::Reset() {
    GetNode().SetRotation(_startRotation);
    ShowParticle(false);
}

void PoliceCarView::SetPath(const Path& path) {
    _path = path.GetPath();
}

void PoliceCarView::Run() {
    // With an empty path nothing moves and the event is not raised.
    if (!_path.empty())
        Drive(_path);
}

void PoliceCarView::Return() {
    if (_path.size() >= 2)
        Drive({_path.rbegin(), _path.rend()});
}

// The way starts where the car stands. At each waypoint but the last it faces the next one.
void PoliceCarView::Drive(std::vector<Vec3> points) {
    const auto steer = [this, points](int reached) {
        // Index 0 is the place the car starts from, so 1 means points[0]. With three points, 1
        // turns it towards points[1] and 3 leaves its heading alone.
        const int waypoint = reached - 1;
        if (waypoint >= 0 && waypoint < Count(points) - 1)
            GetNode().LookAt(points[waypoint + 1]);
    };
    ShowParticle(true);
    tween::Kill(GetNode());
    tween::Path(GetNode(), points, _moveDuration, {this, steer})
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] { OnDestinationReached(); }});
}

void PoliceCarView::ShowParticle(bool shown) {
    if (_particle)
        _particle->SetActive(shown);
}

} // namespace sh
