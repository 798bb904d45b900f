// One avatar a player may choose: its id and picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace eng {
class Sprite;
}

namespace ZVM::Shell {

struct Definition_ZVM_Avatar {
  Definition_ZVM_Avatar() = default;
  Definition_ZVM_Avatar(int32_t argUniqueId, std::string argAvatar,
                        std::shared_ptr<eng::Sprite> argSprite = nullptr)
      : uniqueId(argUniqueId), avatar(std::move(argAvatar)), sprite(std::move(argSprite)) {}

  const std::shared_ptr<eng::Sprite>& GetAvatarSprite() const { return sprite; }
  int32_t GetUniqueID() const { return uniqueId; }

  int32_t uniqueId = 0;
  // The picture's asset path; empty: no picture.
  std::string avatar;
  // The loaded picture the selector's cells show; none: the cell keeps its own.
  std::shared_ptr<eng::Sprite> sprite;
};

}  // namespace ZVM::Shell
