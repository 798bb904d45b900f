#include "services/open_url.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"

namespace Corvel::Plugins {

namespace open_url {

double& DelaySlot() {
  static double delay = 0;
  static const bool registered = rt::StaticReset::Register([] { delay = 0; });
  (void)registered;
  return delay;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() <= prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

eng::task::Task<void> OpenLater(std::string url, double seconds) {
  co_await eng::task::Delay(seconds, eng::task::DelayType::UnscaledDeltaTime);
  eng::Application::OpenURL(url);
}

}  // namespace open_url

void OpenUrl::SetDelay(double seconds) { open_url::DelaySlot() = seconds > 0 ? seconds : 0; }
double OpenUrl::Delay() { return open_url::DelaySlot(); }

bool OpenUrl::IsAllowedUrl(std::string_view url) {
  for (char ch : url) {
    if (std::isspace(static_cast<unsigned char>(ch)) || std::iscntrl(static_cast<unsigned char>(ch))) return false;
  }
  return open_url::StartsWithIgnoringCase(url, "https://") || open_url::StartsWithIgnoringCase(url, "market://");
}

bool OpenUrl::Open(const std::string& url) {
  if (!IsAllowedUrl(url)) {
    eng::Log::Write(eng::LogLevel::Warning, "[OpenUrl] Refused a link that is neither https nor a store page");
    return false;
  }
  if (Delay() > 0) {
    eng::task::Forget(open_url::OpenLater(url, Delay()));
  } else {
    eng::Application::OpenURL(url);
  }
  return true;
}

}  // namespace Corvel::Plugins
