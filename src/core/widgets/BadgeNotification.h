#pragma once

#include "engine/scene/Component.h"

namespace sh {

enum class BadgeNotificationType { None };

/// A counter on a button. No kind of badge has anything to count yet, so they all stay hidden.
class BadgeNotification : public Component {
public:
    void Describe(Fields& fields) override;

    BadgeNotificationType Type() const { return _type; }
    int GetCount() const { return 0; }
    void Redraw() { Hide(); }
    void Hide() { SetActive(false); }

private:
    BadgeNotificationType _type = BadgeNotificationType::None;
};

} // namespace sh
