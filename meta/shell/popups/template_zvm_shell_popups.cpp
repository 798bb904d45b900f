/*
 * Builds the shell's popups in code as trees of scene objects and hands back the root of each
 * tree. A builder makes the children first and stores pointers to them in the layout or component
 * that will drive them, so the behaviour itself lives in those classes. The four numbers given to
 * the Shared helpers are a centre and a size, as shares of the parent. Register ties the
 * parameterless builders to template names, and SetPaths writes the asset paths derived from those
 * names. The paged builders take their texts as arguments, so a caller runs them directly.
 */
#include "meta/shell/popups/template_zvm_shell_popups.h"

#include <iterator>
#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_builder.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/localize_text.h"
#include "framework/services/localization/localized_label_template.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_layout_template.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "meta/shell/fx/animation_zvm_victory.h"
#include "meta/shell/popups/controller_ui_settings_popup.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"
#include "meta/shell/popups/controller_zvm_play_menu.h"
#include "meta/shell/popups/controller_zvm_toast.h"
#include "meta/shell/popups/system_zvm_toast.h"
#include "meta/shell/profile/controller_zvm_gender_picker.h"
#include "meta/shell/ui/controller_zvm_hints_banner.h"
#include "meta/shell/ui/definitions_zvm_standard_lazy_loading.h"
#include "ui/kit/windows/slider_ui_toggle.h"

namespace ZVM::Shell::Template_ZVM_Shell_Popups {

namespace {

using KVX::MakeLayoutTemplate;
using KVX::SharedButton;
using KVX::SharedNode;
using KVX::SharedText;
// A plain function pointer carries no default arguments, so a call through this name has to spell
// out the position and the size, where SharedText may leave the size out.
constexpr auto Localized = &KVX::SharedLocalizedText;

// The key is looked up at the moment of the call and the label receives a finished string. A
// builder therefore fixes the language its texts are in when it runs.
std::string Translated(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

}  // namespace

// "UI/Shell/Badge" becomes "Assets/Game/Resources/UI/Shell/Badge.prefab".
std::string AssetPath(const char* name) {
  return std::string("Assets/Game/Resources/") + name + ".prefab";
}

eng::SceneObject* BuildSettingsPopup() {
  auto made =
      MakeLayoutTemplate<Controller_UI_Settings_Popup, Elements_UI_Settings_Popup>("SettingsPopup");
  Elements_UI_Settings_Popup* layout = made.layout;
  eng::SceneObject* object = made.object;
  // There are two groups: the controller holds the one on the root, the layout the one on its own
  // object. Each pointer must keep to its own object, or the two would act on the same group.
  made.controller->rootGroup = made.root->AddComponent<eng::CanvasGroup>();
  layout->rootGroup = object->AddComponent<eng::CanvasGroup>();
  layout->header = SharedText(object, "Title", 0.5f, 0.85f, 0.6f, 0.06f);
  layout->header->SetText(Translated("ZVM_SETTINGS"));
  // A row of the table holds the address of the layout's field, so that the loop can store the
  // toggle it makes straight into the layout.
  struct Switch {
    eng::ObjPtr<Corvel::UI::Slider_UI_Toggle>* toggle;
    const char* name;
    const char* key;
  };
  const Switch switches[] = {{&layout->_toggleBGM, "Music", "ZVM_MUSIC"},
                             {&layout->_toggleSFX, "Sound", "ZVM_SOUNDS"},
                             {&layout->_toggleVIBRATE, "Vibration", "ZVM_VIBRATION"}};
  // The three rows land at 0.7, 0.6 and 0.5. A row is 0.06 high, which leaves 0.04 between
  // neighbours; a fourth would sit at 0.4, still clear of the button at 0.3.
  float y = 0.7f;
  for (const Switch& each : switches) {
    // Text and toggle share the row's y. The toggle gets the bare name and the text the name with
    // a suffix, as in "Music" and "MusicLabel", so a search by name tells them apart.
    SharedText(object, std::string(each.name) + "Label", 0.3f, y, 0.4f, 0.06f)
        ->SetText(Translated(each.key));
    *each.toggle =
        SharedButton<Corvel::UI::Slider_UI_Toggle>(object, each.name, 0.75f, y, 0.2f, 0.06f);
    y -= 0.1f;
  }
  layout->_btnPlayOn =
      SharedButton<KVX::KVXTMPButton>(object, "KeepPlaying", 0.5f, 0.3f, 0.5f, 0.07f);
  layout->_btnPlayOn->label->SetText(Translated("ZVM_KEEP_PLAYING"));
  layout->_btnEndGame = SharedButton<KVX::KVXTMPButton>(object, "EndGame", 0.5f, 0.2f, 0.5f, 0.07f);
  layout->_btnEndGame->label->SetText(Translated("ZVM_END_GAME"));
  layout->closeButton = SharedButton<KVX::KVXTMPButton>(object, "Close", 0.88f, 0.9f, 0.12f, 0.06f);
  layout->closeButton->label->SetText(Translated("ZVM_CLOSE"));
  return made.root;
}

eng::SceneObject* BuildPlayMenu() {
  auto made = MakeLayoutTemplate<Controller_ZVM_Play_Menu, Elements_ZVM_Play_Menu>("PlayMenu");
  Elements_ZVM_Play_Menu* menu = made.layout;
  eng::SceneObject* object = made.object;
  menu->playMenuHeader = Localized(object, "Header", 0.5f, 0.8f, 0.8f, 0.06f);
  // The buttons the menu is configured with are made one above the other in the column.
  menu->playMenuButtonParent =
      eng::LayoutRect::Of(SharedNode(object, "Buttons", 0.5f, 0.5f, 0.8f, 0.5f));
  menu->cancelButton = SharedButton<KVX::KVXTMPButton>(object, "Cancel", 0.5f, 0.15f, 0.4f, 0.07f);
  // The holder is switched off, not the button inside it, whose own active state stays as it was
  // made.
  eng::SceneObject* prefabs = eng::UiBuilder::Stretched(object, "Prefabs");
  prefabs->SetActive(false);
  auto* button =
      SharedButton<Button_ZVM_Play_Menu_Elements>(prefabs, "PlayButton", 0.5f, 0.9f, 1.0f, 0.2f);
  button->_buttonIcon = SharedNode(button->GetSceneObject(), "Icon", 0.1f, 0.5f, 0.15f, 0.8f)
                            ->AddComponent<eng::Image>();
  button->_buttonText = Localized(button->GetSceneObject(), "Label", 0.6f, 0.5f, 0.7f, 0.8f);
  // The button's general label and its localised text end up as the same label object, so a text
  // set through either one shows. This has to follow the line that makes _buttonText, because it
  // reads from it.
  button->label = button->_buttonText->targetText;
  menu->_playMenuButtonPrefab = button;
  return made.root;
}

namespace {

// Shared by the plain and the help popup, which differ in their controller and layout types. It
// returns the whole template and not just the root, because the help popup goes on to fill fields
// of the layout and the controller. pageKeys must hold at least as many entries as pages says,
// though an entry itself may be null.
template <class Controller, class Elements>
KVX::KVXLayoutTemplate<Controller, Elements> MakePaged(const char* name, const char* headerKey,
                                                       const char* const* pageKeys, int pages) {
  auto made = MakeLayoutTemplate<Controller, Elements>(name);
  Elements* e = made.layout;
  eng::SceneObject* object = made.object;
  // The type of made depends on the template parameters, so the compiler needs the word template
  // here. The next line does without it because object is declared with a fixed type.
  made.controller->rootGroup = made.root->template AddComponent<eng::CanvasGroup>();
  e->rootGroup = object->AddComponent<eng::CanvasGroup>();
  e->header = SharedText(object, "Header", 0.5f, 0.88f);
  if (headerKey != nullptr) e->header->SetText(Translated(headerKey));
  e->closeButton = SharedButton<KVX::KVXTMPButton>(object, "Close", 0.88f, 0.94f, 0.12f, 0.05f);
  e->prevButton = SharedButton<KVX::KVXTMPButton>(object, "Prev", 0.2f, 0.12f, 0.25f, 0.06f);
  e->nextButton = SharedButton<KVX::KVXTMPButton>(object, "Next", 0.8f, 0.12f, 0.25f, 0.06f);
  // A single page has nothing to count.
  if (pages > 1) e->pageCount = SharedText(object, "Count", 0.5f, 0.12f, 0.2f, 0.05f);
  // A single dot is made, switched off, as the pattern for page dots. The group that is to hold
  // them starts out empty: no dots are made here, whatever the number of pages.
  eng::SceneObject* dot = SharedNode(object, "Dot", 0.5f, 0.05f, 0.02f, 0.01f);
  dot->SetActive(false);
  e->pageDotPrefab = dot->AddComponent<eng::Image>();
  e->pageDotGroup = SharedNode(object, "Dots", 0.5f, 0.05f, 0.5f, 0.02f)->GetTransform();
  // The pages all take the same place and lie on top of one another; choosing the visible one is
  // left to the controller. With three pages the objects are Page0, Page1 and Page2.
  for (int i = 0; i < pages; ++i) {
    eng::SceneObject* pageObject =
        SharedNode(object, "Page" + std::to_string(i), 0.5f, 0.5f, 0.9f, 0.6f);
    auto* page = pageObject->AddComponent<Page_ZVM_Paginated_Popup>();
    page->_group = pageObject->AddComponent<eng::CanvasGroup>();
    page->pageImage =
        SharedNode(pageObject, "Picture", 0.5f, 0.65f, 0.8f, 0.6f)->AddComponent<eng::Image>();
    page->_pageText = SharedText(pageObject, "Text", 0.5f, 0.2f, 0.9f, 0.3f);
    if (pageKeys[i] != nullptr) page->_pageText->SetText(Translated(pageKeys[i]));
    // Pages are appended in the order of their keys, so the index in this list matches the key's
    // index and the number in the object's name.
    e->pages.emplace_back(page);
  }
  return made;
}

// A flasher that pulses the button's picture with the flash material's added colour.
KVX::KVXImageFlasher* Flasher(KVX::KVXTMPButton* button) {
  // The flasher goes on the button's own object, so it lives and dies with the button. The button
  // must exist, since it is used without a check.
  auto* flasher = button->GetSceneObject()->AddComponent<KVX::KVXImageFlasher>();
  flasher->graphic = button->TargetGraphic();
  // A new material for each flasher: with a shared one, a colour set for the next button would
  // also show on the close button.
  flasher->materialWithColorAdd = std::make_shared<eng::Material>();
  // The material starts with the flasher's own starting colour, so the picture has the right look
  // before the first pulse.
  flasher->materialWithColorAdd->SetColor(KVX::KVXImageFlasher::COLOR_ADD_PROPERTY_NAME,
                                          flasher->flashStartingColor);
  return flasher;
}

}  // namespace

eng::SceneObject* BuildPaged(const char* name, const char* headerKey, const char* const* pageKeys,
                             int pages) {
  return MakePaged<Controller_ZVM_Paginated_Popup, Elements_ZVM_Paginated_Popup>(name, headerKey,
                                                                                 pageKeys, pages)
      .root;
}

eng::SceneObject* BuildHelpPaged(const char* name, const char* headerKey,
                                 const char* const* pageKeys, int pages) {
  auto made =
      MakePaged<Controller_ZVMFTUE_Help, Elements_ZVMFTUE_Help>(name, headerKey, pageKeys, pages);
  // MakePaged has already stored both buttons in the layout, which is why the flashers can only be
  // added after it.
  made.layout->nextButtonFlasher = Flasher(made.layout->nextButton.Get());
  made.layout->closeButtonFlasher = Flasher(made.layout->closeButton.Get());
  // The shade behind the pages, which the popup fades in from clear as it shows and out again
  // as it goes: its colour here is where the fade ends.
  eng::SceneObject* shade = eng::UiBuilder::Stretched(made.root, "Background");
  // The shade is made after the layout object, so it would come later among the root's children
  // and be drawn over the pages. Moving it to the front of the order puts it behind them.
  shade->GetTransform()->SetAsFirstSibling();
  auto* image = shade->AddComponent<eng::Image>();
  image->SetColor(eng::Color{0.0f, 0.0f, 0.0f, 0.6f});
  made.controller->backgroundImage = image;
  return made.root;
}

// The system starts with no host and no registered views. Init and AddToastSupport have to follow
// before it can accept a record, as EnqueueToast refuses types that have no view.
eng::SceneObject* BuildToastSystem() {
  eng::SceneObject* object = eng::UiBuilder::Stretched(nullptr, "Toasts");
  object->AddComponent<System_ZVM_Toast>();
  return object;
}

eng::SceneObject* BuildBasicToast() {
  auto made = MakeLayoutTemplate<Controller_ZVM_Toast, Elements_ZVM_Toast>("BasicToast");
  Elements_ZVM_Toast* toast = made.layout;
  eng::SceneObject* strip = SharedNode(made.object, "Strip", 0.5f, 0.9f, 0.9f, 0.08f);
  // The button covers the whole strip, so a touch on the text or the icon falls within it too. It
  // is made first, which places the text and icon after it in the order of children.
  toast->clickableArea =
      SharedButton<KVX::KVXTMPButton>(strip, "Clickable", 0.5f, 0.5f, 1.0f, 1.0f);
  // The text spans 0.25 to 0.95 of the strip and the icon 0.04 to 0.16, so they don't meet.
  // Widening one means checking the other.
  toast->toastLabel = SharedText(strip, "Text", 0.6f, 0.5f, 0.7f, 0.8f);
  eng::SceneObject* icon = SharedNode(strip, "Icon", 0.1f, 0.5f, 0.12f, 0.8f);
  toast->toastIcon = icon->AddComponent<eng::RawImage>();
  // The layout element sits on the same object as the picture, so sizes set on it apply to the
  // icon itself.
  toast->toastIconLayout = icon->AddComponent<eng::LayoutElement>();
  return made.root;
}

eng::SceneObject* BuildBadge() {
  // Unlike the popups, the badge has a fixed size of 40 by 40 and does not stretch: it is made
  // without a parent and is meant to sit on a button of any size.
  eng::SceneObject* object = eng::UiBuilder::Node(nullptr, "Badge", {0, 0}, {40, 40});
  auto* badge = object->AddComponent<KVX::KVXBadge>();
  badge->imageComponent = object->AddComponent<eng::Image>();
  badge->textComponent = eng::UiBuilder::Stretched(object, "Text")->AddComponent<eng::Label>();
  return object;
}

// There is no layout template here: the animation component sits directly on the root and holds
// the pointers to its parts.
eng::SceneObject* BuildVictory() {
  eng::SceneObject* object = eng::UiBuilder::Stretched(nullptr, "Victory");
  auto* victory = object->AddComponent<Animation_ZVM_Victory>();
  victory->_victoryAnimation = object->AddComponent<eng::Animation>();
  victory->canvasSquare = eng::LayoutRect::Of(SharedNode(object, "Square", 0.5f, 0.6f, 0.8f, 0.3f));
  // The texts become children of the square, so moving or scaling the square carries all six
  // along. Their numbers are shares of the square, not of the screen.
  eng::SceneObject* square = victory->canvasSquare->GetSceneObject();
  // Back, shadow and front share one place and are made in that order, so that the front text is
  // drawn last and stays readable. Changing the order would cover it. The subheader follows the
  // same pattern.
  victory->headerBackLabel = SharedText(square, "HeaderBack", 0.5f, 0.6f, 1.0f, 0.3f);
  victory->headerShadowLabel = SharedText(square, "HeaderShadow", 0.5f, 0.6f, 1.0f, 0.3f);
  victory->headerLabel = SharedText(square, "Header", 0.5f, 0.6f, 1.0f, 0.3f);
  victory->subheaderBackLabel = SharedText(square, "SubheaderBack", 0.5f, 0.3f, 1.0f, 0.2f);
  victory->subheaderShadowLabel = SharedText(square, "SubheaderShadow", 0.5f, 0.3f, 1.0f, 0.2f);
  victory->subheaderLabel = SharedText(square, "Subheader", 0.5f, 0.3f, 1.0f, 0.2f);
  // Particles, shine and vignette hang from the root, so they do not follow the square when it
  // moves.
  victory->particleParent = eng::UiBuilder::Stretched(object, "Particles");
  victory->shineCircle = SharedNode(object, "Shine", 0.5f, 0.6f, 0.6f, 0.3f);
  victory->vignette = eng::UiBuilder::Stretched(object, "Vignette");
  // Four sparkles at the banner's corners, shown with the full celebration only.
  const float corners[][2] = {{0.15f, 0.8f}, {0.85f, 0.8f}, {0.15f, 0.4f}, {0.85f, 0.4f}};
  // The square spans 0.45 to 0.75 in height, while the stars sit at 0.4 and 0.8 and are 0.04 high,
  // so they stay just outside its edges. The loop takes its count from the table: a new corner
  // there gives a new star.
  for (size_t i = 0; i < std::size(corners); ++i) {
    eng::SceneObject* star =
        SharedNode(object, "Star" + std::to_string(i), corners[i][0], corners[i][1], 0.06f, 0.04f);
    // The stars are decoration and must not catch touches meant for what lies beneath them.
    star->AddComponent<eng::Image>()->SetRaycastTarget(false);
    victory->quadStars.emplace_back(eng::LayoutRect::Of(star));
  }
  return object;
}

eng::SceneObject* BuildHintBanner() {
  auto made = MakeLayoutTemplate<View_ZVM_Hints_Banner, Elements_ZVM_Hints_Banner>("HintBanner");
  // No field keeps this group, so code that wants to fade the banner has to find it on the root.
  made.root->AddComponent<eng::CanvasGroup>();
  Elements_ZVM_Hints_Banner* layout = made.layout;
  eng::SceneObject* strip = SharedNode(made.object, "Strip", 0.5f, 0.55f, 0.9f, 0.06f);
  layout->hintBanner = strip->AddComponent<eng::Image>();
  layout->hintBanner->SetRaycastTarget(false);
  // The banner shows over the board while the player plays: neither its strip nor its text may
  // take the touches meant for the dice and the score card beneath.
  layout->hintLabel = SharedText(strip, "Hint", 0.5f, 0.5f, 0.95f, 0.9f);
  layout->hintLabel->SetRaycastTarget(false);
  return made.root;
}

eng::SceneObject* BuildGenderPicker() {
  auto made =
      MakeLayoutTemplate<Controller_ZVM_Gender_Picker, Elements_ZVM_Gender_Picker>("GenderPicker");
  Elements_ZVM_Gender_Picker* e = made.layout;
  eng::SceneObject* object = made.object;
  // Its own dimmer, under the layout: the picker asks before anything else goes on.
  eng::SceneObject* dim = eng::UiBuilder::Stretched(made.root, "Dimmer");
  // The dimmer is made after the layout, so without this step it would lie over the picker's
  // buttons.
  dim->SetAsFirstSibling();
  auto* shade = dim->AddComponent<eng::Image>();
  made.controller->bgDim = dim->AddComponent<KVX::KVXBackgroundDimmer>();
  // The dimmer works on the image that shares its object, and needs this pointer to reach it.
  made.controller->bgDim->target = shade;
  // The panel is made before the buttons so that they are drawn over it. It spans 0.1 to 0.9
  // across and 0.3 to 0.7 in height, which takes in all four.
  SharedNode(object, "Panel", 0.5f, 0.5f, 0.8f, 0.4f)->AddComponent<eng::Image>();
  e->buttonImageFemale =
      SharedButton<KVX::KVXTMPButton>(object, "ButtonImageFemale", 0.3f, 0.55f, 0.25f, 0.15f);
  e->buttonImageMale =
      SharedButton<KVX::KVXTMPButton>(object, "ButtonImageMale", 0.7f, 0.55f, 0.25f, 0.15f);
  // The text buttons get no words here: Elements_ZVM_Gender_Picker::Init gives them their labels.
  e->buttonFemale =
      SharedButton<KVX::KVXTMPButton>(object, "ButtonFemale", 0.3f, 0.4f, 0.3f, 0.06f);
  e->buttonMale = SharedButton<KVX::KVXTMPButton>(object, "ButtonMale", 0.7f, 0.4f, 0.3f, 0.06f);
  return made.root;
}

// The paged builders are absent because they need a name and texts, which a function without
// parameters cannot supply.
void Register() {
  const std::pair<const char*, eng::SceneObject* (*)()> builders[] = {
      {GenderPickerName, &BuildGenderPicker},
      {SettingsPopupName, &BuildSettingsPopup},
      {HintBannerName, &BuildHintBanner},
      {PlayMenuName, &BuildPlayMenu},
      {ToastSystemName, &BuildToastSystem},
      {BasicToastName, &BuildBasicToast},
      {BadgeName, &BuildBadge},
      {VictoryName, &BuildVictory}};
  // The capture copies the function pointer under a new name, since a structured binding cannot be
  // captured directly before C++20. Being a copy, it stays valid after the local table is gone.
  for (const auto& [name, build] : builders)
    eng::AssetRegistry::RegisterTemplate(name, [build = build] { return build(); });
}

// The paths come from the same name constants that Register uses, so renaming a template keeps
// both in step. A new template needs an entry in each function.
void SetPaths(Definitions_ZVM_Standard_Lazy_Loading& paths) {
  paths.defaultPlayMenuPath.SetAssetPath(AssetPath(PlayMenuName));
  paths.toastSystem.SetAssetPath(AssetPath(ToastSystemName));
  paths.basicToastUi.SetAssetPath(AssetPath(BasicToastName));
  paths.badgePath.SetAssetPath(AssetPath(BadgeName));
  paths.youWinVictoryAnim.SetAssetPath(AssetPath(VictoryName));
  paths.hintBannerPath.SetAssetPath(AssetPath(HintBannerName));
  paths.genderPickerPath.SetAssetPath(AssetPath(GenderPickerName));
}

}  // namespace ZVM::Shell::Template_ZVM_Shell_Popups
