#pragma once

#include <vector>

#include "core/windows/BaseUIView.h"

namespace sh {

class UpgradeItemUI;

/// One of several pages of a window, of which one shows at a time.
class BaseTabContent : public BaseUIView {
public:
    Event<BaseTabContent&> OnSelected;

    virtual void Init() {}
    virtual void UpdateContent() {}
    virtual void Close() {}
};

/// The rows of one room, or of the player.
class UpgradeWindowTabContent : public BaseTabContent {
public:
    void Init() override;
    void UpdateContent() override;
    void Close() override { ResetAnalyticFlag(); }

    void Activate();
    /// Once per opening of the window.
    void SendAnalytic();
    void ResetAnalyticFlag() { _analyticSending = false; }

    /// Hidden rows included.
    std::vector<Ref<UpgradeItemUI>> Items() const;

private:
    bool _analyticSending = false;
};

} // namespace sh
