// What the item views ask of the layers above the data model, as ports that the application
// (or a test) fills at start-up: binding a badge view to an item's new-item badge (the badge
// service) and starting a count-down timer view (the UI kit). The views hold those
// components as plain engine components; the ports know their types.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {
class Component;
}

namespace Corvel::Item {

class IItemBadgeViews {
 public:
  virtual ~IItemBadgeViews() = default;
  // The item's new-item badge path; empty for an unknown item.
  virtual std::string GetItemNewPath(int32_t itemId) = 0;
  // Binds the badge view to the node of the path.
  virtual void SetPath(eng::Component& redDotView, const std::string& path) = 0;
};

class ICountdownTimers {
 public:
  virtual ~ICountdownTimers() = default;
  // Starts the timer view for sec seconds; onEnd runs once when the time is up. The timer
  // (or its screen) may be destroyed from inside onEnd.
  virtual void StartTimer(eng::Component& timer, int32_t sec, std::function<void()> onEnd) = 0;
};

// The slots. Empty after start-up and after rt::StaticReset.
class ItemViewPorts {
 public:
  ItemViewPorts() = delete;
  static void SetBadgeViews(std::shared_ptr<IItemBadgeViews> port);
  static std::shared_ptr<IItemBadgeViews> BadgeViews();
  static void SetCountdownTimers(std::shared_ptr<ICountdownTimers> port);
  static std::shared_ptr<ICountdownTimers> CountdownTimers();
};

}  // namespace Corvel::Item
