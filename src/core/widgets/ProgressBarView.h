#pragma once

#include "core/widgets/WorldWidget.h"

namespace sh {

class GameProgress;
class Image;
class Text;

/// A dial over a unit or a point that follows a timer, and hides itself when that completes.
class ProgressBarView : public WorldWidget {
public:
    using Pool = PoolOf<ProgressBarView>;
    using WorldWidget::Reset;

    Event<ProgressBarView&> DespawnedEvent;

    void Describe(Fields& fields) override;

    /// Undoes whatever the last owner changed.
    void Reset(Node& parent, Vec3 position, GameProgress& progress, bool updatable);
    void ChangeProgress(GameProgress& progress, bool updatable);
    void RemoveProgress();
    void Despawned();
    void UpdateProgress();
    void UpdateProgress(float progressValue);

    void EnableText(bool enable);
    void EnableIcon(bool enable);
    void UpdateText(int value);
    void SetText(std::string_view value);

    void SetPositions(Vec3 position) { SetPosition(position); }
    void SetScale(Vec3 scale);
    void SetBarScale(Vec3 scale);
    void SetTransparentBackground();
    /// Lays the ring on the floor.
    void SetHorizontalRotation();
    void SetBorder(float value);
    /// Switches to the alternative colour.
    void SetColor();

protected:
    void Construct() override;

private:
    /// The look that the template gave it.
    struct Defaults {
        Vec3 BarScale, BgScale;
        Quat BarRotation;
        Color BarColor, BgColor;
        float Border = 0;
    };

    void RestoreDefaults();
    void OnProgressUpdated() { UpdateProgress(); }

    Ref<Image> _bar;
    Ref<Image> _bg;
    Ref<Text> _text;
    Ref<Image> _icon;
    Color _fillMaterial;
    Defaults _defaults;
    Ref<GameProgress> _progress;
};

} // namespace sh
