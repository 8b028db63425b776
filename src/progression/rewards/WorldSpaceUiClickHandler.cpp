#include "core/BaseView.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"

namespace sh {

/// Lets a press on this object's collider tap a button in the world.
class WorldSpaceUiClickHandler : public BaseView {
public:
    void Describe(Fields& fields) override {
        BaseView::Describe(fields);
        SH_FIELDS(fields, _button);
        fields.Require({"button"});
    }

    void OnPointerDown() override { _button->SimulateClick(); }

private:
    Ref<BaseButton> _button;
};

SH_COMPONENT(WorldSpaceUiClickHandler);

} // namespace sh
