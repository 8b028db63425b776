#pragma once

#include <string>

namespace sh {

class BaseButton;

/// Makes a press of the button open a link.
void SetLink(BaseButton& button, std::string url);

} // namespace sh
