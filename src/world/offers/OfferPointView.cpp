/*
 * Runs a pad that opens the reward offer window when the player steps on it. SetConfig hooks up
 * the pad and the offer events, then hides the whole point if its game flag is not set yet;
 * FlagChange brings it back once that flag arrives. Apart from that, the body alone is hidden
 * while a matching offer runs and shown again when it ends. Disable ends all of this by dropping
 * the offer and flag subscriptions.
 */
#include "world/offers/OfferPointView.h"

#include "core/balance/BalanceConfig.h"
#include "core/state/GameFlags.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "progression/offers/OfferSystem.h"
#include "progression/offers/RewardOfferUISystem.h"
#include "ui/rewards/RewardOfferWindow.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"

namespace sh {

namespace {

constexpr float BOB_HEIGHT = 0.02f;
constexpr float BOB_TIME = 1;
constexpr float BOB_DELAY = 2;

// Timed offers are the ones that follow the repeatable offer and cooldown events of the offer
// system.
bool IsTimed(RewardType type) {
    return type == RewardType::Vehicle || type == RewardType::Boogeyman;
}

bool Bobs(RewardType type) {
    return type == RewardType::PrisonerCapacity || type == RewardType::ItemCapacity || type == RewardType::Vehicle;
}

// The flag that a worker offer waits for, by room. A room without a case gives no flag, and its
// pad is then open from the start.
std::optional<GameFlag> WorkerGate(PartTarget room) {
    switch (room) {
    case PartTarget::Room1:
        return GameFlag::Room2Opened;
    case PartTarget::Room2:
        return GameFlag::TutorialSaveStep14;
    case PartTarget::Room3:
        return GameFlag::DogRoomTutorialFinished;
    case PartTarget::Room4:
        return GameFlag::Room3TutorialFinished;
    default:
        return std::nullopt;
    }
}

} // namespace

SH_COMPONENT(OfferPointView);

void OfferPointView::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _rewardType, _roomType, _isExpand, _interactiveView, _body, _model);
    fields.Require({"interactiveView", "body"});
}

void OfferPointView::SetConfig(const BasePointConfig& config) {
    BasePointView::SetConfig(config);
    _config = &config;
    _interactiveView->TriggerEnterAction.Add(this, &OfferPointView::OnInteractiveTriggerEnter);
    _interactiveView->TriggerExitAction.Add(this, &OfferPointView::OnInteractiveTriggerExit);
    // Comes before the gate check, so a pad that is still closed already follows the start and end
    // of its offer.
    Subscribe();
    // The model is optional; without one there is nothing to animate.
    if (_model && Bobs(_rewardType))
        StartBobbing();
    SetEnableAfterLoad();
}

void OfferPointView::Subscribe() {
    if (IsTimed(_rewardType)) {
        _offerSystem->OnStartRepeatableOffer.Add(this, &OfferPointView::OnStartRepeatableOffer);
        _offerSystem->OnEndCoolDownOffer.Add(this, &OfferPointView::OnEndOffer);
    }
    // Timed offers listen to both systems, worker offers only to this one. The remaining types
    // subscribe to neither, so no offer event touches their body.
    if (IsTimed(_rewardType) || IsWorkerOffer(_rewardType)) {
        _offerUiSystem->OnStartUiOffer.Add(this, &OfferPointView::OnStartUiOffer);
        _offerUiSystem->OnEndUiOffer.Add(this, &OfferPointView::OnEndUiOffer);
    }
}

// Removes by owner, so it also fits types that Subscribe skipped in part or in full.
void OfferPointView::UnSubscribe() {
    _offerSystem->OnStartRepeatableOffer.RemoveAll(this);
    _offerSystem->OnEndCoolDownOffer.RemoveAll(this);
    _offerUiSystem->OnStartUiOffer.RemoveAll(this);
    _offerUiSystem->OnEndUiOffer.RemoveAll(this);
}

void OfferPointView::Disable() {
    // The bobbing loops forever, so it has to be stopped by hand.
    _moveTween.Kill();
    SetActive(false);
    UnSubscribe();
    // A pad still waiting for its flag would otherwise be switched on again by FlagChange.
    _flags->FlagChange.RemoveAll(this);
}

void OfferPointView::StartBobbing() {
    // The target is taken from the current height: a model at local y 0.5 moves to 0.52 in one
    // second and then back, over and over.
    _moveTween = tween::LocalMoveY(*_model, _model->LocalPosition().y + BOB_HEIGHT, BOB_TIME)
                     .SetDelay(BOB_DELAY)
                     .SetEase(Ease::Linear)
                     .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
}

// The flag that must be set before the pad may appear, or nothing when the pad has no gate.
// FlagChange asks IsOpenedBy instead, so a new gate needs an entry in both.
std::optional<GameFlag> OfferPointView::GatingFlag() const {
    if (IsWorkerOffer(_rewardType))
        return WorkerGate(_roomType);
    if (_rewardType == RewardType::ItemCapacity)
        return GameFlag::TutorialSaveStep14;
    if (_rewardType == RewardType::PrisonerCapacity || IsTimed(_rewardType))
        return GameFlag::Room2Opened;
    return std::nullopt;
}

void OfferPointView::SetEnableAfterLoad() {
    const std::optional<GameFlag> flag = GatingFlag();
    // Without a gate, or with its flag already set, the pad keeps its current active state and no
    // flag listener is added.
    if (!flag || _flags->Has(*flag))
        return;
    SetActive(false);
    _flags->FlagChange.Add(this, &OfferPointView::FlagChange);
}

// The reverse question to GatingFlag: does this flag open this pad? For example, Room2Opened opens
// a Vehicle pad in any room, but a Worker pad only in Room1.
bool OfferPointView::IsOpenedBy(GameFlag flag) const {
    const auto isWorker = [&](RewardType type, PartTarget room) { return _rewardType == type && _roomType == room; };
    switch (flag) {
    case GameFlag::TutorialSaveStep14:
        return _rewardType == RewardType::ItemCapacity || isWorker(RewardType::Worker2, PartTarget::Room2);
    case GameFlag::Room2Opened:
        return _rewardType == RewardType::PrisonerCapacity || IsTimed(_rewardType) ||
               isWorker(RewardType::Worker, PartTarget::Room1);
    case GameFlag::Room3TutorialFinished:
        // The two tutorial flags test the room alone. That is enough because only a pad that was
        // closed by its gate listens here.
        return _roomType == PartTarget::Room4;
    case GameFlag::DogRoomTutorialFinished:
        return _roomType == PartTarget::Room3;
    default:
        return false;
    }
}

void OfferPointView::FlagChange(GameFlag flag, bool /*value*/) {
    if (!IsOpenedBy(flag))
        return;
    // One opening is enough. After this, later flag changes no longer reach the pad.
    _flags->FlagChange.Remove(this, &OfferPointView::FlagChange);
    SetActive(true);
}

void OfferPointView::OnInteractiveTriggerEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    OnOpenWindow();
    // Set even when no window was found, and cleared by the exit handler.
    _playerView->SetIsPlayerEnterFlag(true);
}

void OfferPointView::OnInteractiveTriggerExit(Collider& other) {
    if (IsPlayer(other))
        _playerView->SetIsPlayerEnterFlag(false);
}

void OfferPointView::OnOpenWindow() {
    const auto window = _windows->GetWindow<RewardOfferWindow>();
    if (!window) {
        Log::Error("{} has no {} to open", GetNode().Path(), TypeName<RewardOfferWindow>());
        return;
    }
    // An offer with a config passes the config itself; the others pass just their reward type.
    // Expansion and room go along in both cases.
    if (const RewardOfferConfig* config = _offerSystem->TryGetConfig(_rewardType))
        window->Open({config, _isExpand, _roomType});
    else
        window->Open({_rewardType, _isExpand, _roomType});
}

void OfferPointView::ShowBody(RewardType type) {
    if (type == _rewardType)
        _body->Activate();
}

void OfferPointView::HideBody(RewardType type) {
    if (type == _rewardType)
        _body->Deactivate();
}

void OfferPointView::OnStartUiOffer(RewardType type, PartTarget room) {
    // The same type can be on offer in several rooms, so the room is compared here and the type in
    // HideBody.
    if (room == _roomType)
        HideBody(type);
}

void OfferPointView::OnEndUiOffer(RewardType type, PartTarget room) {
    if (room == _roomType)
        ShowBody(type);
}

} // namespace sh
