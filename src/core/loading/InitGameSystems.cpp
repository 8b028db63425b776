/*
 * Initialises the game's systems one after another in a single call and then reports the step as
 * finished. LoadingSystem adds this step to the cold start only, so a change of level does not run
 * these calls again. The first read of the save and the setup of the windows are later steps, so
 * no Init here can count on either.
 */
#include "core/loading/InitGameSystems.h"

#include "core/save/SaveSystem.h"
#include "core/state/GameSystem.h"
#include "core/widgets/UIFactory.h"
#include "progression/offers/BoogeymanControlSystem.h"
#include "progression/offers/CapacityControlSystem.h"
#include "progression/offers/OfferSystem.h"
#include "progression/offers/RewardOfferUISystem.h"
#include "progression/offers/VehicleControlSystem.h"
#include "progression/offers/WorkerControlSystem.h"
#include "progression/ranks/RankSystem.h"
#include "progression/rewards/RewardAnimalSystem.h"
#include "progression/skins/SkinSystem.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/TutorialSystem.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "services/ads/AdSystem.h"
#include "services/boosts/OffersFactory.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"

namespace sh {

// Nothing here catches an exception: one thrown by an Init skips the calls after it and End as
// well, and the sequence does not move on.
void InitGameSystems::Start() {
    Get<GameSystem>().Init();
    Get<AIPoliceSystem>().Init();
    Get<SaveSystem>().Init();
    Get<CollectableItemsFactory>().Init();
    Get<OffersFactory>().Init();
    Get<TutorialSystem>().Init();
    Get<UIFactory>().Init();
    Get<PlayerView>().Init();
    Get<UpgradePlayerSystem>().Init();
    Get<UpgradePointSystem>().Init();
    Get<TaskSystem>().Init();
    Get<RankSystem>().Init();
    Get<SkinSystem>().Init();
    Get<RewardAnimalSystem>().Init();
    Get<OfferSystem>().Init();
    Get<RewardOfferUISystem>().Init();
    Get<PrisonerCapacityControlSystem>().Init();
    Get<ItemCapacityControlSystem>().Init();
    Get<WorkerControlSystem>().Init();
    Get<VehicleControlSystem>().Init();
    Get<BoogeymanControlSystem>().Init();
    Get<AdSystem>().Init();
    // Raised while Start is still running, which works because LoadingSystem subscribes to OnEnd
    // before it calls Start.
    End();
}

} // namespace sh
