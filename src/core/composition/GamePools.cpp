/*
 * Binds an object pool for each type the scene reuses. BindPools lists the types with their
 * starting sizes and group names, and BindPool looks up the prefab of a type and binds the pool
 * under that type. Both belong to GameInstaller, whose Construct calls BindPools after the systems
 * and factories.
 */
#include <fmt/core.h>

#include "core/composition/GameInstaller.h"
#include "core/config/Prefabs.h"
#include "engine/scene/Pool.h"

namespace sh {

// Declarations are enough, since the types serve here only as template arguments.
class AICashier;
class AIDog;
class AIDogSecurity;
class AIDogWalker;
class AIPolicemanAssistant;
class AIPolicemanClerk;
class AIPolicemanRoom4;
class AIPolicemanSecurity;
class AIPolicemanWarden;
class AIUnit;
class Bubble;
class BubbleView;
class CollectableItem;
class ConfettiFx;
class MainWindowOffer;
class MessageUI;
class MoneyAdd;
class PrisonerBus;
class ProgressBarView;
class ResourceBubbleUI;
class RewardAnimal;
class RewardCase;
class RewardOfferUI;
class SoftFx;
class TaskItemUI;
class TeleportFx;
class VIPMark;

template <class T>
void GameInstaller::BindPool(int initialSize, const char* group) {
    // Prefabs must already be bound and initialized, which ProjectInstaller does for the whole
    // application.
    const Prefab* prefab = GetContainer().Resolve<Prefabs>().GetPrefab<T>();
    // A missing prefab ends the installation at once and names the type, instead of showing up at
    // the first spawn in the middle of play.
    if (!prefab)
        throw DataError(fmt::format("expected a prefab with {} on its root", TypeName<T>()));
    GetContainer().Bind<PoolOf<T>>(prefab->Name, initialSize, group);
}

void GameInstaller::BindPools() {
    // A new pooled type needs a declaration above, a line here and a prefab with the component on
    // its root. The group name need not match the type, as with AIUnit in "Units".
    BindPool<CollectableItem>(25, "CollectableItems");
    BindPool<ConfettiFx>(10, "ConfettiFx");
    BindPool<TeleportFx>(10, "TeleportFx");
    BindPool<SoftFx>(60, "SoftFx");
    BindPool<MessageUI>(30, "Messages");
    BindPool<ResourceBubbleUI>(40, "ResourceBubbles");
    BindPool<BubbleView>(40, "BubbleViews");
    BindPool<Bubble>(40, "Bubbles");
    BindPool<VIPMark>(20, "VIPMarks");
    BindPool<ProgressBarView>(40, "ProgressBars");
    BindPool<AIUnit>(25, "Units");
    BindPool<AIPolicemanSecurity>(5, "AIPolicemanSecurity");
    BindPool<AIPolicemanClerk>(5, "AIPolicemanClerk");
    BindPool<AIPolicemanRoom4>(5, "AIPolicemanRoom4");
    BindPool<AIPolicemanAssistant>(5, "AIPolicemanAssistant");
    BindPool<AICashier>(4, "AICashier");
    BindPool<AIPolicemanWarden>(5, "AIPolicemanWarden");
    BindPool<AIDogWalker>(10, "AIDogWalkers");
    BindPool<AIDogSecurity>(10, "AIDogSecurities");
    BindPool<AIDog>(10, "AIDogs");
    BindPool<MainWindowOffer>(5, "MainWindowOffers");
    BindPool<RewardCase>(5, "RewardCases");
    BindPool<RewardAnimal>(3, "RewardAnimals");
    BindPool<MoneyAdd>(1, "MoneyAdd");
    BindPool<TaskItemUI>(5, "TaskItemsUI");
    BindPool<PrisonerBus>(5, "Buses");
    BindPool<RewardOfferUI>(7, "RewardOfferUI");
}

} // namespace sh
