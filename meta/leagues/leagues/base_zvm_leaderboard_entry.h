// One row of a leaderboard: whose it is, the name shown, the score it is ranked by and the
// avatar. A list of entries is in rank order (index 0 is rank 1), as whoever fills it sets.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace ZVM::Leagues {

class Base_ZVM_Leaderboard_Entry {
 public:
  Base_ZVM_Leaderboard_Entry() = default;
  Base_ZVM_Leaderboard_Entry(std::string argId, std::string argName, int32_t argScore,
                             int32_t argAvatarId, int32_t argFrameId, bool argIsHuman)
      : avatarId(argAvatarId),
        frameId(argFrameId),
        id_(std::move(argId)),
        name_(std::move(argName)),
        score_(argScore),
        isHuman_(argIsHuman) {}
  virtual ~Base_ZVM_Leaderboard_Entry() = default;

  const std::string& id() const { return id_; }
  const std::string& name() const { return name_; }
  int32_t score() const { return score_; }
  bool isHuman() const { return isHuman_; }

  int32_t avatarId = 0;
  int32_t frameId = 0;

 private:
  std::string id_;
  std::string name_;
  int32_t score_ = 0;
  bool isHuman_ = false;
};

}  // namespace ZVM::Leagues
