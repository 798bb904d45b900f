#include "ui/kit/manager_sound.h"

#include <algorithm>

namespace Corvel::UIKit {

void Player_Sound::Stop() {
  if (!playing_) return;
  playing_ = false;
  Manager_Sound::Instance().requests_.push_back("stop " + code_);
}

void Manager_Sound::AddSound(std::string code) {
  if (std::find(codes_.begin(), codes_.end(), code) == codes_.end()) codes_.push_back(std::move(code));
}

std::shared_ptr<Player_Sound> Manager_Sound::PlaySound(std::string_view code, float /*delayScale*/) {
  if (std::find(codes_.begin(), codes_.end(), code) == codes_.end()) return nullptr;
  requests_.push_back("play " + std::string(code));
  return std::make_shared<Player_Sound>(std::string(code));
}

}  // namespace Corvel::UIKit
