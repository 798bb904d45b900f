// League participants: the authored definition of a participant and the live record of one
// player in the current league.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/kvx_interfaces.h"
#include "framework/services/localization/loc_string.h"

namespace ZVM::Leagues {

class Definition_ZVM_Leagues_Participant {
 public:
  Definition_ZVM_Leagues_Participant() = default;
  Definition_ZVM_Leagues_Participant(KVX::Localization::LocString argName, int32_t argUniqueId,
                                     std::string argAvatar)
      : name(argName), uniqueId(argUniqueId), avatar(std::move(argAvatar)) {}
  virtual ~Definition_ZVM_Leagues_Participant() = default;

  const KVX::Localization::LocString& GetName() const { return name; }
  int32_t GetUniqueID() const { return uniqueId; }
  const std::string& GetAvatar() const { return avatar; }

  // The key of the participant's name: shown in the player's language.
  KVX::Localization::LocString name;
  int32_t uniqueId = 0;
  // The avatar picture's asset path.
  std::string avatar;
};

// Saved under its slot's prefix: "ParticipantID", "IsHumanPlayer", "PreviousRank",
// "CurrentRank", "PreviousPoints", "CurrentPoints". Loading takes the human's name and avatar
// from the league manager, and a bot's from its definition found by id.
class Data_ZVM_Leagues_Participant : public KVX::KVXISaveable {
 public:
  Data_ZVM_Leagues_Participant() = default;
  explicit Data_ZVM_Leagues_Participant(
      std::shared_ptr<const Definition_ZVM_Leagues_Participant> definition) {
    SetParticipantDefinition(std::move(definition));
  }
  // A record with its id, name, side and definition, nothing else set.
  Data_ZVM_Leagues_Participant(int32_t argUniqueId, std::string argName, bool human,
                               std::shared_ptr<const Definition_ZVM_Leagues_Participant> definition)
      : uniqueId(argUniqueId),
        name(std::move(argName)),
        isHumanPlayer(human),
        participantDefinition(std::move(definition)) {}
  Data_ZVM_Leagues_Participant(bool human, int32_t points, std::string argName, int32_t argUniqueId,
                               std::string argAvatar)
      : uniqueId(argUniqueId),
        name(std::move(argName)),
        avatar(std::move(argAvatar)),
        isHumanPlayer(human),
        previousPoints(points),
        currentPoints(points) {}

  // Takes the definition's id, name (translated into the current language) and avatar; a
  // definition without a name keeps the previous name and logs.
  void SetParticipantDefinition(
      std::shared_ptr<const Definition_ZVM_Leagues_Participant> definition);
  // Both point fields take the points; the points of the last game become 0.
  void SetPoints(int32_t points) {
    previousPoints = points;
    currentPoints = points;
    pointsReceivedInLastGame = 0;
    if (isHumanPlayer) NotifyHumanPointsSet();
  }
  void SetRanks(int32_t rank) {
    previousRankInTier = rank;
    currentRankInTier = rank;
  }
  // The ranking order: -1 when a ranks above b, 1 below, 0 for the same participant. More
  // points rank higher; on equal points the human ranks above a bot unless its points are 0;
  // two bots with equal points keep their previous ranks' order.
  static int ComparisonCurrentPoints(const Data_ZVM_Leagues_Participant& a,
                                     const Data_ZVM_Leagues_Participant& b);
  // Whether the human qualifies for the next tier (never in the top tier, nor without a
  // league manager).
  bool ShouldPromote() const;

  void SaveMyData(KVX::KVXIStorageWriter* writer) override;
  void LoadMyData(KVX::KVXIStorageReader* reader) override;

  int32_t uniqueId = 0;
  std::string name;
  // The avatar picture's asset path.
  std::string avatar;
  bool isHumanPlayer = false;
  std::shared_ptr<const Definition_ZVM_Leagues_Participant> participantDefinition;
  int32_t previousRankInTier = 0;
  int32_t currentRankInTier = 0;
  int32_t previousPoints = 0;
  int32_t currentPoints = 0;
  int32_t pointsReceivedInLastGame = 0;
  bool isPromoting = false;

 private:
  // The league manager's highest rating follows the human's points.
  static void NotifyHumanPointsSet();
};

// A player of a finished league game as the game reports it.
class ZVMILeaguesPlayer {
 public:
  virtual ~ZVMILeaguesPlayer() = default;
  virtual int32_t GetTotalScore() const = 0;
  virtual bool IsHumanPlayer() const = 0;
};

}  // namespace ZVM::Leagues
