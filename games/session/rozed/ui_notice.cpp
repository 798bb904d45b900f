/*
 * Shows one notice: Set stores the sound controller and type, switches on the matching look and
 * plays the type's sound. When the animation ends, EndCallback receives the notice.
 */
#include "games/session/rozed/ui_notice.h"

#include "engine/core/scene_object.h"
#include "games/session/rozed/controller_sound.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Game::Rozed::UI {

std::string_view UI_Notice::SoundOf(Type type) {
  switch (type) {
    case Type::Amazing:
      return "S_ROZED_HIT_TIER_3";
    case Type::Great:
      return "S_ROZED_HIT_TIER_2";
    // Both types share the lowest tier's sound.
    case Type::Good:
    case Type::BonusScore:
      return "S_ROZED_HIT_TIER_1";
    case Type::Rozed:
      return "V_ROZED_ROZED";
    case Type::NotCalled:
      return "S_ROZED_TOUCHMISS";
    case Type::NoRozed:
      return "S_ROZED_BUTTONMISS";
    case Type::TimeBonus:
      return "S_ROZED_TIMEBONUS";
    default:
      // An empty code makes PlaySound return without playing anything.
      return "";
  }
}

void UI_Notice::Set(Type type, Controller_Sound* soundController) {
  _soundController = soundController;
  _type = type;
  for (const Transform_Type& look : Transform_Types) {
    // Looks of other types are switched off too, so a reused notice keeps nothing from its last
    // showing.
    if (eng::SceneObject* object = look.Transform.Get()) object->SetActive(look.State == type);
  }
  // Comes after the controller is stored, since playing goes through it; a null controller means
  // silence.
  PlaySound(type);
}

void UI_Notice::PlaySound(Type type) {
  const std::string_view code = SoundOf(type);
  if (code.empty()) return;
  // The bingo voice is not doubled while it still plays.
  if (type == Type::Rozed && UIKit::Manager_Sound::Instance().IsPlayingSound(false, code)) return;
  PlaySound(code);
}

void UI_Notice::PlaySound(std::string_view code) {
  if (_soundController) _soundController->PlaySound(code);
}

void UI_Notice::OnEndAnimation() {
  // Copied: giving the notice back may clear it.
  const auto callback = EndCallback;
  if (callback) callback(this);
}

}  // namespace Corvel::Game::Rozed::UI
