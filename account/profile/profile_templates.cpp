/*
 * Builds the profile widgets in code: nodes are created under a parent, components are added to
 * them, and the components' public reference fields are pointed at the new parts. Small builders
 * make up the larger ones, so the unlock popup is put together from ProfileAvatar and
 * CeremonyLine, which in turn use AvatarLooks, EmojiView and ItemView. No state is kept between
 * calls; the results live in the node tree and in those reference fields. The order in which
 * siblings are created matters where they overlap, as in the avatar.
 */
#include "account/profile/profile_templates.h"

#include <string>

#include "account/profile/icon_ui_achievement.h"
#include "account/profile/message_ui_ceremony.h"
#include "account/profile/popup_ui_achievement_unlock.h"
#include "account/profile/ui_avatar.h"
#include "account/profile/ui_emoji.h"
#include "account/profile/ui_level.h"
#include "data/items/ui_item_base.h"
#include "data/items/ui_item_slot.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/ui_text.h"

namespace Corvel::UI::Templates {

namespace profile_templates {

using eng::UiBuilder;

// The view and its root are 80 by 80 whatever the size of the widget around them; a caller with
// another size does not change that.
Item::UI::UIItemBase* ItemView(eng::SceneObject* parent, const std::string& name) {
  auto* view =
      UiBuilder::Node(parent, name, {0, 0}, {80, 80})->AddComponent<Item::UI::UIItemBase>();
  view->ItemObjectRoot = UiBuilder::Node(view->GetSceneObject(), "Root", {0, 0}, {80, 80});
  return view;
}

}  // namespace profile_templates

using namespace profile_templates;

void AvatarLooks(Account::UIAvatar* avatar) {
  if (!avatar) return;
  eng::SceneObject* object = avatar->GetSceneObject();
  // Creates a stretched slot for one kind and records it in Equipments, so each call also changes
  // the list that decides whether slots are needed at all.
  const auto slot = [avatar](eng::SceneObject* parent, Shared::INVENTORY kind) {
    auto* view = UiBuilder::Stretched(parent, "Slot_" + rt::ToString(kind))
                     ->AddComponent<Item::UI::UIItemSlot>();
    view->inventory = kind;
    avatar->Equipments.push_back(view);
  };
  // Read once, before the first slot is made. Testing Equipments again further down would find the
  // background slot just added and leave out the avatar and border slots.
  const bool slots = avatar->Equipments.empty();
  if (slots) slot(object, Shared::INVENTORY::BACKGROUND);
  // Made whether or not the slots are, because AvatarItemRoot has to be set in either case.
  eng::SceneObject* items = UiBuilder::Stretched(object, "AvatarItemRoot");
  avatar->AvatarItemRoot = items;
  if (slots) slot(items, Shared::INVENTORY::AVATAR);
  eng::SceneObject* photo = UiBuilder::Stretched(object, "CustomImageRoot");
  avatar->CustomImageRoot = photo->AddComponent<eng::Image>();
  avatar->CustomImage = UiBuilder::Stretched(photo, "CustomImage")->AddComponent<eng::Image>();
  // The item root stays active and the photo root starts inactive, so the two looks are not shown
  // together.
  photo->SetActive(false);
  // Created last so that the border comes after both looks among the siblings and frames the photo
  // as well as the item.
  if (slots) slot(object, Shared::INVENTORY::BORDER);
}

void LevelExperience(Account::UILevel* level, eng::Vector2 at, eng::Vector2 size) {
  if (!level) return;
  eng::SceneObject* bar = UiBuilder::Node(level->GetSceneObject(), "ExpBar", at, size);
  bar->AddComponent<eng::Image>();
  auto* gauge = bar->AddComponent<eng::Slider>();
  eng::SceneObject* fill = UiBuilder::Node(bar, "Fill", {0, 0}, size);
  // The fill does not take taps, and neither does the handle below; they would otherwise cover the
  // bar, whose button asks for the tool tip.
  fill->AddComponent<eng::Image>()->SetRaycastTarget(false);
  gauge->SetFillRect(eng::LayoutRect::Of(fill));
  // A square as high as the bar: a bar of 400 by 20 gets a handle of 20 by 20.
  eng::SceneObject* handle = UiBuilder::Node(bar, "Handle", {0, 0}, {size.y, size.y});
  handle->AddComponent<eng::Image>()->SetRaycastTarget(false);
  gauge->SetHandleRect(eng::LayoutRect::Of(handle));
  // Sets the starting value without raising a change event.
  gauge->SetValueWithoutNotify(0.0f);
  level->ExpGauge = gauge;
  level->ExpText = UiBuilder::Text(bar, "Text_Exp", {0, 0}, size);
  // An anchor without a size, shifted up by the bar's own height: 20 for a bar 20 high.
  level->ExpTooltipRoot =
      eng::LayoutRect::Of(UiBuilder::Node(bar, "ExpTooltipRoot", {0, size.y}, {0, 0}));
  // The bar takes the tap that asks for the exact experience.
  bar->AddComponent<eng::Button>()->OnClick().AddListener(
      [held = eng::ObjPtr<Account::UILevel>(level)] {
        // The listener holds an object reference and tests it at each tap, so a tap after the
        // level widget is gone does nothing.
        if (Account::UILevel* live = held.Get()) live->OnClicked_ExpBar();
      });
}

Account::UIEmoji* EmojiView(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                            eng::Vector2 size) {
  auto* emoji = UiBuilder::Node(parent, name, at, size)->AddComponent<Account::UIEmoji>();
  // The item view is named after the emoji, so "Emoji" gets a child "EmojiItem".
  emoji->_itemBase = ItemView(emoji->GetSceneObject(), name + "Item");
  return emoji;
}

Account::UIAvatar* ProfileAvatar(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                                 eng::Vector2 size) {
  eng::SceneObject* avatar = UiBuilder::Node(parent, name, at, size);
  avatar->AddComponent<eng::Image>();
  auto* shown = avatar->AddComponent<Account::UIAvatar>();
  // Takes the component and not the node, because the slots and photo parts are recorded in it.
  AvatarLooks(shown);
  return shown;
}

Account::Message_UI_Ceremony* CeremonyLine(eng::SceneObject* parent, const std::string& name,
                                           eng::Vector2 at, const std::string& editButtonName) {
  eng::SceneObject* ceremony = UiBuilder::Node(parent, name, at, {800, 120});
  auto* message = ceremony->AddComponent<Account::Message_UI_Ceremony>();
  // On the same node as the message, above the texts, badge, emoji and edit button, so one opacity
  // fades them all together.
  message->_canvasGroup = ceremony->AddComponent<eng::CanvasGroup>();
  message->_ceremonyText = UiBuilder::Text(ceremony, "Text", {0, 0}, {600, 80});
  message->_ceremonySpecialText = UiBuilder::Text(ceremony, "SpecialText", {0, 0}, {600, 80});
  // Measured from the centre, the line reaches from -400 to 400 and the texts from -300 to 300.
  // The badge takes -390 to -310 and the emoji mirrors it on the right.
  auto* badge = UiBuilder::Node(ceremony, "Badge", {-350, 0}, {80, 80})
                    ->AddComponent<Account::Icon_UI_Achievement>();
  badge->_itemBase = ItemView(badge->GetSceneObject(), "BadgeItem");
  message->_achievement = badge;
  message->_emoji = EmojiView(ceremony, "Emoji", {350, 0}, {80, 80});
  // An empty name means no button and leaves _EditBtn unset, which SetMessage accepts. The button
  // spans 410 to 490, just outside the 800 wide line.
  if (!editButtonName.empty()) {
    eng::SceneObject* edit = UiBuilder::Node(ceremony, editButtonName, {450, 0}, {80, 80});
    edit->AddComponent<eng::Image>();
    message->_EditBtn = edit->AddComponent<eng::Button>();
  }
  return message;
}

eng::SceneObject* AchievementUnlockPopup() {
  using Account::Popup_UI_Achievement_Unlock;
  // Built without a parent and returned to the caller, who decides where the popup goes.
  eng::SceneObject* root = UiBuilder::Panel(nullptr, AchievementUnlockName);
  auto* popup = root->AddComponent<Popup_UI_Achievement_Unlock>();
  UIText(UiBuilder::Text(root, "Text_Unlock_Title", {0, 700}, {800, 80}))
      .SetLocalizeKey("unlock_item_popup_title");
  // The decoration unlocked, worn by the avatar.
  eng::SceneObject* deco = UiBuilder::Node(root, "Deco", {0, 250}, {1000, 700});
  popup->_decoObject = deco;
  popup->_avatar = ProfileAvatar(deco, "Avatar_Unlock", {0, 150}, {300, 300});
  eng::SceneObject* decoTexts = UiBuilder::Node(deco, "DecoTexts", {0, -150}, {800, 200});
  // Nothing adds a LayoutRect here: this relies on the builder's node already having one. It is
  // the layout that FillTexts rebuilds after changing the two labels inside it.
  popup->_decoTextLayout = decoTexts->GetComponent<eng::LayoutRect>();
  popup->_decotext = UiBuilder::Text(decoTexts, "Text_Unlock_Deco", {0, 40}, {800, 80});
  popup->_decoother = UiBuilder::Text(decoTexts, "Text_Unlock_Deco_Other", {0, -40}, {800, 80});
  // The ceremony line unlocked, under the player's avatar.
  eng::SceneObject* ceremony = UiBuilder::Node(root, "Ceremony", {0, 250}, {1000, 700});
  // Has the same place and size as the decoration part, and both are left active here. OnEnter
  // turns one on and the other off for the slots it previews.
  popup->_ceremonyObject = ceremony;
  popup->_ceremonyAvata = ProfileAvatar(ceremony, "Avatar_Unlock_Player", {0, 200}, {240, 240});
  // The empty name leaves out the edit button, as the popup only previews the line.
  popup->_ceremonyMessage = CeremonyLine(ceremony, "Message_UI_Ceremony", {0, 0}, "");
  eng::SceneObject* ceremonyTexts =
      UiBuilder::Node(ceremony, "CeremonyTexts", {0, -180}, {800, 200});
  popup->_ceremonyTextLayout = ceremonyTexts->GetComponent<eng::LayoutRect>();
  popup->_ceremonytext = UiBuilder::Text(ceremonyTexts, "Text_Unlock_Ceremony", {0, 40}, {800, 80});
  popup->_ceremonyother =
      UiBuilder::Text(ceremonyTexts, "Text_Unlock_Ceremony_Other", {0, -40}, {800, 80});
  eng::SceneObject* claim =
      UiBuilder::Node(root, AchievementClaimButtonName, {0, -400}, {400, 120});
  claim->AddComponent<eng::Image>();
  // No listener is attached here; the popup's OnEnter does that. The close button below gets its
  // listener at once.
  popup->_ClaimBtn = claim->AddComponent<eng::Button>();
  UIText(UiBuilder::Text(claim, "Label", {0, 0}, {400, 80}))
      .SetLocalizeKey("unlock_item_popup_claim_button");
  eng::SceneObject* close =
      UiBuilder::Node(root, AchievementCloseButtonName, {420, 700}, {100, 100});
  close->AddComponent<eng::Image>();
  close->AddComponent<eng::Button>()->OnClick().AddListener(
      [held = eng::ObjPtr<Popup_UI_Achievement_Unlock>(popup)] {
        if (Popup_UI_Achievement_Unlock* live = held.Get()) live->OnClickClose();
      });
  return root;
}

}  // namespace Corvel::UI::Templates
