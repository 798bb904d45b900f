// League participants: the authored definition of a participant and the live record of one
// player in the current league.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ZVM::Leagues {

class Definition_ZVM_Leagues_Participant {
 public:
  Definition_ZVM_Leagues_Participant() = default;
  Definition_ZVM_Leagues_Participant(std::string argName, int32_t argUniqueId, std::string argAvatar)
      : name(std::move(argName)), uniqueId(argUniqueId), avatar(std::move(argAvatar)) {}
  virtual ~Definition_ZVM_Leagues_Participant() = default;

  // The participant's name as shown (already localized).
  std::string name;
  int32_t uniqueId = 0;
  // The avatar picture's asset path.
  std::string avatar;
};

class Data_ZVM_Leagues_Participant {
 public:
  // Both point fields take the points; the points of the last game become 0.
  void SetPoints(int32_t points) {
    previousPoints = points;
    currentPoints = points;
    pointsReceivedInLastGame = 0;
  }
  void SetRanks(int32_t rank) {
    previousRankInTier = rank;
    currentRankInTier = rank;
  }
  // The ranking order: -1 when a ranks above b, 1 below, 0 for the same participant. More
  // points rank higher; on equal points the human ranks above a bot unless its points are 0;
  // two bots with equal points keep their previous ranks' order.
  static int ComparisonCurrentPoints(const Data_ZVM_Leagues_Participant& a, const Data_ZVM_Leagues_Participant& b);

  int32_t uniqueId = 0;
  std::string name;
  bool isHumanPlayer = false;
  std::shared_ptr<const Definition_ZVM_Leagues_Participant> participantDefinition;
  int32_t previousRankInTier = 0;
  int32_t currentRankInTier = 0;
  int32_t previousPoints = 0;
  int32_t currentPoints = 0;
  int32_t pointsReceivedInLastGame = 0;
  bool isPromoting = false;
};

// A player of a finished league game as the game reports it.
class ZVMILeaguesPlayer {
 public:
  virtual ~ZVMILeaguesPlayer() = default;
  virtual int32_t GetTotalScore() const = 0;
  virtual bool IsHumanPlayer() const = 0;
};

}  // namespace ZVM::Leagues
