/*
 * Tells the player that the connection is lost and lets them retry. A press subscribes to the
 * connection system's result and starts a check; a good result unsubscribes and closes the window,
 * while a bad one leaves both as they are for another try.
 */
#include "ui/flow/NoConnectionWindow.h"

#include "core/tools/PrettyPrint.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "services/connection/ConnectionSystem.h"

namespace sh {

SH_COMPONENT(NoConnectionWindow);

void NoConnectionWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _title, _text, _button);
}

void NoConnectionWindow::Init() {
    _button->SetCallback({this, &NoConnectionWindow::CheckConnection});
    BaseWindow::Init();
}

void NoConnectionWindow::Open(const Arguments& list) {
    // The loading opens it when its first check fails, before the windows have had their Init and their texts.
    _button->SetCallback({this, &NoConnectionWindow::CheckConnection});
    // Fills in the texts in the current language before the window is shown.
    UpdateLocalization();
    BaseWindow::Open(list);
}

void NoConnectionWindow::CheckConnection() {
    // Subscribed before the check starts, so that even an immediate answer is heard.
    _connection->Connected.Add(this, &NoConnectionWindow::OnConnected);
    _connection->RunCheckConnection(true);
}

void NoConnectionWindow::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized("NOCONNECTION_TITLE"));
    _text->SetText(PrettyPrint::ToLocalized("NOCONNECTION_TEXT"));
    _button->SetText(PrettyPrint::ToLocalized("NOCONNECTION_BUTTON_TEXT"));
    BaseWindow::UpdateLocalization();
}

void NoConnectionWindow::OnConnected(bool connected) {
    if (!connected)
        return;
    // Unsubscribed before closing, so later checks do not close the window again.
    _connection->Connected.Remove(this, &NoConnectionWindow::OnConnected);
    Close();
}

} // namespace sh
