// Settings of the Rozed rules that come from outside the game data. The test switch (daub an
// uncalled number for the full score) is for builds with the debug options panel only: a build
// for the live environment (CORVEL_LIVE_ENVIRONMENT defined) has no setters and always reads
// false, so the same logs score the same on the phone, in a replay and in the server's check.
// In a development build the switch is read, at each daub, from its source (the application's
// Rozed presentation settings, whose switch the debug options panel turns) when one is set, and
// otherwise is the value set last (false at start).
#pragma once

#include <functional>

namespace Corvel::GameLogic::Rozed {

class RozedRulesSettings {
 public:
  RozedRulesSettings() = delete;

  static bool IsTest();
#ifndef CORVEL_LIVE_ENVIRONMENT
  static void SetIsTest(bool value);
  // Empty at start-up and after rt::StaticReset.
  static void SetIsTestSource(std::function<bool()> source);
#endif
};

}  // namespace Corvel::GameLogic::Rozed
