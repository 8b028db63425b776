#pragma once

#include "core/windows/BaseWindow.h"

namespace sh {

class BaseButton;
class GameFlags;

/// The links to the terms, the privacy policy and the store.
class SettingsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;

private:
    Ref<BaseButton> _termsButton, _privacyButton, _rateButton;
    Inject<GameFlags> _flags{this};
};

} // namespace sh
