// The widgets of the libraries above the kit that the gauge counters drive, seen
// through small interfaces: the lobby event gauge and the player level widget. Their
// components implement these; the counters find them on the objects set on their templates.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/tween.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Shared {
struct Mission_Event;
}  // namespace Corvel::Shared

namespace Corvel::UIKit {

class Target_UI_Currency;

// Where an event gauge is shown.
enum class EventGaugeParentType : int32_t { LobbyTab = 0, Leaderboard = 1, ResultTab = 2 };

class IGauge_UI_Lobby_Event {
 public:
  virtual ~IGauge_UI_Lobby_Event() = default;
  // Without a listener here; the parent decides the gauge's look.
  virtual void Init(EventGaugeParentType parentType) = 0;
  // Shows the mission starting from the value.
  virtual void Refresh(const Shared::Mission_Event& mission, int32_t lastValue) = 0;
  // Shows the points at once.
  virtual void UpdateEventPoint(const rt::Decimal& value) = 0;
  // Animates the points and the slider up to the value and calls onComplete at the end (at
  // once without a mission).
  virtual void IncreaseEventPoint(int32_t value, std::function<void()> onComplete) = 0;
  // The mission shown (none before the first Refresh).
  virtual const Shared::Mission_Event* Mission() const = 0;
  // The counter on the gauge's own object.
  virtual Target_UI_Currency* CurrencyTarget() = 0;
};

class IUILevel {
 public:
  virtual ~IUILevel() = default;
  // Shows the level record at once (no level-up rewards).
  virtual void Set(const Shared::InfoLevel& infoLevel) = 0;
  // Animates the experience gauge to the record; the playing tween (none when nothing moves).
  virtual eng::TweenPtr DoUpdateExp(const Shared::InfoLevel& infoLevel) = 0;
};

}  // namespace Corvel::UIKit
