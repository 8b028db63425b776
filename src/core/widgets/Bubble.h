#pragma once

#include "core/widgets/WorldWidget.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Sprite.h"

namespace sh {

class GameResources;
class Image;
class RectTransform;
class Text;

/// A speech bubble with one picture or a short text. It stays hidden from its spawn until it is shown.
class Bubble : public WorldWidget {
public:
    using Pool = PoolOf<Bubble>;

    void Describe(Fields& fields) override;
    void Init() override;
    void Reset() override;

    void Show(std::string_view spriteName, bool oneColored);
    void Show(Sprite sprite, bool oneColored);
    void ShowText(std::string_view message);

    /// `bgPos` is the balloon's offset, in the plane of the canvas.
    void UpdatePosition(Vec3 position, Vec3 bgPos);
    void HideBG();
    void HideBG2();

    void PlayShake();
    void ChangeShake() { PlayShake(); }
    void StopShake();

protected:
    void Construct() override;

private:
    void Reveal(bool picture);
    void SetBackgroundsActive(bool active);

    float _power = 10;
    int _vibro = 10;
    float _randomes = 60;
    float _maxTextWidth = 75;
    Vec3 _size{0.03f};
    Vec3 _sizePrisoner{0.02f};
    // Tints of the picture: for the first kind of prisoner, for the others, and for everything else.
    Color _material;
    Color _material2;
    Color _defaultMaterial;

    Ref<RectTransform> _textBg;
    Ref<Node> _textContainer;
    Ref<Image> _textContainerImg;
    Ref<Text> _text;
    Ref<Node> _imageBG;
    Ref<Node> _imageBG2;

    Vec2 _pictureBgSize{0};
    Tween _shakeTween;
    Inject<GameResources> _gameResources{this};
};

} // namespace sh
