#include "world/garage/PoliceCarView.h"

#include "engine/anim/Tween.h"
#include "engine/assets/Fields.h"
#include "world/doors/Path.h"

namespace sh {

SH_COMPONENT(PoliceCarView);

namespace {

constexpr float TURN_TIME = 0.25f;
constexpr float PARKING_TIME = 0.4f;
constexpr float SAME_PLACE = 0.01f;

} // namespace

void PoliceCarView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _particle, _moveDuration);
}

void PoliceCarView::Init() {
    _startRotation = GetNode().Rotation();
    ShowParticle(false);
}

void PoliceCarView::Reset() {
    TurnTo(_startRotation);
    ShowParticle(false);
}

void PoliceCarView::TurnTo(Quat heading) {
    tween::Kill(GetNode());
    tween::Rotate(GetNode(), heading, PARKING_TIME);
}

void PoliceCarView::SetPath(const Path& path) {
    _path = path.GetPath();
}

void PoliceCarView::Run() {
    if (!_path.empty())
        Drive(_path);
}

void PoliceCarView::Return() {
    if (_path.size() >= 2)
        Drive({_path.rbegin(), _path.rend()});
}

void PoliceCarView::Drive(std::vector<Vec3> points) {
    if (points.size() > 1 && glm::distance(points.front(), Position()) < SAME_PLACE)
        points.erase(points.begin());
    const auto steer = [this, points](int reached) {
        if (reached < static_cast<int>(points.size()))
            tween::Rotate(GetNode(), LookRotation(points[reached] - Position()), TURN_TIME);
    };
    ShowParticle(true);
    tween::Kill(GetNode());
    tween::Path(GetNode(), points, _moveDuration, {this, steer})
        .SetEase(Ease::Linear)
        .OnComplete({this, &PoliceCarView::Arrive});
}

void PoliceCarView::Arrive() {
    ShowParticle(false);
    OnDestinationReached();
}

void PoliceCarView::ShowParticle(bool shown) {
    if (_particle)
        _particle->SetActive(shown);
}

} // namespace sh
