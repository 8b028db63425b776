/*
 * Declares a window whose text and button refs must be set before Init and UpdateLocalization,
 * which dereference them.
 */
#pragma once

#include "core/windows/BaseWindow.h"

namespace sh {

class BaseButton;
class Text;

class PrivacyPolicyWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void UpdateLocalization() override;

private:
    Ref<Text> _title, _text;
    Ref<BaseButton> _continueButton, _termsButton, _privacyButton;
};

} // namespace sh
