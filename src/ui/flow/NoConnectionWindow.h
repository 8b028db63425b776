#pragma once

#include "core/windows/BaseWindow.h"

namespace sh {

class BaseButton;
class ConnectionSystem;
class Text;

/// Offers to check the connection again, and closes when a check succeeds.
/// Loading may need it before the windows have had their Init, so it depends on none of that.
class NoConnectionWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Open(const Arguments& list) override;
    void UpdateLocalization() override;

private:
    void OnConnected(bool connected);

    Ref<Text> _title, _text;
    Ref<BaseButton> _button;
    Inject<ConnectionSystem> _connection{this};
};

} // namespace sh
