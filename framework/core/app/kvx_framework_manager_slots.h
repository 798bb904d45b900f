// The app manager's fixed manager chain: timer, app screen, input, tween, UI, as five slots.
// The first three are this library's managers and filled by default; the tween and UI
// managers live in the framework UI library above this one, which fills their slots at
// start-up (framework/ui: InstallFrameworkUiManagers); tests fill any slot with fakes. A slot
// answers the manager's current instance, or nullptr when there is none, and the chain skips
// an empty slot. The notification slot reaches the services library's notification manager.
// rt::StaticReset returns every slot to its default.
#pragma once

#include <functional>

#include "framework/core/kvx_interfaces.h"

namespace eng {
class LayoutRect;
}

namespace KVX {

// What the core asks of the tween manager beyond its frame steps.
class KVXTweenManagerPort : public KVXIUpdatable {
 public:
  // Whether a tween that keeps the frame rate up ran in the last update.
  virtual bool AreBlockFrameRateTweenersActive() = 0;
};

// What the core asks of the UI manager beyond its frame steps.
class KVXUIManagerPort : public KVXIUpdatable {
 public:
  virtual bool IsViewAnimating() = 0;
  // True when a displayed view handled the back button.
  virtual bool OnAndroidBackButtonPressed() = 0;
  // The root element of the framework's UI (may be null).
  virtual eng::LayoutRect* uiRoot() = 0;
};

class KVXNotificationManagerPort {
 public:
  virtual ~KVXNotificationManagerPort() = default;
  virtual void ClearAllLocalNotifications() = 0;
};

enum class KVXManagerSlot { Timer = 0, AppScreen = 1, Input = 2, Tween = 3, UI = 4 };

class KVXFrameworkManagerSlots {
 public:
  KVXFrameworkManagerSlots() = delete;

  static constexpr int SLOT_COUNT = 5;

  using Getter = std::function<KVXIUpdatable*()>;
  using TweenGetter = std::function<KVXTweenManagerPort*()>;
  using UIGetter = std::function<KVXUIManagerPort*()>;
  using NotificationGetter = std::function<KVXNotificationManagerPort*()>;

  // Timer, AppScreen or Input (the tween and UI slots take their ports below).
  static void Fill(KVXManagerSlot slot, Getter getter);
  static void FillTween(TweenGetter getter);
  static void FillUI(UIGetter getter);
  static void FillNotification(NotificationGetter getter);

  // The manager in a slot now, or nullptr.
  static KVXIUpdatable* Get(KVXManagerSlot slot);
  static KVXTweenManagerPort* Tween();
  static KVXUIManagerPort* UI();
  static KVXNotificationManagerPort* Notification();
};

}  // namespace KVX
