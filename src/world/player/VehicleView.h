#pragma once

#include "core/BaseView.h"

namespace sh {

/// What the player rides while the vehicle offer runs.
class VehicleView : public BaseView {
public:
    void Describe(Fields& fields) override;

    /// Where the player's body is when riding, and when on foot.
    Node& PlayerPoint() const { return *_playerPoint; }
    Node& DefaultPoint() const { return *_defaultPoint; }

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    Ref<Node> _playerPoint;
    Ref<Node> _defaultPoint;
};

} // namespace sh
