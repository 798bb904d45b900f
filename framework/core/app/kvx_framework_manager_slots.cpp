#include "framework/core/app/kvx_framework_manager_slots.h"

#include <array>
#include <utility>

#include "engine/runtime/static_reset.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/kvx_input_manager.h"
#include "framework/core/kvx_timer_manager.h"

namespace KVX {

namespace kvx_framework_manager_slots_detail {

struct Slots {
  std::array<KVXFrameworkManagerSlots::Getter, 3> own;
  KVXFrameworkManagerSlots::TweenGetter tween;
  KVXFrameworkManagerSlots::UIGetter ui;
  KVXFrameworkManagerSlots::NotificationGetter notification;
};

Slots Defaults() {
  Slots slots;
  slots.own[0] = [] { return static_cast<KVXIUpdatable*>(KVXTimerManager::instance().Get()); };
  slots.own[1] = [] { return static_cast<KVXIUpdatable*>(KVXAppScreenManager::instance().Get()); };
  slots.own[2] = [] { return static_cast<KVXIUpdatable*>(KVXInputManager::instance().Get()); };
  return slots;
}

Slots& Get() {
  static Slots slots = Defaults();
  static const bool registered = rt::StaticReset::Register([] { slots = Defaults(); });
  (void)registered;
  return slots;
}

}  // namespace kvx_framework_manager_slots_detail

void KVXFrameworkManagerSlots::Fill(KVXManagerSlot slot, Getter getter) {
  const int index = static_cast<int>(slot);
  if (index < 0 || index > 2) return;
  kvx_framework_manager_slots_detail::Get().own[static_cast<std::size_t>(index)] =
      std::move(getter);
}

void KVXFrameworkManagerSlots::FillTween(TweenGetter getter) {
  kvx_framework_manager_slots_detail::Get().tween = std::move(getter);
}

void KVXFrameworkManagerSlots::FillUI(UIGetter getter) {
  kvx_framework_manager_slots_detail::Get().ui = std::move(getter);
}

void KVXFrameworkManagerSlots::FillNotification(NotificationGetter getter) {
  kvx_framework_manager_slots_detail::Get().notification = std::move(getter);
}

KVXIUpdatable* KVXFrameworkManagerSlots::Get(KVXManagerSlot slot) {
  switch (slot) {
    case KVXManagerSlot::Tween:
      return Tween();
    case KVXManagerSlot::UI:
      return UI();
    default: {
      const auto& getter =
          kvx_framework_manager_slots_detail::Get().own[static_cast<std::size_t>(slot)];
      return getter ? getter() : nullptr;
    }
  }
}

KVXTweenManagerPort* KVXFrameworkManagerSlots::Tween() {
  const auto& getter = kvx_framework_manager_slots_detail::Get().tween;
  return getter ? getter() : nullptr;
}

KVXUIManagerPort* KVXFrameworkManagerSlots::UI() {
  const auto& getter = kvx_framework_manager_slots_detail::Get().ui;
  return getter ? getter() : nullptr;
}

KVXNotificationManagerPort* KVXFrameworkManagerSlots::Notification() {
  const auto& getter = kvx_framework_manager_slots_detail::Get().notification;
  return getter ? getter() : nullptr;
}

}  // namespace KVX
