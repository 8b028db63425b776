#pragma once

#include <vector>

#include "core/enums/GameParamType.h"
#include "core/widgets/BadgeNotification.h"
#include "engine/scene/Pool.h"

namespace sh {

class Bubble;
class BubbleView;
class GameProgress;
class Input;
class LevelSystem;
class MessageUI;
class MoneyAdd;
class ProgressBarView;
class ResourceBubbleUI;
class SceneData;
class VIPMark;
class WindowsSystem;

/// Hands out the pooled widgets, and takes them all back when the level ends. Removing an empty handle is harmless.
class UIFactory : public Service {
public:
    enum class EmotionType { Angry, Sad, Waiting, TouchReaction };

    void Init();
    /// None stands for every badge.
    void UpdateBadges(BadgeNotificationType type);

    Ref<Bubble> SpawnBubble();
    void RemoveBubble(Ref<Bubble> bubble);
    Ref<ProgressBarView> SpawnProgressBar(Vec3 position, GameProgress& progress, bool updatable);
    void RemoveProgressBar(Ref<ProgressBarView> bar);
    Ref<BubbleView> SpawnBubbleView(Vec3 position);
    void RemoveOrderUI(Ref<BubbleView> bubbleView);
    Ref<VIPMark> SpawnVIPMark();
    void RemoveVIPMark(Ref<VIPMark> mark);

    void SpawnMessage(std::string_view text);
    void RemoveMessage(MessageUI& message);
    /// Icons fly to the currency's counter from a screen position, or from the pointer if that is zero.
    /// They are only decoration: the caller books the amount.
    void SpawnResourceBubble(GameParamType gameParam, float count, Vec2 pos);
    void RemoveResourceBubble(ResourceBubbleUI& bubble);

    void ShowMoneyText(std::string_view text, Vec3 pos);
    void ShowAnyText(std::string_view text, Vec3 pos);
    /// Calling `action` afterwards closes the panel.
    void OpenKeepPlayingPanel(Vec3 pos, int needLevel, Action& action);
    void OpenKeepPlayingPanel(Vec3 pos, std::string_view text, Action& action);
    Ref<MoneyAdd> SpawnMoneyAdd();

    void LevelDestroy();
    void ClearMessages();
    void ClearResourceBubbles();
    void ClearBubbles();
    void ClearProgressBars();
    void ClearBubbleViews();
    void ClearVIPMarks();
    void ClearMoneyAdds();

private:
    /// A pool, and the widgets that are out of it.
    template <class T>
    class Loans {
    public:
        explicit Loans(const SceneMember* owner) : _pool(owner) {}

        T& Lend();
        void TakeBack(Ref<T> widget);
        void TakeAllBack();
        const std::vector<Ref<T>>& Lent() const { return _lent; }

    private:
        Inject<PoolOf<T>> _pool;
        std::vector<Ref<T>> _lent;
    };

    template <class T>
    T& SpawnOnWorldCanvas(Loans<T>& loans);
    MoneyAdd& SharedPopUp();

    Loans<Bubble> _bubbles{this};
    Loans<ProgressBarView> _progressBars{this};
    Loans<MessageUI> _messages{this};
    Loans<ResourceBubbleUI> _resourceBubbles{this};
    Loans<BubbleView> _bubbleViews{this};
    Loans<VIPMark> _vipMarks{this};
    Loans<MoneyAdd> _moneyAdd{this};
    std::vector<Ref<BadgeNotification>> _badges;
    Ref<MoneyAdd> _mainMoneyTextShow;

    Inject<SceneData> _sceneData{this};
    Inject<WindowsSystem> _windows{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<Input> _input{this};
};

} // namespace sh
