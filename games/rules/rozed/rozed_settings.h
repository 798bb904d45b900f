// Settings of the Rozed rules that come from outside the game data. The test switch (daub an
// uncalled number for the full score) is for builds with the debug options panel only: a build
// for the live environment (CORVEL_LIVE_ENVIRONMENT defined) has no setter and always reads
// false, so the same logs score the same on the phone, in a replay and in the server's check.
#pragma once

namespace Corvel::GameLogic::Rozed {

class RozedRulesSettings {
 public:
  RozedRulesSettings() = delete;

  static bool IsTest();
#ifndef CORVEL_LIVE_ENVIRONMENT
  static void SetIsTest(bool value);
#endif
};

}  // namespace Corvel::GameLogic::Rozed
