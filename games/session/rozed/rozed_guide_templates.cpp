/*
 * Builds the object trees of two guide popups in code: one slides through pictures of the winning
 * patterns, the other explains an item. Each builder creates a root panel, attaches the popup
 * component, then creates the children and stores pointers to them in the component's fields. The
 * component therefore depends on this wiring, and a child left unassigned is unknown to it. The OK
 * buttons call Remove on the popup they were built with.
 */
#include "games/session/rozed/rozed_guide_templates.h"

#include <memory>
#include <string>

#include "appcore/services/manager_localize.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/named_enum.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/session/rozed/ui_rozed_guide_pattern_01_popup.h"
#include "games/session/tutorial/guide_ui_tutorial_popup_item.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::Game::Rozed::Templates {

namespace rozed_guide_templates_detail {

// The pictures of the card's winning patterns, one a pattern, in the guide's order.
std::shared_ptr<eng::Sprite> PatternPicture(const char* name) {
  // No pixels are drawn here; the sprite's name is what tells one pattern's picture from another.
  auto sprite =
      eng::Sprite::Create(std::make_shared<eng::Texture2D>(600, 600), eng::Rect(0, 0, 600, 600));
  sprite->SetName(name);
  return sprite;
}

}  // namespace rozed_guide_templates_detail

eng::SceneObject* PatternGuide() {
  using ::Corvel::UI::Templates::CaptionedButton;
  using ::Corvel::UI::Templates::FixedText;
  using eng::UiBuilder;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, "UI_Rozed_Guide_Pattern_01_Popup");
  auto* popup = root->AddComponent<UI::UI_Rozed_Guide_Pattern_01_Popup>();
  FixedText(root, "Text_Heading", {0, 620}, {900, 100}, "Winning patterns");
  eng::SceneObject* frame = UiBuilder::Node(root, "Pictures", {0, 150}, {600, 600});
  eng::SceneObject* target = UiBuilder::Node(frame, "Target", {0, 0}, {600, 600});
  // Target carries both pictures, so moving it moves them together and keeps them 600 apart,
  // exactly one picture width.
  popup->Target = target;
  // The picture that slides out keeps the first pattern; each new one slides in from the right.
  popup->Current = UiBuilder::Child<eng::Image>(target, "Current", {-600, 0}, {600, 600});
  popup->Next = UiBuilder::Child<eng::Image>(target, "Next", {0, 0}, {600, 600});
  // With Target at 600, Current sits at -600 + 600 = 0 and fills the frame while Next waits at 600
  // on the right. With Target at 0, Current is at -600 and Next fills the frame.
  popup->PosStart = {600, 0, 0};
  popup->PosEnd = {0, 0, 0};
  popup->Duration = 0.5f;
  popup->Delay = 1.5f;
  popup->Curve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // The order must match the title keys below, since picture and title are paired by position. A
  // pattern added here also needs PatternCount raised and a title key of its own.
  for (const char* name : {"Pattern_Row", "Pattern_Column", "Pattern_Diagonal", "Pattern_Corners"})
    popup->SourceTexture.push_back(rozed_guide_templates_detail::PatternPicture(name));
  // The list has to be filled before this, because front() on an empty vector is undefined.
  popup->Current->SetSprite(popup->SourceTexture.front());
  popup->Next->SetSprite(popup->SourceTexture.front());
  // Numbers start at 1, so the keys run from "rozed_guide_pattern_title_1" to
  // "rozed_guide_pattern_title_4".
  for (int i = 1; i <= PatternCount; ++i)
    popup->TitleKey.push_back(PatternTitleKeyPrefix + std::to_string(i));
  // Until the first slide ends the title is the first pattern's.
  popup->Title = UiBuilder::Text(root, "Text_Title", {0, -250}, {900, 100});
  popup->Title->SetText(Manager_Localize::Instance().GetString(popup->TitleKey.front()));
  CaptionedButton(root, PatternGuideOkName, {0, -600}, {400, 120}, "OK", popup,
                  [](UI::UI_Rozed_Guide_Pattern_01_Popup& live) { live.Remove(); });
  return root;
}

eng::SceneObject* ItemGuide() {
  using ::Corvel::UI::Templates::CaptionedButton;
  using eng::UiBuilder;
  using Popup = Data::Guide_UI_Tutorial_Popup_Item;
  using Item = GameLogic::Rozed::ItemType;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, "Guide_UI_Tutorial_Popup_Item");
  auto* popup = root->AddComponent<Popup>();
  // Each item type gets a setting holding its own two objects, so the popup can tell which ones
  // belong to the item. All the pictures share one position and all the icons another, so they
  // would overlap if shown together.
  for (Item type : {Item::BonusScore, Item::FreeDaub, Item::Choice, Item::BonusTime}) {
    // The object names come from the enum's text, so renaming an enum value renames the objects
    // too.
    const std::string name(rt::ToString(type));
    Popup::Setting_Guilde setting;
    setting.ItemType = type;
    // The picture goes in before the icon; keep that order for any code that indexes Transforms.
    setting.Transforms.emplace_back(
        UiBuilder::Child<eng::Image>(root, name + "Picture", {0, 300}, {500, 300})
            ->GetSceneObject());
    setting.Transforms.emplace_back(
        UiBuilder::Child<eng::Image>(root, name + "Icon", {0, 50}, {160, 160})->GetSceneObject());
    popup->SettingList.push_back(std::move(setting));
  }
  popup->Desc = UiBuilder::Text(root, "Text_Desc", {0, -150}, {900, 120});
  popup->Tip = UiBuilder::Text(root, "Text_Tip", {0, -300}, {900, 80});
  // The guide grows out of the slot its item came in and shrinks back into it.
  auto animations = std::make_shared<eng::AnimatorController>("Guide_PopUp");
  // Two slots with an open and a close clip each make four states. The slot changes only the
  // state's name; the curves are the same for both.
  for (int32_t slot = 0; slot < ItemGuideSlots; ++slot) {
    for (bool open : {true, false}) {
      // The name comes from the popup's own AnimationName, so the states registered here follow
      // any change to its naming scheme.
      const std::string name =
          Popup::AnimationName(open ? Popup::OpenAnimName : Popup::CloseAnimName, slot);
      auto clip = std::make_shared<eng::AnimationClip>(name);
      // Both axes get the same curve, which keeps the proportions. Opening runs from 0.6 to 1 in
      // 0.2 seconds, so it stands at 0.8 after 0.1; closing runs the same range backwards.
      for (auto axis : {eng::AnimatedProperty::LocalScaleX, eng::AnimatedProperty::LocalScaleY})
        clip->SetCurve("", axis,
                       open ? eng::AnimationCurve::Linear(0, 0.6f, ItemGuideAnimSeconds, 1)
                            : eng::AnimationCurve::Linear(0, 1, ItemGuideAnimSeconds, 0.6f));
      animations->AddState(name, clip);
    }
  }
  root->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(animations);
  CaptionedButton(root, ItemGuideOkName, {0, -550}, {400, 120}, "OK", popup,
                  [](Popup& live) { live.Remove(); });
  return root;
}

}  // namespace Corvel::Game::Rozed::Templates
