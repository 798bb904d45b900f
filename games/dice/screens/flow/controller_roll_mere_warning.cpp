/*
 * Fits the shell's message box to one slot type by choosing its icons, body text and button
 * action. SetUpForSlot drives the rest and reaches the icons through ForEachWarningLayout. A
 * layout hides its six icons before showing those of a category, so setting up the same box again
 * does not mix two categories. The slot types are grouped in two switches, here in SetUpForSlot
 * and in BodyKeyForSlot, which must stay in step or icons and text would disagree.
 */
#include "games/dice/screens/flow/controller_roll_mere_warning.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"

namespace Rollmere {
namespace {

// The shown text of a key; nothing for no key.
std::string Text(const std::string& key) {
  // BodyKeyForSlot answers with an empty key for types it does not know, so this case is met in
  // normal use and skips the lookup.
  if (key.empty()) return {};
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

void Show(const eng::ObjPtr<eng::SceneObject>& icon, bool active) {
  if (eng::SceneObject* object = icon.Get()) object->SetActive(active);
}

}  // namespace

void Elements_Roll_Mere_Warning::HideAllIcons() {
  // The list holds pointers to the fields, so no handle is copied. A new icon has to be added here
  // and in RemapReferences, or it would stay visible beside another category's icons.
  for (const auto* icon : {&FullHouseIcon, &SmallStraightIcon, &LargeStraightIcon, &SmallFlushIcon,
                           &LargeFlushIcon, &QuintzoIcon}) {
    Show(*icon, false);
  }
}

void Elements_Roll_Mere_Warning::ShowFullHouseIcon() {
  HideAllIcons();
  Show(FullHouseIcon, true);
}

void Elements_Roll_Mere_Warning::ShowStraightIcons() {
  HideAllIcons();
  Show(SmallStraightIcon, true);
  Show(LargeStraightIcon, true);
}

void Elements_Roll_Mere_Warning::ShowFlushIcons() {
  HideAllIcons();
  Show(SmallFlushIcon, true);
  Show(LargeFlushIcon, true);
}

void Elements_Roll_Mere_Warning::ShowQuintzoIcon() {
  HideAllIcons();
  Show(QuintzoIcon, true);
}

void Elements_Roll_Mere_Warning::RemapReferences(const eng::ObjectRemap& remap) {
  Elements_ZVM_Message_Box::RemapReferences(remap);
  remap.Remap(FullHouseIcon);
  remap.Remap(SmallStraightIcon);
  remap.Remap(LargeStraightIcon);
  remap.Remap(SmallFlushIcon);
  remap.Remap(LargeFlushIcon);
  remap.Remap(QuintzoIcon);
}

void Controller_Roll_Mere_Warning::ForEachWarningLayout(
    const std::function<void(Elements_Roll_Mere_Warning*)>& action) {
  ForEachLayout([&](ZVM::Shell::Elements_ZVM_Message_Box* layout) {
    // The base class deals in plain message box layouts; one that is not a warning layout has no
    // such icons and is passed over.
    if (auto* warning = dynamic_cast<Elements_Roll_Mere_Warning*>(layout)) action(warning);
  });
}

void Controller_Roll_Mere_Warning::ShowFullHouseIcon() {
  ForEachWarningLayout([](Elements_Roll_Mere_Warning* layout) { layout->ShowFullHouseIcon(); });
}

void Controller_Roll_Mere_Warning::ShowStraightIcons() {
  ForEachWarningLayout([](Elements_Roll_Mere_Warning* layout) { layout->ShowStraightIcons(); });
}

void Controller_Roll_Mere_Warning::ShowFlushIcons() {
  ForEachWarningLayout([](Elements_Roll_Mere_Warning* layout) { layout->ShowFlushIcons(); });
}

void Controller_Roll_Mere_Warning::ShowQuintzoIcon() {
  ForEachWarningLayout([](Elements_Roll_Mere_Warning* layout) { layout->ShowQuintzoIcon(); });
}

std::string Controller_Roll_Mere_Warning::BodyKeyForSlot(Slot_Roll_Mere_ScoreType kind) {
  using S = Slot_Roll_Mere_ScoreType;
  switch (kind) {
    case S::FullHouse:
      return "ROLLMERE_WARNING_FULL_HOUSE_BODY";
    case S::SmallStraight:
    case S::LargeStraight:
      return "ROLLMERE_WARNING_STRAIGHT_BODY";
    case S::SmallFlush:
    case S::LargeFlush:
      return "ROLLMERE_WARNING_FLUSH_BODY";
    case S::Quintzo:
      return "ROLLMERE_WARNING_POPUP_BODY";
    default:
      return {};
  }
}

void Controller_Roll_Mere_Warning::SetUpForSlot(Slot_Roll_Mere_ScoreType kind,
                                                std::function<void()> onNeverShowAgain) {
  using S = Slot_Roll_Mere_ScoreType;
  // The message box shows what it is given: the keys are translated here, as every box's
  // caller does.
  SetTitle(Text(TITLE_KEY));
  // Set to unticked each time, so a tick from an earlier set-up is not carried over.
  SetCheckBox(Text(NEVER_SHOW_AGAIN_KEY), false);
  switch (kind) {
    case S::FullHouse:
      ShowFullHouseIcon();
      break;
    case S::SmallStraight:
    case S::LargeStraight:
      ShowStraightIcons();
      break;
    case S::SmallFlush:
    case S::LargeFlush:
      ShowFlushIcons();
      break;
    case S::Quintzo:
      ShowQuintzoIcon();
      break;
    // Nothing is hidden for other types: the icons keep the state they had before the call.
    default:
      break;
  }
  // For example, SmallStraight shows both straight icons above and takes
  // ROLLMERE_WARNING_STRAIGHT_BODY here, exactly as LargeStraight does.
  SetMainText(Text(BodyKeyForSlot(kind)));
  const eng::ObjPtr<Controller_Roll_Mere_Warning> self(this);
  // The box dismisses itself after the action (the button dismisses on click).
  SetButton2(
      Text(CLOSE_KEY),
      [self, onNeverShowAgain = std::move(onNeverShowAgain)] {
        if (!self) return;
        // The tick is read at the click, not at set-up. The action must stay the last step, since
        // it may destroy the box.
        if (self->IsChecked() && onNeverShowAgain) onNeverShowAgain();
      },
      ButtonColor::Blue);
}

}  // namespace Rollmere
