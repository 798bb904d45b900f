#include "games/session/rozed/controller_sound.h"

#include "ui/kit/manager_sound.h"

namespace Corvel::Game::Rozed {

namespace controller_sound {
// Music codes of the sound table start with "M_".
bool IsMusic(std::string_view code) { return code.size() >= 2 && code[0] == 'M' && code[1] == '_'; }
}  // namespace controller_sound

std::shared_ptr<UIKit::Player_Sound> Controller_Sound::PlaySound(std::string_view code, float delayScale) {
  if (!_isActive) return nullptr;
  auto sound = UIKit::Manager_Sound::Instance().PlaySound(code, delayScale);
  if (sound && !controller_sound::IsMusic(code)) {
    _efxCodeList.emplace_back(code);
    _players.push_back(sound);
  }
  return sound;
}

void Controller_Sound::StopAll() {
  auto players = std::move(_players);
  _players.clear();
  _efxCodeList.clear();
  for (const auto& weak : players) {
    if (auto player = weak.lock()) player->Stop();
  }
}

}  // namespace Corvel::Game::Rozed
