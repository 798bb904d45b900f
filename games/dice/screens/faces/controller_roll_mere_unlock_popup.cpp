/*
 * Fills one popup with a title, a description and one of three visuals: a how-to clip, a picture
 * or a die face. The controller looks up the text, sprite and colour once and hands them to its
 * layouts through ForEachLayout, so a layout switched to later holds the same content. Two
 * callbacks are tied to closing: ViewWillBeDismissed runs the one stored in the displayed layout,
 * ViewWasDismissed the one stored in the controller. Because the set-up methods clear the
 * controller's callback, SetOnDismissed has to be called after them.
 */
#include "games/dice/screens/faces/controller_roll_mere_unlock_popup.h"

#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/model/definitions_roll_mere_face.h"
#include "games/dice/screens/faces/faces_support.h"

namespace Rollmere {
namespace unlock_popup_cpp {

// Switches the component's whole scene object, so children go with it. A null component is
// skipped, which lets a layout leave a picture or animation unassigned.
void SetShown(eng::Component* component, bool shown) {
  if (component != nullptr) component->GetSceneObject()->SetActive(shown);
}

// The title and description key names of a newly unlocked face; empty names for a plain number.
std::pair<const char*, const char*> FaceKeys(const Face_Yacht_Die& face) {
  // Also protects front() below, which needs a non-empty list. A face with values {2, 5} takes the
  // dual-number keys, and so does one whose list is empty.
  if (face.values.size() != 1) {
    return {"ROLLMERE_HOW_TO_PLAY_DUAL_NUMBERS_TITLE",
            "ROLLMERE_HOW_TO_PLAY_PLUS_DESC_DUAL_NUMBERS"};
  }
  const DieSymbolEnum value = face.values.front();
  // Several symbols count as plus points, so they are recognised by the helper, while wild and the
  // multiplier are single values compared directly.
  if (Extensions_Die_Symbol_Enum::IsPlusSymbol(value)) {
    return {"ROLLMERE_HOW_TO_PLAY_PLUS_POINTS_TITLE", "ROLLMERE_HOW_TO_PLAY_PLUS_DESC_PLUS_POINTS"};
  }
  if (value == DieSymbolEnum::Wild)
    return {"ROLLMERE_HOW_TO_WILD_TITLE", "ROLLMERE_HOW_TO_PLAY_PLUS_DESC_WILDS"};
  if (value == DieSymbolEnum::MultiplyByTwo) {
    return {"ROLLMERE_HOW_TO_PLAY_MULTIPLIER_TITLE", "ROLLMERE_HOW_TO_PLAY_PLUS_DESC_MULTIPLIERS"};
  }
  // Empty strings rather than null pointers, because the callers read the first character to
  // decide whether there is a text to look up. A face with the single value 4 ends here.
  return {"", ""};
}

}  // namespace unlock_popup_cpp

using namespace unlock_popup_cpp;

// ---- Elements_Roll_Mere_Unlock_Popup ----------------------------------------------------------

void Elements_Roll_Mere_Unlock_Popup::SetAnimState(
    const std::shared_ptr<eng::AnimationClip>& clip) {
  // Switching objects on and off can run other code, so the layout is watched through a handle and
  // the method stops if it has gone.
  const eng::ObjPtr<Elements_Roll_Mere_Unlock_Popup> self(this);
  SetShown(infoImage.Get(), false);
  SetShown(diceBodyImage.Get(), false);
  SetWildFX(false);
  eng::Animation* animation = howToPlayAnim.Get();
  if (!self || animation == nullptr) return;
  animation->GetSceneObject()->SetActive(true);
  // Without a clip the animation's object stays switched on but nothing is started.
  if (!self || !clip) return;
  animation->SetClip(clip);
  animation->Play();
}

// Hides the other two visuals first. The popup is reused for different screens, so whatever the
// previous set-up showed has to be switched off here.
void Elements_Roll_Mere_Unlock_Popup::ShowSprite(const std::shared_ptr<eng::Sprite>& sprite) {
  SetShown(howToPlayAnim.Get(), false);
  SetShown(diceBodyImage.Get(), false);
  SetWildFX(false);
  if (eng::Image* image = infoImage.Get()) {
    image->GetSceneObject()->SetActive(true);
    image->SetSprite(sprite);
  }
}

void Elements_Roll_Mere_Unlock_Popup::ShowDiceSprite(const std::shared_ptr<eng::Sprite>& sprite,
                                                     const eng::Color& color, bool isWild) {
  SetShown(infoImage.Get(), false);
  SetShown(howToPlayAnim.Get(), false);
  SetWildFX(isWild);
  // Activates the body alone; the value image gets its colour and sprite below, and its own active
  // state is left as it was.
  SetShown(diceBodyImage.Get(), true);
  if (eng::Image* value = diceValueImage.Get()) {
    value->SetColor(color);
    value->SetSprite(sprite);
  }
}

void Elements_Roll_Mere_Unlock_Popup::SetWildFX(bool on) {
  if (eng::SceneObject* fx = wildFX.Get()) fx->SetActive(on);
}

void Elements_Roll_Mere_Unlock_Popup::SetTitleText(const std::string& text) {
  if (eng::Label* label = titleTMP.Get()) label->SetText(text);
}

void Elements_Roll_Mere_Unlock_Popup::SetDescriptionText(const std::string& text) {
  if (eng::Label* label = descriptionText.Get()) label->SetText(text);
}

// Stores the action on each call but adds the click listener once, so a later action replaces the
// earlier one instead of running beside it. With no button assigned closeWired_ stays false, and a
// later call can still wire it.
void Elements_Roll_Mere_Unlock_Popup::SetCloseButtonAction(std::function<void()> action) {
  closeAction_ = std::move(action);
  eng::Button* button = closeButton.Get();
  if (button == nullptr || closeWired_) return;
  closeWired_ = true;
  const eng::ObjPtr<Elements_Roll_Mere_Unlock_Popup> self(this);
  button->OnClick().AddListener([self] {
    if (!self) return;
    // Runs a copy, because the action may replace closeAction_ or destroy this layout while it is
    // still executing.
    auto action = self->closeAction_;
    if (action) action();
  });
}

// The callback is copied for the call and stays stored, so it runs at each dismissal until
// SetOnDismissed replaces it.
void Elements_Roll_Mere_Unlock_Popup::OnDismissed() {
  auto action = onDismissed;
  if (action) action();
}

// Points a copied layout at its own objects. An ObjPtr member added to the class belongs in this
// list; the clips and the sprite are shared pointers and are not remapped.
void Elements_Roll_Mere_Unlock_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(titleTMP);
  remap.Remap(descriptionText);
  remap.Remap(closeButton);
  remap.Remap(infoImage);
  remap.Remap(diceBodyImage);
  remap.Remap(diceValueImage);
  remap.Remap(wildFX);
  remap.Remap(howToPlayAnim);
}

// ---- Controller_Roll_Mere_Unlock_Popup --------------------------------------------------------

void Controller_Roll_Mere_Unlock_Popup::Init(const KVX::KVXLayout& currentLayout,
                                             const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Unlock_Popup> self(this);
  KVXMultiLayoutUI<Elements_Roll_Mere_Unlock_Popup>::Init(currentLayout, supportedLayouts);
  // The base Init may run code that destroys the popup, so this is checked before the layouts are
  // touched.
  if (!self) return;
  ForEachLayout([self](Elements_Roll_Mere_Unlock_Popup* layout) {
    layout->SetCloseButtonAction([self] {
      if (self) self->OnCloseButtonPressed();
    });
  });
}

// The callback goes to the layouts and not to the controller's own member. Each layout holds a
// copy, yet one runs per dismissal, since ViewWillBeDismissed asks the displayed layout alone.
void Controller_Roll_Mere_Unlock_Popup::SetUpWheelInfoPopup(std::function<void()> argOnDismissed) {
  onDismissed = nullptr;
  const std::string title = faces_support::Text("ROLLMERE_HOW_TO_WHEEL_TITLE");
  const std::string description = faces_support::Text("ROLLMERE_HOW_TO_WHEEL_DESC");
  ForEachLayout([&](Elements_Roll_Mere_Unlock_Popup* layout) {
    layout->SetOnDismissed(argOnDismissed);
    layout->ShowHowToWheel();
    layout->SetTitleText(title);
    layout->SetDescriptionText(description);
  });
}

void Controller_Roll_Mere_Unlock_Popup::SetUpCustomizationInfoPopup() {
  onDismissed = nullptr;
  const std::string title = faces_support::Text("ROLLMERE_HOW_TO_CUSTOMIZE_TITLE");
  const std::string description = faces_support::Text("ROLLMERE_HOW_TO_CUSTOMIZE_DESC");
  ForEachLayout([&](Elements_Roll_Mere_Unlock_Popup* layout) {
    // Clears a callback that an earlier wheel set-up may have left in the layout; it would
    // otherwise run when this screen closes.
    layout->SetOnDismissed(nullptr);
    layout->ShowHowToCustomize();
    layout->SetTitleText(title);
    layout->SetDescriptionText(description);
  });
}

void Controller_Roll_Mere_Unlock_Popup::SetUpKeepBothInfoPopup() {
  onDismissed = nullptr;
  const std::string title = faces_support::Text("ROLLMERE_HOW_TO_KEEP_BOTH_TITLE");
  const std::string description = faces_support::Text("ROLLMERE_HOW_TO_KEEP_BOTH_DESC");
  ForEachLayout([&](Elements_Roll_Mere_Unlock_Popup* layout) {
    layout->SetOnDismissed(nullptr);
    layout->ShowHowToKeepBoth();
    layout->SetTitleText(title);
    layout->SetDescriptionText(description);
  });
}

void Controller_Roll_Mere_Unlock_Popup::SetUpNewlyUnlockedInfoPopup(const Face_Yacht_Die& face) {
  onDismissed = nullptr;
  // Without definitions the popup still opens with its texts, a null sprite and plain white as the
  // colour.
  const std::shared_ptr<const Definitions_Roll_Mere_Face> definitions =
      faces_support::PlusDefinitions();
  const std::shared_ptr<eng::Sprite> sprite =
      definitions ? definitions->GetSpriteForFace(&face) : nullptr;
  const eng::Color color =
      definitions ? definitions->GetColorForFace(&face) : eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
  const std::string title = GetDieFaceTitle(face);
  const std::string description = GetDieFaceDescription(face);
  ForEachLayout([&](Elements_Roll_Mere_Unlock_Popup* layout) {
    layout->SetOnDismissed(nullptr);
    layout->ShowDiceSprite(sprite, color, face.IsWildFace());
    layout->SetTitleText(title);
    layout->SetDescriptionText(description);
  });
}

std::string Controller_Roll_Mere_Unlock_Popup::GetDieFaceTitle(const Face_Yacht_Die& face) {
  const char* key = FaceKeys(face).first;
  // A face without a key, such as a single 4, gets an empty title, and no text lookup is made for
  // the empty name.
  return *key == '\0' ? std::string() : faces_support::Text(key);
}

std::string Controller_Roll_Mere_Unlock_Popup::GetDieFaceDescription(const Face_Yacht_Die& face) {
  const char* key = FaceKeys(face).second;
  return *key == '\0' ? std::string() : faces_support::Text(key);
}

void Controller_Roll_Mere_Unlock_Popup::OnCloseButtonPressed() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

void Controller_Roll_Mere_Unlock_Popup::ViewWillBeDismissed() {
  if (Elements_Roll_Mere_Unlock_Popup* shown = currentlyDisplayedElement()) shown->OnDismissed();
}

void Controller_Roll_Mere_Unlock_Popup::ViewWasDismissed() {
  // Taken out first: the callback may show this popup again with a new one.
  auto action = std::move(onDismissed);
  // A moved-from std::function may still hold its target, so it is emptied by hand before the
  // call. Clearing it after the call would wipe a callback set from inside it.
  onDismissed = nullptr;
  if (action) action();
}

const KVX::KVXPresentationParams* Controller_Roll_Mere_Unlock_Popup::GetPresentationParams() {
  // With no layout displayed there is nothing to present, and null is returned.
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_Roll_Mere_Unlock_Popup::GetPresentationTarget() {
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

}  // namespace Rollmere
