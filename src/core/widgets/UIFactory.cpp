/*
 * Lends pooled widgets and keeps a list, for each kind, of those that are out, so that one can go
 * back alone or the whole kind at once. A spawn call takes a widget from its pool, sets it up and
 * either returns a handle for the caller to give back, or listens for OnFinished so that messages
 * and flying icons go back by themselves. Texts and the keep-playing panel share one pop-up, made
 * on first use. Init has to run first, as it finds the badges and ties LevelDestroy to the level
 * system.
 */
#include "core/widgets/UIFactory.h"

#include "core/SceneData.h"
#include "core/level/LevelSystem.h"
#include "core/tools/NearZero.h"
#include "core/widgets/Bubble.h"
#include "core/widgets/BubbleView.h"
#include "core/widgets/MessageUI.h"
#include "core/widgets/MoneyAdd.h"
#include "core/widgets/ProgressBarView.h"
#include "core/widgets/ResourceBubbleSetup.h"
#include "core/widgets/ResourceBubbleUI.h"
#include "core/widgets/VIPMark.h"
#include "core/windows/BaseGamePlayElement.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Lists.h"
#include "engine/platform/Input.h"

namespace sh {

namespace {

// Each icon of a burst starts this much later than the one before it, so that they do not fly as
// one: the third gets a delay of 0.02.
constexpr float ICON_INTERVAL = 0.01f;

// None tells SpawnResourceBubble that the parameter has no counter to fly to.
GamePlayElement CounterOf(GameParamType type) {
    switch (type) {
    case GameParamType::Soft:
        return GamePlayElement::Soft;
    case GameParamType::Hard:
        return GamePlayElement::Hard;
    case GameParamType::Exp:
        return GamePlayElement::Exp;
    default:
        return GamePlayElement::None;
    }
}

// One icon stands for Conversion units, with the fraction cut off, at least one icon and at most
// Max. With a Conversion of 10 and a Max of 8, an amount of 35 gives 3 icons, 4 gives 1 and 500
// gives 8. The limits are applied while the value is still a float, because casting one that does
// not fit an int is undefined.
int IconCount(const ResourceBubbleSetup& setup, float amount) {
    const float icons = std::max(amount / static_cast<float>(setup.Conversion), 1.0f);
    return static_cast<int>(std::min(icons, static_cast<float>(setup.Max)));
}

} // namespace

// The widget is listed before the caller sees it, so TakeAllBack finds it even if the caller drops
// its handle.
template <class T>
T& UIFactory::Loans<T>::Lend() {
    return *_lent.emplace_back(&_pool->Spawn());
}

template <class T>
void UIFactory::Loans<T>::TakeBack(Ref<T> widget) {
    // Only what is still lent goes back: a stale second give-back would otherwise take the widget from whoever it has
    // been lent to since.
    if (widget && RemoveFirst(_lent, widget))
        _pool->Despawn(*widget);
}

template <class T>
void UIFactory::Loans<T>::TakeAllBack() {
    // The list is emptied before the first widget goes back. The loop walks its own copy, so it
    // stays valid should a despawn lead to a call of TakeBack, which then finds nothing to return.
    for (const Ref<T>& widget : std::exchange(_lent, {}))
        if (widget)
            _pool->Despawn(*widget);
}

// Reset comes before the move to the canvas and Init after it. A VIPMark, for one, is hidden by
// Reset and shown again by Init, so it does not appear at its old place in between.
template <class T>
T& UIFactory::SpawnOnWorldCanvas(Loans<T>& loans) {
    T& widget = loans.Lend();
    widget.Reset();
    widget.GetNode().SetParent(*_sceneData->GetWorldSpaceCanvas());
    // A reused widget would otherwise keep the turn that its last owner gave it, such as a bar laid flat.
    widget.GetNode().SetLocalRotation(NO_ROTATION);
    widget.Init();
    return widget;
}

void UIFactory::Init() {
    _badges = _sceneData->UI()->GetComponentsInChildren<BadgeNotification>();
    for (const Ref<BadgeNotification>& badge : _badges)
        GetContainer().BindInstance(*badge);
    // None redraws the whole list, which gives the badges their first look.
    UpdateBadges(BadgeNotificationType::None);
    _levelSystem->OnDestroyLevel.Add(this, &UIFactory::LevelDestroy);
}

// For a given type the first badge that matches is redrawn, and a type without a badge does
// nothing.
void UIFactory::UpdateBadges(BadgeNotificationType type) {
    if (type == BadgeNotificationType::None) {
        for (const Ref<BadgeNotification>& badge : _badges)
            badge->Redraw();
    } else if (const auto badge = FirstOf(_badges, [type](const auto& other) { return other->Type() == type; })) {
        badge->Redraw();
    }
}

// In the world

Ref<Bubble> UIFactory::SpawnBubble() {
    return &SpawnOnWorldCanvas(_bubbles);
}

void UIFactory::RemoveBubble(Ref<Bubble> bubble) {
    _bubbles.TakeBack(bubble);
}

// Does not go through SpawnOnWorldCanvas, because this Reset takes the canvas and the position
// itself.
Ref<ProgressBarView> UIFactory::SpawnProgressBar(Vec3 position, GameProgress& progress, bool updatable) {
    ProgressBarView& bar = _progressBars.Lend();
    bar.Reset(*_sceneData->GetWorldSpaceCanvas(), position, progress, updatable);
    return &bar;
}

// RemoveProgress has to run before the bar goes back, here as in ClearProgressBars. Another way of
// returning bars would need the same step.
void UIFactory::RemoveProgressBar(Ref<ProgressBarView> bar) {
    if (bar)
        bar->RemoveProgress();
    _progressBars.TakeBack(bar);
}

Ref<BubbleView> UIFactory::SpawnBubbleView(Vec3 position) {
    BubbleView& view = _bubbleViews.Lend();
    view.Reset(position);
    view.Init();
    return &view;
}

void UIFactory::RemoveOrderUI(Ref<BubbleView> bubbleView) {
    _bubbleViews.TakeBack(bubbleView);
}

Ref<VIPMark> UIFactory::SpawnVIPMark() {
    return &SpawnOnWorldCanvas(_vipMarks);
}

void UIFactory::RemoveVIPMark(Ref<VIPMark> mark) {
    _vipMarks.TakeBack(mark);
}

// On the screen

void UIFactory::SpawnMessage(std::string_view text) {
    MessageUI& message = _messages.Lend();
    message.SetConfig(*_sceneData->UI(), text);
    // The caller gets no handle: the message comes back through this event.
    message.OnFinished.Add(this, &UIFactory::RemoveMessage);
}

void UIFactory::RemoveMessage(MessageUI& message) {
    // Unsubscribes, since SpawnMessage subscribes again on whichever widget the pool hands out.
    message.OnFinished.Remove(this, &UIFactory::RemoveMessage);
    _messages.TakeBack(&message);
}

// Shows nothing if the parameter has no counter, the count is zero, no setup row matches, or the
// counter is missing or sits at about zero.
void UIFactory::SpawnResourceBubble(GameParamType gameParam, float count, Vec2 pos) {
    const GamePlayElement element = CounterOf(gameParam);
    if (element == GamePlayElement::None || count == 0)
        return;
    const auto* setup =
        FindIf(_sceneData->ResourceBubbleSetups(), [element](const auto& row) { return row.Type == element; });
    const Ref<BaseGamePlayElement> counter = _windows->GetGamePlayElement(element);
    if (!setup || !counter || IsNearZero(counter->Position()))
        return;

    // Zero means "not given", so a burst cannot be asked for at the origin itself.
    const Vec2 start = IsNearZero(pos) ? _input->PointerPosition() : pos;
    float delay = 0;
    // Three icons get the delays 0, 0.01 and 0.02. They share the start and the icon, and differ
    // in nothing else that is set here.
    for (int i = 0; i < IconCount(*setup, count); ++i, delay += ICON_INTERVAL) {
        ResourceBubbleUI& icon = _resourceBubbles.Lend();
        icon.SetConfig(*_sceneData->ResourceBubbleSpawnTransform(), start, counter->Position(), setup->Icon, delay);
        icon.OnFinished.Add(this, &UIFactory::RemoveResourceBubble);
    }
}

void UIFactory::RemoveResourceBubble(ResourceBubbleUI& bubble) {
    bubble.OnFinished.Remove(this, &UIFactory::RemoveResourceBubble);
    _resourceBubbles.TakeBack(&bubble);
}

// The shared pop-up

Ref<MoneyAdd> UIFactory::SpawnMoneyAdd() {
    return &SpawnOnWorldCanvas(_moneyAdd);
}

// The pop-up is spawned like any other MoneyAdd and so is on the lent list too. As there is just
// one, a new text or panel takes over whatever it was showing.
MoneyAdd& UIFactory::SharedPopUp() {
    if (!_mainMoneyTextShow)
        _mainMoneyTextShow = SpawnMoneyAdd();
    return *_mainMoneyTextShow;
}

void UIFactory::ShowMoneyText(std::string_view text, Vec3 pos) {
    SharedPopUp().ShowMoneyCount(text);
    SharedPopUp().UpdatePosition(pos);
}

void UIFactory::ShowAnyText(std::string_view text, Vec3 pos) {
    SharedPopUp().ShowAnyText(text);
    SharedPopUp().UpdatePosition(pos);
}

// The action travels by reference down to OpenPanel, so the caller's own object is the one to call
// afterwards. This overload and the next differ only in how the need is given, as a level or as a
// text.
void UIFactory::OpenKeepPlayingPanel(Vec3 pos, int needLevel, Action& action) {
    SharedPopUp().SetNeedLevel(needLevel);
    SharedPopUp().OpenPanel(action);
    SharedPopUp().UpdatePosition(pos);
}

void UIFactory::OpenKeepPlayingPanel(Vec3 pos, std::string_view text, Action& action) {
    SharedPopUp().SetNeedLevel(text);
    SharedPopUp().OpenPanel(action);
    SharedPopUp().UpdatePosition(pos);
}

// The end of a level

void UIFactory::LevelDestroy() {
    ClearMessages();
    ClearResourceBubbles();
    ClearBubbles();
    ClearProgressBars();
    ClearBubbleViews();
    ClearVIPMarks();
}

void UIFactory::ClearMessages() {
    _messages.TakeAllBack();
}

void UIFactory::ClearResourceBubbles() {
    _resourceBubbles.TakeAllBack();
}

void UIFactory::ClearBubbles() {
    _bubbles.TakeAllBack();
}

void UIFactory::ClearProgressBars() {
    // Must come before TakeAllBack, which empties the list that this loop walks.
    for (const Ref<ProgressBarView>& bar : _progressBars.Lent())
        bar->RemoveProgress();
    _progressBars.TakeAllBack();
}

void UIFactory::ClearBubbleViews() {
    _bubbleViews.TakeAllBack();
}

void UIFactory::ClearVIPMarks() {
    _vipMarks.TakeAllBack();
}

void UIFactory::ClearMoneyAdds() {
    _moneyAdd.TakeAllBack();
    // The shared pop-up is back in its pool: kept here, the next text would be shown on it there.
    _mainMoneyTextShow = nullptr;
}

} // namespace sh
