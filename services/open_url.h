// Opens links in another application, at most once per delay window: an opened link starts a
// window of Delay() seconds (unscaled time) during which further requests are dropped. Until
// the first SetDelay (made while the application initialises) every request is dropped.
// Only https pages, the store's own page scheme ("market://") and mail drafts ("mailto:")
// are opened; any other link is logged and refused, so a link from outside cannot start an
// arbitrary handler on the device.
#pragma once

#include <string>
#include <string_view>

namespace Corvel::Plugins {

class OpenUrl {
 public:
  OpenUrl() = delete;
  // Stores the window's length and makes the opener ready.
  static void SetDelay(double seconds);
  static double Delay();
  // Whether a link may be opened: an https, store-page or mailto address with something
  // after it, and no spaces or control characters.
  static bool CanOpen(std::string_view url);
  static bool IsAllowedUrl(std::string_view url) { return CanOpen(url); }
  // CanOpen(url), with a warning when refused; an allowed link goes to OpenWithTimer, so true
  // also when the window or a not-yet-ready opener dropped it.
  static bool Open(const std::string& url);
  // Opens an allowed link and starts the window; false (nothing opened) while waiting or not
  // ready, or for a refused link.
  static bool OpenWithTimer(const std::string& url);
  // True before the first SetDelay and while a window runs.
  static bool IsDelayWaiting();
  // Starts a window of Delay() seconds (none for a zero delay).
  static void StartWaitForDelay();
};

}  // namespace Corvel::Plugins
