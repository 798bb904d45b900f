/*
 * Plays sounds through the shared manager and remembers the code of each effect until StopAll.
 */
#include "games/session/rozed/controller_sound.h"

#include "ui/kit/manager_sound.h"

namespace Corvel::Game::Rozed {

std::shared_ptr<UIKit::Player_Sound> Controller_Sound::PlaySound(std::string_view code,
                                                                 float delayScale) {
  if (!_isActive) return nullptr;
  auto sound = UIKit::Manager_Sound::Instance().PlaySound(code, delayScale);
  if (sound && sound->Type() != Data::Sound::Bgm) _efxCodeList.emplace_back(code);
  return sound;
}

void Controller_Sound::StopAll() {
  // The codes are taken out first, so the member is empty while StopEfx runs; a code played twice
  // is stopped twice.
  const std::vector<std::string> codes = std::move(_efxCodeList);
  _efxCodeList.clear();
  for (const std::string& code : codes) UIKit::Manager_Sound::Instance().StopEfx(code);
}

}  // namespace Corvel::Game::Rozed
