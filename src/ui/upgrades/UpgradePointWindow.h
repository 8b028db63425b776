/*
 * Declares the point window, which gives outside code its rows and its tutorial button.
 */
#pragma once

#include <vector>

#include "core/windows/BaseWindow.h"

namespace sh {

class AppEventProvider;
class BaseButton;
class UpgradeUIItem;

/// Sells the upgrades of the bus stop.
class UpgradePointWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;
    void Close() override;

    void UpdateContent();
    // Filled by Init and empty before it. The reference is to the window's own list, so it lasts
    // no longer than the window.
    const std::vector<Ref<UpgradeUIItem>>& Items() const { return _items; }
    Ref<BaseButton> GetTutorialButton() const { return _tutorialButton; }

private:
    Ref<BaseButton> _tutorialButton;
    std::vector<Ref<UpgradeUIItem>> _items;
    Inject<AppEventProvider> _events{this};
};

} // namespace sh
