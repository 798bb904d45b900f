/*
 * Init chooses one guide from the match flags, and the rest of the class feeds it. OnGenItem and
 * OnUseItem only record a timer per slot; OnUpdate turns those timers into waiting flags and hands
 * them to the guide's On, which passes on changes alone. The guide then shows its markers and
 * reports back through a callback, which for the tooltip saves that it has been shown.
 */
#include "games/session/rozed/ui_rozed_item_guide.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "foundation/core/player_prefs.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Game::Rozed::UI {

// ---- Transform_Guide ----

void UI_Rozed_ItemGuide::Transform_Guide::Init(SoundController soundController) {
  _soundController = std::move(soundController);
  ShowAll(false);
}

void UI_Rozed_ItemGuide::Transform_Guide::ShowAll(bool shown) {
  for (const auto& marker : ItemSlot) {
    if (marker) marker->SetActive(shown);
  }
  if (Extra) Extra->SetActive(shown);
}

// OnUpdate calls this for each known slot every time, so the filter keeps the alarm from
// restarting. A slot not seen before counts as false.
void UI_Rozed_ItemGuide::Transform_Guide::On(int slotIndex, bool value) {
  auto found = _flags.find(slotIndex);
  const bool before = found != _flags.end() && found->second;
  if (before == value) return;
  _flags[slotIndex] = value;
  OnChanged(slotIndex, value);
}

void UI_Rozed_ItemGuide::Transform_Guide::OnChanged(int slotIndex, bool active) {
  switch (eGuideType) {
    case RozedItemGuideType::Cursor: {
      if (auto callback = _callback) callback(eGuideType);
      if (slotIndex >= 0 && slotIndex < static_cast<int>(ItemSlot.size()) && ItemSlot[slotIndex]) {
        ItemSlot[slotIndex]->SetActive(active);
      }
      break;
    }
    case RozedItemGuideType::Tooltip: {
      // Counts again on every change. With three slots, the third waiting item shows the tooltip
      // and starts the alarm; using one leaves two, which hides and silences it.
      int waiting = 0;
      for (const auto& [slot, flag] : _flags) waiting += flag ? 1 : 0;
      if (waiting == static_cast<int>(ItemSlot.size())) {
        if (auto callback = _callback) callback(eGuideType);
        PlaySound();
        ShowAll(true);
      } else {
        ReleaseSound();
        ShowAll(false);
      }
      break;
    }
    default:
      break;
  }
}

void UI_Rozed_ItemGuide::Transform_Guide::PlaySound() {
  ReleaseSound();
  if (_soundController) _sound = _soundController(kAlarm);
}

void UI_Rozed_ItemGuide::Transform_Guide::ReleaseSound() {
  // The member is emptied before Release runs, so the guide no longer holds the sound during that
  // call.
  std::shared_ptr<UIKit::Player_Sound> sound = std::move(_sound);
  _sound.reset();
  if (sound) sound->Release();
}

bool UI_Rozed_ItemGuide::Transform_Guide::IsAlarmPlaying() const {
  return _sound && _sound->IsPlaying();
}

// ---- UI_Rozed_ItemGuide ----

bool UI_Rozed_ItemGuide::hasActivated() {
  return ::Util::Runtime::PlayerPrefsBool(kPrefKey, false).Value();
}

UI_Rozed_ItemGuide::eGuideType UI_Rozed_ItemGuide::GetGuideType(bool isReplay, bool isTutorial,
                                                                bool isLeagueTutorial) {
  // Replay and tutorial are tested first, so they win even when the league flag is set too.
  if (isReplay || isTutorial) return eGuideType::None;
  if (isLeagueTutorial) return eGuideType::Cursor;
  return hasActivated() ? eGuideType::None : eGuideType::Tooltip;
}

void UI_Rozed_ItemGuide::Init(bool isReplay, bool isTutorial, bool isLeagueTutorial,
                              SoundController soundController) {
  _guideType = GetGuideType(isReplay, isTutorial, isLeagueTutorial);
  // This will point into the Transform_Guides vector, so that vector must not be resized after
  // Init.
  _currentGuide = nullptr;
  for (Transform_Guide& guide : Transform_Guides) {
    if (guide.eGuideType == _guideType) _currentGuide = &guide;
    if (guide.Root) guide.Root->SetActive(guide.eGuideType == _guideType);
  }
  if (!_currentGuide) return;
  _currentGuide->Init(std::move(soundController));
  eng::ObjPtr<UI_Rozed_ItemGuide> self(this);
  _currentGuide->SetActiveCallback([self](eGuideType type) {
    if (self) self->ActiveCallback(type);
  });
}

void UI_Rozed_ItemGuide::ActiveCallback(eGuideType type) {
  // Takes effect at the next Init; the guide chosen for this match stays and may show again.
  if (type == eGuideType::Tooltip) ::Util::Runtime::PlayerPrefsBool(kPrefKey, false).SetValue(true);
}

void UI_Rozed_ItemGuide::OnGenItem(int slotIndex, GameLogic::Rozed::ItemType) {
  // An item generated at 10.0 s is due at 10.5 s. A new item in the same slot starts the wait
  // again.
  _activeTimer[slotIndex] =
      SlotTimer{static_cast<float>(eng::Time::TimeSinceStart()) + Delay, true};
}

void UI_Rozed_ItemGuide::OnUseItem(int slotIndex, GameLogic::Rozed::ItemType) {
  // The entry stays with holds false, so the next OnUpdate reports the slot as not waiting and its
  // marker goes off.
  _activeTimer[slotIndex] = SlotTimer{};
}

void UI_Rozed_ItemGuide::OnUpdate(float) {
  if (!_currentGuide) return;
  const float now = static_cast<float>(eng::Time::TimeSinceStart());
  for (const auto& [slot, timer] : _activeTimer) {
    const bool waiting = timer.holds && timer.due != 0 && timer.due < now;
    _currentGuide->On(slot, waiting);
  }
}

void UI_Rozed_ItemGuide::OnDestroy() {
  for (Transform_Guide& guide : Transform_Guides) guide.Release();
  _currentGuide = nullptr;
}

}  // namespace Corvel::Game::Rozed::UI
