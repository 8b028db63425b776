#pragma once

#include "core/enums/GameFlag.h"
#include "core/windows/RewardedAd.h"
#include "world/points/BasePointView.h"

namespace sh {

class AIUnit;
class BaseButton;
class CameraLook;
class Device;
class GameProgress;
class GameResources;
class Image;
class InteractiveView;
class UnitFactory;

/// Now and then a VIP waits here. The player takes him along for a rewarded ad, the first one for free,
/// or sends him away.
class VIPPrisonerSpawnPoint : public BasePointView {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;

    /// The VIP who is waiting, if any.
    Ref<AIUnit> CurrentUnit() const { return _currentUnit; }
    /// Empty when one is waiting already.
    Ref<AIUnit> SpawnForTutorial();
    void CameraLook();

    void ShowAd();
    void TakePrisoner();
    void Despawn();
    /// Forgets the VIP and counts down to the next.
    void Clear();

private:
    void CreateProgress();
    void BobAdMark();
    void OnFlagChange(GameFlag flag, bool value);
    void OnCompletedEvent();
    bool TrySpawn();
    void OnPadEnter(Collider& other);
    void OnPadExit(Collider& other);
    void OpenOffer();
    void OnAdCompleted(bool success);

    Ref<InteractiveView> _interactiveView;
    Ref<Node> _spawnPoint;
    // The rest of the template's fields may be empty.
    Ref<Node> _canvas;
    Ref<BaseButton> _adButton;
    Ref<Image> _buttonIcon;
    Ref<Node> _visual;
    Ref<Node> _adMark;
    Ref<sh::CameraLook> _cameraLook;

    Inject<UnitFactory> _units{this};
    RewardedAd _ad{this};
    Inject<GameResources> _gameResources{this};
    Inject<Device> _device{this};

    Ref<GameProgress> _spawnProgress;
    Ref<AIUnit> _currentUnit;
};

} // namespace sh
