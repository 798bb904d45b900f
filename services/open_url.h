// Opens links in another application after the set delay. Only https pages and the store's
// own page scheme ("market://") are opened; any other link is logged and dropped, so a link
// from outside cannot start an arbitrary handler on the device.
#pragma once

#include <string>
#include <string_view>

namespace Corvel::Plugins {

class OpenUrl {
 public:
  OpenUrl() = delete;
  static void SetDelay(double seconds);
  static double Delay();
  // Whether a link may be opened: an https or store-page address with something after it.
  static bool IsAllowedUrl(std::string_view url);
  // Opens the link (after the delay when one is set); false, with a warning, when refused.
  static bool Open(const std::string& url);
};

}  // namespace Corvel::Plugins
