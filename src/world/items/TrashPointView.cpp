/*
 * Empties the player's load into the trash when he steps on the point, and runs the short tutorial
 * that shows him where it is. MoveCameraToTrash starts the tutorial by setting a flag and showing
 * the arrows and canvas. The next entry by the player ends it and hides them. The two game flags
 * carry that state between the calls.
 */
#include "world/items/TrashPointView.h"

#include "core/SceneData.h"
#include "core/camera/GameCamera.h"
#include "core/guidance/PlayerArrow.h"
#include "core/guidance/TargetArrow.h"
#include "core/state/GameFlags.h"
#include "core/widgets/MaxText.h"
#include "progression/tutorial/TutorialArrow.h"
#include "world/items/CollectableItem.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"

namespace sh {

namespace {

constexpr float ARROW_HEIGHT = 0.5f;
constexpr float LOOK_TIME = 0.5f;

} // namespace

SH_COMPONENT(TrashPointView);

void TrashPointView::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _inputPoint, _cameraLookPoint, _canvas);
    fields.Require({"inputPoint", "cameraLookPoint", "canvas"});
}

void TrashPointView::SetConfig(const BasePointConfig& /*config*/) {
    _inputPoint->SetActive(true);
    _inputPoint->TriggerEnterAction.Add(this, &TrashPointView::OnInputEnter);
}

void TrashPointView::OnInputEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    // Takes money and resources alike, from a list of its own, so changing parents does not
    // disturb the loop. Items already in flight are skipped by MoveItem; the others are removed
    // when they land.
    for (const Ref<CollectableItem>& item : _items->GetParentItems(*_playerView))
        _items->MoveItem(ItemBehaviorType::LocalMove, *item, *this, true);
    _maxText->Hide();
    // Needs the started flag and not the complete one, so entries before the tutorial or after it
    // leave the arrows alone. Arriving without items completes it too.
    if (_flags->Has(GameFlag::TrashTutorStarted) && !_flags->Has(GameFlag::TrashTutorComplete))
        TrashTutorComplete();
}

void TrashPointView::MoveCameraToTrash() {
    _canvas->Activate();
    // Without this flag, OnInputEnter would not end the tutorial.
    _flags->Set(GameFlag::TrashTutorStarted);
    _playerArrow->Show(GetNode(), Vec3(0));
    _targetArrow->Show(GetNode(), UP * ARROW_HEIGHT);
    _gameCamera->TutorialMoveTo(*_cameraLookPoint, LOOK_TIME, false, false);
}

void TrashPointView::TrashTutorComplete() {
    // Keeps later entries from running this again.
    _flags->Set(GameFlag::TrashTutorComplete);
    _canvas->Deactivate();
    _targetArrow->Hide(true);
    _playerArrow->Hide(true);
    _sceneData->Arrow()->Hide();
}

} // namespace sh
