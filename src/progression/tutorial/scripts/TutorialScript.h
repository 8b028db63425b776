#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/enums/GameFlag.h"
#include "core/enums/GameParamType.h"
#include "core/enums/TutorialTarget.h"
#include "progression/tutorial/CustomTutorialTarget.h"
#include "progression/tutorial/StepEnd.h"

namespace sh {

class AIPoliceSystem;
class BaseButton;
class CollectableItemsFactory;
class GameCamera;
class GameFlags;
class GameSystem;
class PlayerArrow;
class PlayerInputSystem;
class PlayerView;
class PointsFactory;
class RectTransform;
class TargetArrow;
class TutorialSystem;
class UnitFactory;
class UpgradeItemUI;
class UpgradePointWindow;
class UpgradePoliceWindow;
class UpgradeRow;
class WindowsSystem;

/// A stretch of the tutorial, with a method for each of its actions. A step changes the scene as it starts and
/// returns what it waits for; this base holds what the steps share: the tip, the arrows and the finger, the markers,
/// the save flags and the upgrade windows' rows.
class TutorialScript : public Service {
public:
    virtual void Register(StepTable& table) = 0;

protected:
    template <class Script>
    void Add(StepTable& table, TutorialStepAction action, StepEnd (Script::*step)()) {
        table[action] = [this, step](const TutorialConfig&) { return (static_cast<Script*>(this)->*step)(); };
    }

    template <class Script>
    void Add(StepTable& table, TutorialStepAction action, StepEnd (Script::*step)(const TutorialConfig&)) {
        table[action] = [this, step](const TutorialConfig& row) { return (static_cast<Script*>(this)->*step)(row); };
    }

    TutorialSystem& Tutorial() const { return *_tutorial; }

    /// The tip window with the row's text.
    void Tip(const TutorialConfig& row);
    void CloseTip();
    void HideArrows();
    void HidePlayerArrow();
    void HideTargetArrow();
    void ClearArrows();
    void HideFinger();
    void PointFinger(Ref<BaseButton> button);
    void PointFinger(RectTransform& element);
    /// Both arrows on the marker with its offset; with `playerArrowZero`, the player arrow with none.
    void ArrowsOn(CustomTutorialTarget& marker, bool playerArrowZero = false);
    void ArrowsOn(Node& target, Vec3 targetOffset, Vec3 playerOffset);

    Ref<CustomTutorialTarget> Marker(TutorialTarget target) const;
    Ref<CustomTutorialTarget> ActiveMarker(TutorialTarget target) const;
    /// Of the first marker of that target; nothing when there is none.
    void Activate(TutorialTarget target, bool active);
    /// The T that holds the marker: on its object, or on the nearest one above.
    template <class T>
    static Ref<T> Holder(const Ref<CustomTutorialTarget>& marker) {
        return marker ? marker->GetNode().GetComponentInParent<T>() : nullptr;
    }

    /// Applies the bundle of that save flag when it is already set as the step starts. Answers whether it was.
    bool Bundle(GameFlag saveStep);
    void SetFlags(std::initializer_list<GameFlag> flags);
    void RemoveFlags(std::initializer_list<GameFlag> flags);
    /// A desk's delayed show, 5 s after a restart and 1 s otherwise, with the staff window's row of the cashier shown
    /// at once; none for a cashier already hired.
    void ShowDeskAroundCashierRow(bool isResumed, bool isHired, int cashierRow, std::function<void()> show);
    /// Tops the soft currency up to exactly `price` when the player has less.
    void TopUpTo(int price);
    /// Items of that kind in the player's hands.
    int Carried(GameParamType item) const;
    /// The first of that staff is hired.
    bool IsHired(GameParamType staff) const;

    /// Empty when it is not registered: then every window action of a step is skipped.
    Ref<UpgradePoliceWindow> StaffWindow() const;
    Ref<UpgradePointWindow> PointWindow() const;
    /// Item `index` of a window's list, when there is one.
    template <class Row>
    static void Item(const std::vector<Ref<Row>>& rows, size_t index, const std::function<void(UpgradeRow&)>& change) {
        if (index < rows.size())
            change(*rows[index]);
    }
    /// Every item from `first` to the end of the list.
    template <class Row>
    static void ItemsFrom(const std::vector<Ref<Row>>& rows, size_t first,
                          const std::function<void(UpgradeRow&)>& change) {
        for (size_t i = first; i < rows.size(); ++i)
            change(*rows[i]);
    }

    // What a step does to one item of a window's list.
    static void Shown(UpgradeRow& item);
    static void Hidden(UpgradeRow& item);
    static void ShownNotInteractable(UpgradeRow& item);
    static void Interactable(UpgradeRow& item);
    static void NotInteractable(UpgradeRow& item);
    static void Faded(UpgradeRow& item);
    static void NotFaded(UpgradeRow& item);
    /// Of a room's rows, item 0 (its cashier) shown and not interactable, items 1.. hidden.
    static void OnlyCashierRow(const std::vector<Ref<UpgradeItemUI>>& rows);
    /// Item 0 hidden and items 1.. shown again.
    static void AllButCashierRow(const std::vector<Ref<UpgradeItemUI>>& rows);

    Inject<GameFlags> _flags{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<PlayerInputSystem> _playerInput{this};
    Inject<PlayerView> _player{this};
    Inject<PointsFactory> _points{this};
    Inject<UnitFactory> _units{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<WindowsSystem> _windows{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<PlayerArrow> _playerArrow{this};

private:
    Inject<TutorialSystem> _tutorial{this};
    Inject<CollectableItemsFactory> _items{this};
};

} // namespace sh
