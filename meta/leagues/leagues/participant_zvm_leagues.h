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
  int32_t uniqueId = 0;
  std::string name;
  bool isHumanPlayer = false;
  std::shared_ptr<const Definition_ZVM_Leagues_Participant> participantDefinition;
};

}  // namespace ZVM::Leagues
