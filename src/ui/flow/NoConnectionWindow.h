#pragma once

#include "core/windows/BaseWindow.h"

namespace sh {

class BaseButton;
class ConnectionSystem;
class Text;

/// Offers to check the connection again, and closes when a check succeeds.
class NoConnectionWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;
    void UpdateLocalization() override;

private:
    /// Listens until a check succeeds, whoever asked for it.
    void CheckConnection();
    void OnConnected(bool connected);

    Ref<Text> _title, _text;
    Ref<BaseButton> _button;
    Inject<ConnectionSystem> _connection{this};
};

} // namespace sh
