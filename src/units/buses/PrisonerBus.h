#pragma once

#include <vector>

#include "core/BaseView.h"
#include "engine/anim/Tween.h"
#include "engine/async/Task.h"
#include "engine/scene/Pool.h"

namespace sh {

class AppEventProvider;
class BusSystem;
class BusVisual;
class TutorialSystem;
class UIFactory;
struct BusConfig;

/// Drives from way point to way point. The second is the stop, where its prisoners step off one by one.
class PrisonerBus : public BaseView {
public:
    using Pool = PoolOf<PrisonerBus>;

    void Describe(Fields& fields) override;
    using BaseView::Reset;
    void Reset(const BusConfig& config, std::vector<Ref<Node>> wayPoints, int level);
    void ChangeVisual(int level);

private:
    void Construct() override;
    Task Drive();
    Tween MoveTo(const Node& wayPoint);
    Task SpawnUnits();
    void ReportToTutorial();

    Ref<Node> _spawnPoint;
    Ref<Node> _bubblePos;
    Ease _ease = Ease::InOutQuad;
    Inject<BusSystem> _busSystem{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<TutorialSystem> _tutorialSystem{this};
    Inject<AppEventProvider> _eventProvider{this};

    Ref<BusVisual> _visual;
    std::vector<Ref<Node>> _wayPoints;
    const BusConfig* _config = nullptr;
};

} // namespace sh
