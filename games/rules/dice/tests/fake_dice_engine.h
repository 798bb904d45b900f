// A recording stand-in for the dice engine and the player's profile, and a listener that
// records the events it is handed, for the five-dice rules tests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "games/rules/common/game_event.h"
#include "games/rules/dice/yacht_ports.h"
#include "games/rules/dice/yacht_records.h"

namespace yacht_test {

using namespace Corvel::GameLogic;
using namespace Corvel::GameLogic::Yacht;

// Test doubles for the dice engine, the profile and the event listener. Engine commands are turned
// into one line of text each and appended to a shared list, while engine queries answer from
// public fields that a test sets beforehand. The two joins build the list parts of the longest of
// those lines. The listener does the same for events. Tests can therefore compare whole vectors of
// strings, which checks content and order together.
inline std::string Join(const std::vector<int32_t>& values) {
  std::ostringstream out;
  for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
  return out.str();
}
// Flags are joined without a separator, so five holds read as "10000", while the integer overload
// gives "5,5,1,5,5".
inline std::string Join(const std::vector<bool>& values) {
  std::string out;
  for (bool v : values) out += v ? '1' : '0';
  return out;
}

class FakeDiceEngine : public IYachtDiceEngine {
 public:
  int32_t humanScore = 0;
  int32_t opponentScore = 0;
  bool hasModel = true;
  // One flag per die. A test can set it to differ from the holds in a log, which shows which of
  // the two a recorded line was built from.
  std::vector<bool> hand = std::vector<bool>(5, false);
  std::vector<std::string> calls;

  int32_t GetTotalScore(YachtPlayer player) override {
    return player == YachtPlayer::Human ? humanScore : opponentScore;
  }
  bool HasPlayerGameModel() override { return hasModel; }
  std::vector<bool> GetPlayerHand() override { return hand; }
  // Goes through a stream rather than std::to_string, so a percentage of 0.5 is written "0.5" and
  // not "0.500000"; the expected strings depend on that.
  void ApplyMoveToGameModel(const YachtRollMove& move) override {
    std::ostringstream out;
    out << "move type=" << move.moveType << " hold=" << Join(move.diceToHold)
        << " mulligans=" << move.allowMulligans << " pct=" << move.mulliganPercentage
        << " rolls=" << move.mulliganRolls << " dice=" << Join(move.customDiceValues);
    calls.push_back(out.str());
  }
  void SetPlayerRollIndex(int32_t rollIndex) override {
    calls.push_back("rollIndex " + std::to_string(rollIndex));
  }
  void ReplayRoll() override { calls.push_back("ReplayRoll"); }
  void SetDiceHeld(int32_t player, int32_t die, bool held) override {
    calls.push_back("SetDiceHeld " + std::to_string(player) + " " + std::to_string(die) + " " +
                    (held ? "1" : "0"));
  }
  // The die comes first here and the player second, the reverse of SetDiceHeld: "ReplayDice 3 0"
  // is die 3 of player 0.
  void ReplayDice(int32_t die, int32_t player) override {
    calls.push_back("ReplayDice " + std::to_string(die) + " " + std::to_string(player));
  }
  void ReplayScoreSlot(int32_t slot) override {
    calls.push_back("ReplayScoreSlot " + std::to_string(slot));
  }
  void ReplayScoreSlotSure(int32_t slot) override {
    calls.push_back("ReplayScoreSlotSure " + std::to_string(slot));
  }
};

class FakeProfile : public IPlayerProfileItems {
 public:
  std::map<Corvel::Shared::INVENTORY, int32_t> items;
  // Looks up with find, so asking for a slot adds no entry; a slot the test left out reads as 0.
  int32_t GetItem(Corvel::Shared::INVENTORY slot) override {
    auto found = items.find(slot);
    return found == items.end() ? 0 : found->second;
  }
};

// The names of the events it was handed, in order.
class RecordingListener : public IGameEventListener {
 public:
  std::vector<std::string> events;
  // An event of any other type is written as "other" instead of being dropped, so an unexpected
  // one breaks the comparison. A GameOver with neither flag set counts as a time-out, and IsSkip
  // is looked at before IsExit.
  void OnEvent(const IGameEvent& e) override {
    if (auto* deal = dynamic_cast<const DealNewGame*>(&e)) {
      events.push_back(std::string("DealNewGame") + (deal->IsTutorial ? " tutorial" : "") +
                       (deal->IsReplay ? " replay" : ""));
    } else if (dynamic_cast<const Yacht::ContinueGame*>(&e)) {
      events.push_back("ContinueGame");
    } else if (dynamic_cast<const WonGame*>(&e)) {
      events.push_back("WonGame");
    } else if (auto* over = dynamic_cast<const GameOver*>(&e)) {
      events.push_back(over->IsSkip   ? "GameOver skip"
                       : over->IsExit ? "GameOver exit"
                                      : "GameOver time");
    } else {
      events.push_back("other");
    }
  }
};

}  // namespace yacht_test
