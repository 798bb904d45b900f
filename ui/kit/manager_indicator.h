// The touch-blocking loading indicator: entries added by callers (each expiring after a while),
// the indicator popup on the SYSTEM layer shown while any entry lives, and the scope that
// holds one entry for one call.
//
//   {
//     Block_Indicator block(IndicatorOption::Default(), "OnPurchase");
//     co_await purchase;        // released however the scope is left
//   }
//
// Adding shows the indicator in the same frame. Removing takes the entry off at once; the
// indicator itself is hidden (or its look refreshed) by the periodic check, which runs every
// UpdateInterval of unscaled time, so a paused game (time scale 0) still hides it. Expiry is
// measured in game time: an entry nobody removes drops once the game clock reaches it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {

struct IndicatorOption {
  bool ShowIcon = true;
  bool IsClean = false;

  static constexpr IndicatorOption Default() { return {true, false}; }
  static constexpr IndicatorOption Clean() { return {false, true}; }
  static constexpr IndicatorOption Dim() { return {false, false}; }
  bool IsEqual(const IndicatorOption& other) const { return *this == other; }
  bool operator==(const IndicatorOption&) const = default;
  // "Default", "Clean" or "Dim"; "" for any other combination.
  std::string ToString() const;
};

// A blocker that asks for entries: an entry referring to one drops at the next check once the
// blocker is gone.
class IDisabler_Touch {
 public:
  virtual ~IDisabler_Touch() = default;
};

// The indicator popup: a full-screen background, dimmed or transparent, and the busy icon.
class Indicator_UI : public UICorvelPopup {
 public:
  // The colour of the dimmed background (set on the template).
  eng::Color BgColor = eng::Color(0.0f, 0.0f, 0.0f, 0.5f);
  eng::ObjPtr<eng::Image> Bg;
  eng::ObjPtr<eng::SceneObject> Icon;

  // It blocks with its own background; the back key does nothing while it is on top.
  bool IgnoreTransparentBack() const override { return true; }
  bool IsBackButton() const override { return false; }
  bool OnBackButton() override { return false; }

  // Shows or hides the icon; the background transparent black when isClear, else BgColor.
  void Init(bool showIcon, bool isClear);
};

class Manager_Indicator {
 public:
  Manager_Indicator() = delete;
  // Seconds between two periodic checks (unscaled time).
  static constexpr double UpdateInterval = 0.1;
  // Seconds an entry lives when the constants table lacks "IndicatorExpireTime_Default".
  static constexpr double DefaultExpireTime = 10.0;
  static constexpr double kDefaultExpireSeconds = DefaultExpireTime;

  // Adds an entry and returns its id (never 0); logs the caller, the look and the expiry, and
  // shows the indicator at once. The expiry is the table's "IndicatorExpireTime_Default".
  static int Add(IndicatorOption option, std::string caller = {});
  // The same with its own expiry in seconds.
  static int Add(IndicatorOption option, double expireTimeSec, std::string caller = {});
  // The same referring to a blocker: the entry also drops once the blocker is gone.
  static int Add(const std::shared_ptr<IDisabler_Touch>& disabler, IndicatorOption option,
                 double expireTimeSec, std::string caller = {});
  // Removes exactly that entry; nothing for 0 or an id no longer held.
  static void Remove(int id);
  // Drops the expired entries (without hiding the indicator: that is the periodic check's).
  static void Update();
  // Whether any entry blocks touches now (expired ones dropped first).
  static bool IsShown();
  // The look the indicator shows: the first entry that is Default or Dim, else Clean.
  static IndicatorOption Look();
  static IndicatorOption GetOption() { return Look(); }
  // The open indicator popup, or none.
  static Indicator_UI* Popup();
  // The game clock in seconds.
  static double CurrentTime();

  // The periodic check; run each frame by the manager's own object.
  static void Tick();
};

// One indicator entry held while this lives.
class Block_Indicator {
 public:
  explicit Block_Indicator(std::string caller = {})
      : id_(Manager_Indicator::Add(IndicatorOption::Default(), std::move(caller))) {}
  Block_Indicator(IndicatorOption option, std::string caller)
      : id_(Manager_Indicator::Add(option, std::move(caller))) {}
  Block_Indicator(IndicatorOption option, double expireTime, std::string caller)
      : id_(Manager_Indicator::Add(option, expireTime, std::move(caller))) {}
  Block_Indicator(double expireTime, std::string caller)
      : id_(Manager_Indicator::Add(IndicatorOption::Default(), expireTime, std::move(caller))) {}
  ~Block_Indicator() { Dispose(); }
  Block_Indicator(const Block_Indicator&) = delete;
  Block_Indicator& operator=(const Block_Indicator&) = delete;

  // Releases the entry; a second call does nothing.
  void Dispose() {
    Manager_Indicator::Remove(id_);
    id_ = 0;
  }

 private:
  int id_;
};

}  // namespace Corvel::UIKit
