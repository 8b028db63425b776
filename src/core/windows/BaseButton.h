#pragma once

#include <vector>

#include "core/windows/BaseUIView.h"
#include "engine/anim/Tween.h"

namespace sh {

class Button;
class Image;
class Sprite;
class Text;

/// The game's button: it dips when pressed, and runs its callback when it has come back up.
class BaseButton : public BaseUIView {
public:
    // Shared by all buttons, and emptied with each game, so that a game hears none of the buttons of another.
    /// At the press.
    static inline Event<int> ClickSoundEvent;
    /// After the callback of any button.
    static inline Event<> AnyButtonClickedEvent;
    static void ClearShared();

    /// Runs when the press has come back up.
    sh::Action Callback;

    void Describe(Fields& fields) override;

    BaseButton& SetCallback(Action callback);
    BaseButton& RemoveCallback() { return SetCallback(nullptr); }

    bool Interactable() const;
    void SetInteractable(bool interactable);
    /// Leaves the colours as they are.
    void SetInteractableButton(bool interactable);
    /// Only looks disabled.
    void SetInteractableColor() { ApplyColors(false); }

    void SetText(std::string_view text) { SetText(0, text); }
    // A label that the button does not have is ignored.
    void SetText(int element, std::string_view text);
    void SetTextColor(int element, Color color);

    Ref<Image> Image1() const { return _image; }
    BaseButton& SetSprite(Sprite sprite);
    void SetState(bool active) { SetActive(active); }
    /// An all-zero colour leaves the back or a front as it is.
    void SetColors(Color image, Color back, Color front1, Color front2);

    void OnClick();
    void SimulateClick() { OnClick(); }
    /// Every other button is deaf until this one has been pressed.
    void MakeTutorialButton();

protected:
    void Construct() override;
    void OnEnable() override;

private:
    Ref<Text> TextAt(int element) const;
    void ApplyColors(bool interactable);
    void PushFeedback();
    void OnPushed();
    void EndPush();

    static Ref<BaseButton> _allowedTutorialButton;

    Ref<Button> _button;
    int _clickSound = -1;
    Ref<Image> _image, _back, _front1, _front2;
    Color _interactableColorBack, _interactableColorFront1, _interactableColorFront2;
    Color _unInteractableColorBack, _unInteractableColorFront1, _unInteractableColorFront2;
    /// The second is shown only while the button is interactable.
    std::vector<Ref<Text>> _texts;

    Tween _visibleTween;
    bool _pushing = false;
};

} // namespace sh
