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
#include <vector>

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

// One blocking entry: who asked, the look asked for, and the game-clock second it lapses at.
// It also lapses once the blocker it refers to is gone.
class Disabler_Touch {
 public:
  Disabler_Touch(const std::shared_ptr<IDisabler_Touch>& target, std::string caller,
                 IndicatorOption option, double expireTime)
      : Caller(std::move(caller)), Option(option), ExpireTime(expireTime), _referance(target) {}

  // The name of the method that asked ("StartGame", "OnPurchase").
  std::string Caller;
  IndicatorOption Option;
  double ExpireTime = 0.0;

  // True while the blocker it refers to lives and the time is below ExpireTime.
  bool IsValid(double time) const { return !_referance.expired() && time < ExpireTime; }
  void SetTarget(const std::shared_ptr<IDisabler_Touch>& target) { _referance = target; }

 private:
  std::weak_ptr<IDisabler_Touch> _referance;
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

// The blocker of entries nobody else refers to, so that those lapse by their time alone.
class Manager_Indicator final : public IDisabler_Touch {
 public:
  // Seconds between two periodic checks (unscaled time).
  static constexpr double UpdateInterval = 0.1;
  // Seconds an entry lives when the constants table lacks "IndicatorExpireTime_Default".
  static constexpr double DefaultExpireTime = 10.0;
  static constexpr double kDefaultExpireSeconds = DefaultExpireTime;

  // Adds an entry and returns it; logs the caller, the look and the expiry, and shows the
  // indicator at once. The expiry is the table's "IndicatorExpireTime_Default".
  static std::shared_ptr<Disabler_Touch> Add(IndicatorOption option, std::string caller = {});
  // The same with its own expiry in seconds.
  static std::shared_ptr<Disabler_Touch> Add(IndicatorOption option, double expireTimeSec,
                                             std::string caller = {});
  // The same referring to a blocker: the entry also drops once the blocker is gone.
  static std::shared_ptr<Disabler_Touch> Add(const std::shared_ptr<IDisabler_Touch>& disabler,
                                             IndicatorOption option, double expireTimeSec,
                                             std::string caller = {});
  // Removes exactly that entry; nothing for none or an entry no longer held.
  static void Remove(const std::shared_ptr<Disabler_Touch>& disabler);
  // The entries held, in the order added.
  static const std::vector<std::shared_ptr<Disabler_Touch>>& DisablerList();
  // Drops the expired entries (without hiding the indicator: that is the periodic check's).
  static void Update();
  // Whether any entry blocks touches now (expired ones dropped first).
  static bool IsShown();
  // The look the indicator shows: the first entry that is Default or Dim, else Clean.
  static IndicatorOption Look();
  static IndicatorOption GetOption() { return Look(); }
  // The open indicator popup, or none.
  static Indicator_UI* Popup();
  // Whether the indicator stands over the screen, so that a touch lands on it: an entry held, or
  // its window still shown (opening, open, or on its way out after the last entry went).
  static bool Covering();
  // The game clock in seconds.
  static double CurrentTime();

  // The periodic check; run each frame by the manager's own object.
  static void Tick();

 private:
  Manager_Indicator() = default;
  // The manager as the blocker of entries added without one; it lives as long as the process.
  static const std::shared_ptr<Manager_Indicator>& Self();
};

// One indicator entry held while this lives.
class Block_Indicator {
 public:
  explicit Block_Indicator(std::string caller = {})
      : _td(Manager_Indicator::Add(IndicatorOption::Default(), std::move(caller))) {}
  Block_Indicator(IndicatorOption option, std::string caller)
      : _td(Manager_Indicator::Add(option, std::move(caller))) {}
  Block_Indicator(IndicatorOption option, double expireTime, std::string caller)
      : _td(Manager_Indicator::Add(option, expireTime, std::move(caller))) {}
  Block_Indicator(double expireTime, std::string caller)
      : _td(Manager_Indicator::Add(IndicatorOption::Default(), expireTime, std::move(caller))) {}
  ~Block_Indicator() { Dispose(); }
  Block_Indicator(const Block_Indicator&) = delete;
  Block_Indicator& operator=(const Block_Indicator&) = delete;

  // Releases the entry; a second call does nothing.
  void Dispose() {
    Manager_Indicator::Remove(_td);
    _td.reset();
  }

 private:
  std::shared_ptr<Disabler_Touch> _td;
};

}  // namespace Corvel::UIKit
