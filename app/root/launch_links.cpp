#include "app/root/launch_links.h"

#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"

namespace Corvel::App {

namespace {

// Forgotten with the platform's events on a reset.
bool& Connected() {
  static bool connected = false;
  static const bool registered = rt::StaticReset::Register([] { connected = false; });
  (void)registered;
  return connected;
}

// The deep-link event passes its link by value.
void OnDeepLink(std::string link) {
  LaunchLinks::Deliver(link);
}

}  // namespace

void LaunchLinks::Connect() {
  if (Connected()) return;
  Connected() = true;
  eng::Application::deepLinkActivated() += &OnDeepLink;
  // A copy: a receiver may change the platform's launch URL.
  const std::string launched = eng::Application::absoluteURL();
  if (!launched.empty()) Deliver(launched);
}

void LaunchLinks::Disconnect() {
  if (!Connected()) return;
  Connected() = false;
  eng::Application::deepLinkActivated() -= &OnDeepLink;
}

bool LaunchLinks::IsConnected() {
  return Connected();
}

void LaunchLinks::Deliver(const std::string& link) {
  if (link.empty()) return;
  // The crowns of the daily challenge's calendar ("dccr", "dccrh").
  ZVM::DailyChallenge::Manager_ZVM_Daily_Challenge::AttemptRestoreFromUrl(link);
}

}  // namespace Corvel::App
