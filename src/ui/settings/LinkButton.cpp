/*
 * Binds a button's press to opening a url on the Device from the button's container.
 */
#include "ui/settings/LinkButton.h"

#include "core/windows/BaseButton.h"
#include "engine/platform/Device.h"

namespace sh {

void SetLink(BaseButton& button, std::string url) {
    Device& device = button.GetContainer().Resolve<Device>();
    // The url is moved into the callback; the device is held by reference and must outlive it.
    button.SetCallback({&button, [&device, url = std::move(url)] { device.OpenUrl(url); }});
}

} // namespace sh
