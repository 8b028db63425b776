/*
 * Fills the scene's container with services, starts them and drives them in every frame. Construct
 * binds the scene data, systems, factories and pools. Initialize then constructs what was bound,
 * wakes the scene, starts the loading and collects the lists of systems to tick and to tell about
 * a pause. Tick works through tweens, ticked systems and delayed invokes in that order, and does
 * less when the game is paused or has no level. Construct has to come before Initialize, and
 * nothing is ticked or told of a pause until Initialize has filled the lists.
 */
#include "core/composition/GameInstaller.h"

#include "core/SceneData.h"
#include "core/camera/GameCamera.h"
#include "core/debug/CheatsSystem.h"
#include "core/effects/FxFactory.h"
#include "core/guidance/PlayerArrow.h"
#include "core/guidance/TargetArrow.h"
#include "core/level/EndLevelSystem.h"
#include "core/level/LevelSystem.h"
#include "core/loading/LoadingSystem.h"
#include "core/params/GameParamFactory.h"
#include "core/save/SaveSystem.h"
#include "core/search/ObjectLevelSearchSystem.h"
#include "core/state/AppEventProvider.h"
#include "core/state/BonusSystem.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "core/timing/InvokeSystem.h"
#include "core/widgets/MaxText.h"
#include "core/widgets/UIFactory.h"
#include "core/windows/WindowsSystem.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "progression/offers/BoogeymanControlSystem.h"
#include "progression/offers/CapacityControlSystem.h"
#include "progression/offers/OfferSystem.h"
#include "progression/offers/RewardOfferUISystem.h"
#include "progression/offers/VehicleControlSystem.h"
#include "progression/offers/WorkerControlSystem.h"
#include "progression/ranks/RankSystem.h"
#include "progression/rewards/RewardAnimalSystem.h"
#include "progression/rewards/RewardFactory.h"
#include "progression/skins/SkinSystem.h"
#include "progression/swat/SWATMissionsSystem.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/TutorialSystem.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "services/ads/AdSystem.h"
#include "services/ads/InterRepeatSystem.h"
#include "services/boosts/BoostSystem.h"
#include "services/boosts/OffersFactory.h"
#include "services/connection/ConnectionSystem.h"
#include "services/connection/RemoteConfigConnectionSystem.h"
#include "units/UnitFactory.h"
#include "units/buses/BusSystem.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "units/dispatch/AIWardenControlSystem.h"
#include "units/dogs/DogFactory.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerInputSystem.h"
#include "world/player/PlayerView.h"
#include "world/points/PointsFactory.h"

namespace sh {

SH_COMPONENT(GameInstaller);

void GameInstaller::Describe(Fields& fields) {
    SH_FIELDS(fields, _sceneData);
    fields.Require({"sceneData"});
}

void GameInstaller::Construct() {
    GetContainer().BindInstance(*_sceneData);
    BindSystems();
    BindFactories();
    BindPools();
}

// Binds a component that already sits in the scene, instead of letting the container make one.
// Inactive children count too, because the scene is activated only later, in Initialize. If there
// is no such child, nothing is bound and no error is raised here.
template <class T>
void GameInstaller::BindChild() {
    if (const Ref<T> child = GetNode().GetComponentInChildren<T>(Inactive::Include))
        GetContainer().BindInstanceWithInterfaces(*child);
}

// What is bound with its interfaces is ticked in this order.
void GameInstaller::BindSystems() {
    Container& container = GetContainer();
    // A plain Bind keeps a service out of the lists that Initialize collects by interface. One
    // that is to be ticked or told of a pause must be bound with its interfaces, at the place
    // where its turn should come.
    container.Bind<AppEventProvider>();
    container.Bind<LoadingSystem>();
    container.BindWithInterfaces<GameSystem>();
    container.Bind<LevelSystem>();
    container.Bind<SaveSystem>();
    container.Bind<AdSystem>();
    container.Bind<TutorialSystem>();
    container.Bind<AIPoliceSystem>();
    container.Bind<UpgradePlayerSystem>();
    container.Bind<UpgradePointSystem>();
    container.Bind<SWATMissionsSystem>();
    container.Bind<InterRepeatSystem>();
    container.Bind<AIWardenControlSystem>();
    container.Bind<TaskSystem>();
    container.Bind<RankSystem>();
    container.Bind<SkinSystem>();
    container.Bind<RewardAnimalSystem>();
    container.Bind<BonusSystem>();
    container.Bind<RemoteConfigConnectionSystem>();
    // The camera belongs to the scene, so the existing object is bound. It takes its turn before
    // the systems listed below it.
    container.BindInstanceWithInterfaces(*_sceneData->Camera());
    container.BindWithInterfaces<CheatsSystem>();
    container.BindWithInterfaces<BoostSystem>();
    container.BindWithInterfaces<ObjectLevelSearchSystem>();
    container.BindWithInterfaces<BusSystem>();
    container.BindWithInterfaces<OfferSystem>();
    container.BindWithInterfaces<PrisonerCapacityControlSystem>();
    container.BindWithInterfaces<ItemCapacityControlSystem>();
    container.BindWithInterfaces<WorkerControlSystem>();
    container.BindWithInterfaces<VehicleControlSystem>();
    container.BindWithInterfaces<RewardOfferUISystem>();
    container.BindWithInterfaces<BoogeymanControlSystem>();
    BindChild<ConnectionSystem>();
    BindChild<PlayerArrow>();
    BindChild<TargetArrow>();
    container.BindWithInterfaces<WindowsSystem>();
    container.Bind<EndLevelSystem>();
    container.BindWithInterfaces<PlayerInputSystem>();
    BindChild<PlayerView>();
    BindChild<MaxText>();
}

// Runs after BindSystems, so the factories that are ticked come after the systems.
void GameInstaller::BindFactories() {
    Container& container = GetContainer();
    container.BindWithInterfaces<GameProgressFactory>();
    container.BindWithInterfaces<GameParamFactory>();
    container.Bind<UIFactory>();
    container.BindWithInterfaces<PointsFactory>();
    container.BindWithInterfaces<FxFactory>();
    container.BindWithInterfaces<CollectableItemsFactory>();
    container.BindWithInterfaces<UnitFactory>();
    container.BindWithInterfaces<OffersFactory>();
    container.BindWithInterfaces<RewardFactory>();
    container.BindWithInterfaces<DogFactory>();
}

void GameInstaller::Initialize() {
    Container& container = GetContainer();
    // First to subscribe, so that the others find a new level's points registered.
    container.Construct(container.Resolve<PointsFactory>());
    // Constructs the remaining services while the scene is still inactive, so its components find
    // them ready when they wake in the next step.
    container.ConstructAll();
    SetActive(true);

    // Loading starts only when services and components are in place, so that those which subscribe
    // while being constructed do not miss what it sets off.
    container.Resolve<LoadingSystem>().Loading();
    // Both lists are collected once, so a service bound after this point would be neither ticked
    // nor told of a pause. The pointers own nothing; the objects belong to the container or the
    // scene.
    _tickList = container.ResolveAll<ITickableSystem>();
    _pausedSystems = container.ResolveAll<IPauseSystem>();
}

void GameInstaller::Tick() {
    // In a pause the tweens and systems stand still. Only InvokeSystem is called, with a delta
    // that the time scale does not touch, so a scale of 0 would not hold it up.
    if (_game->GamePaused()) {
        InvokeSystem::ForceTick(_time->UnscaledDelta());
        return;
    }
    // Without a level, whose loss is logged, the world's services would only fail in every frame.
    if (!_levels->CurrentLevel())
        return;
    const float delta = _time->Delta();
    // Tweens go first, so the systems read the values of this frame and not of the last one.
    _tweens->AdvanceManual(delta);
    for (ITickableSystem* system : _tickList)
        Guarded([&] { system->Tick(delta); });
    // Comes last, so invoked callbacks see the state in which the systems left this frame.
    InvokeSystem::Tick(delta);
}

void GameInstaller::OnApplicationPause(bool pauseStatus) {
    // Unlike Tick, this does not depend on the game's own pause or on a level being there. Before
    // Initialize the list is empty and nothing happens.
    for (IPauseSystem* system : _pausedSystems)
        system->OnApplicationPause(pauseStatus);
}

} // namespace sh
