/*
 * Gives offers a common button, which derived classes wire up themselves.
 */
#pragma once

#include "core/windows/BaseUIView.h"

namespace sh {

class BaseButton;

class BaseOffer : public BaseUIView {
public:
    void Describe(Fields& fields) override;

protected:
    Ref<BaseButton> _button;
};

} // namespace sh
