/*
 * Reads the free-daub time from the shared game cache on each update, writes it as a countdown and
 * vibrates once per second near the end.
 */
#include "games/session/rozed/wild_ui_skill.h"

#include <string>

#include "appcore/services/manager_haptic.h"
#include "engine/text/label.h"
#include "foundation/util/queue_acting.h"
#include "games/rules/rozed/rozed_game.h"

namespace Corvel::Game::Rozed {

void Wild_UI_Skill::SetQueue_Acting(Util::Queue_Acting* queue, const eng::Object* owner) {
  _actingQueue = queue;
  _queueOwner = const_cast<eng::Object*>(owner);
}

bool Wild_UI_Skill::Immediately() const {
  // The queue is a raw pointer, so it is only asked while its owner is still alive.
  return _actingQueue && _queueOwner && _actingQueue->Immediately();
}

void Wild_UI_Skill::Update() {
  if (!_gameCache) return;
  const auto& remains = _gameCache->ItemRemainTimes;
  if (const auto* remain = remains.Find(GameLogic::Rozed::ItemType::FreeDaub))
    SetTime(remain->RemainMs);
}

void Wild_UI_Skill::SetTime(int remainMs) {
  // With 2500 ms left, seconds is 2, the label shows 3 and the haptic may play; at 3000 ms seconds
  // is 3, shown as 4, without a haptic.
  const int seconds = remainMs / 1000;
  if (TimeText) TimeText->SetText(std::to_string(seconds + 1));
  PlayHaptic(seconds);
}

void Wild_UI_Skill::PlayHaptic(int seconds) {
  if (Immediately()) return;
  if (seconds == _prePlayHapticSec) return;
  _prePlayHapticSec = seconds;
  if (seconds < 3) ::Game::Manager_Haptic::Instance().PlayHapticData(kHaptic);
}

void Wild_UI_Skill::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(TimeText);
}

}  // namespace Corvel::Game::Rozed
