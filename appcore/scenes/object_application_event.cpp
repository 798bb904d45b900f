/*
 * Turns engine life-cycle callbacks into calls on a sorted list of listeners that it does not own.
 * Focus and pause reports are first checked against the stored state, then Dispatch walks a copy
 * of the list and rechecks each entry before calling it. Low memory takes another path: it is
 * subscribed to between enable and disable, and goes to the plug-in provider rather than to the
 * listeners.
 */
#include "appcore/scenes/object_application_event.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/runtime/format.h"
#include "netclient/wrapper/network_ports.h"

namespace Corvel::App {

void Object_Application_Event::AddListener(IApplicationEvent* listener) {
  if (!listener || std::find(listners_.begin(), listners_.end(), listener) != listners_.end())
    return;
  listners_.push_back(listener);
  // Order is read only here, so a SetOrder on a listed listener has no effect until another
  // listener is added. Orders 5, 1, 3 end up as 1, 3, 5.
  std::sort(listners_.begin(), listners_.end(),
            [](const IApplicationEvent* a, const IApplicationEvent* b) {
              return a->Order() < b->Order();
            });
}

void Object_Application_Event::RemoveListener(IApplicationEvent* listener) {
  auto found = std::find(listners_.begin(), listners_.end(), listener);
  if (found != listners_.end()) listners_.erase(found);
}

template <class Call>
void Object_Application_Event::Dispatch(Call call) {
  const eng::ObjPtr<Object_Application_Event> self(this);
  // A copy, because a callback may add or remove listeners, which would invalidate iterators into
  // listners_.
  const std::vector<IApplicationEvent*> snapshot = listners_;
  for (IApplicationEvent* listener : snapshot) {
    // Must come before the lookup below, which reads a member of this object.
    if (!self) return;  // destroyed by an earlier listener
    // Only listeners still registered: one removed meanwhile may no longer exist.
    if (std::find(listners_.begin(), listners_.end(), listener) == listners_.end()) continue;
    call(*listener);
  }
}

void Object_Application_Event::OnApplicationFocus(bool focused) {
  if (focused == IsFocus) return;
  // Stored before the dispatch, so listeners that read IsFocus see the new value.
  IsFocus = focused;
  Dispatch([focused](IApplicationEvent& listener) { listener.ApplicationFocus(focused); });
}

void Object_Application_Event::OnApplicationPause(bool paused) {
  if (paused == IsPause) return;
  IsPause = paused;
  Dispatch([paused](IApplicationEvent& listener) { listener.ApplicationPause(paused); });
}

void Object_Application_Event::OnApplicationQuit() {
  SingletonMono::OnApplicationQuit();
  Dispatch([](IApplicationEvent& listener) { listener.ApplicationQuit(); });
}

void Object_Application_Event::OnEnable() {
  // The flag keeps a repeated enable from subscribing twice, which would report each event twice.
  if (lowMemorySubscribed_) return;
  eng::Application::lowMemory() += rt::Bind(this, &Object_Application_Event::OnLowMemory);
  lowMemorySubscribed_ = true;
}

void Object_Application_Event::OnDisable() {
  if (!lowMemorySubscribed_) return;
  eng::Application::lowMemory() -= rt::Bind(this, &Object_Application_Event::OnLowMemory);
  lowMemorySubscribed_ = false;
}

void Object_Application_Event::OnLowMemory() {
  // The plug-in provider's crash-report key, through the port it fills at start-up.
  if (auto plugins = Client::Network::NetworkPorts::Plugins()) {
    plugins->SetCustomKey(
        "LowMemory",
        rt::Format("{0} Seconds", static_cast<float>(eng::Time::RealtimeSinceStartup())));
  }
}

}  // namespace Corvel::App
