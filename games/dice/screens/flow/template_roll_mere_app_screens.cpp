/*
 * Builds the app's shared screens as object trees in code: the toolbar, play menu, badge, toasts,
 * progression bar and level-up screen, and the league screens. The first six are templates:
 * Register stores a builder for each under its name, SetPaths writes the asset paths derived from
 * the same names into the lazy-loading definitions, and Unregister removes the names again, so the
 * three must stay in step. BuildLeaguesScreens works differently: it hangs its prefabs under a
 * holder given by the caller and returns the definitions that refer to them. The small helpers at
 * the top create and place the parts for all of these builders.
 */
#include "games/dice/screens/flow/template_roll_mere_app_screens.h"

#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/material.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/services/localization/localize_text.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_horizontal_fill.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"
#include "games/dice/screens/definitions_roll_mere_lazy_loading.h"
#include "meta/leagues/leagues/badge_zvm_leagues.h"
#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/controller_zvm_leagues_promotion.h"
#include "meta/leagues/leagues/definitions_zvm_leagues_prefab.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_line_item.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_list.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_player_tier.h"
#include "meta/progression/levels/controller_zvm_level_up.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/particles_zvm_progression.h"
#include "meta/shell/popups/controller_zvm_play_menu.h"
#include "meta/shell/popups/system_zvm_toast.h"

namespace Rollmere::Template_Roll_Mere_App_Screens {

namespace {

// Every part gets a LayoutRect, which Span and the GetComponent calls further down rely on. A null
// parent gives a free-standing object, as BuildBadge uses it.
eng::SceneObject* Part(eng::SceneObject* parent, const std::string& name,
                       eng::Vector2 size = {200, 80}) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta(size);
  return object;
}

// The object spans that share of its parent's rectangle.
eng::SceneObject* Span(eng::SceneObject* object, float x0, float y0, float x1, float y1) {
  // The object must already have a LayoutRect. Zero position and size leave the anchors alone to
  // decide, so a size given earlier by Part is overwritten: (0.3, 0.05, 0.7, 0.15) in a parent of
  // 1000 by 1000 gives 400 by 100 units. The same object comes back so that calls can be nested.
  object->GetComponent<eng::LayoutRect>()->SetLayout({x0, y0}, {x1, y1}, {0.5f, 0.5f}, {0, 0},
                                                     {0, 0});
  return object;
}

// The label's rectangle has Part's default size, 200 by 80.
eng::Label* Text(eng::SceneObject* parent, const std::string& name) {
  return Part(parent, name)->AddComponent<eng::Label>();
}

// A label the screen fills from a localization key in code.
KVX::Localization::LocalizeText* Localized(eng::SceneObject* parent, const std::string& name) {
  // Both components go on one object. BuildPlayMenu depends on this when it fetches the label from
  // the localized text's object.
  eng::SceneObject* object = Part(parent, name);
  auto* text = object->AddComponent<KVX::Localization::LocalizeText>();
  text->targetText = object->AddComponent<eng::Label>();
  text->isSetInCode = true;
  return text;
}

// B can be any button component that has SetTargetGraphic and a label field. The picture lies on
// the button's own object, so the button's whole rectangle takes touches, and the label is a child
// of it.
template <class B>
B* LabelledButton(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = Part(parent, name);
  auto* button = object->AddComponent<B>();
  button->SetTargetGraphic(object->AddComponent<eng::Image>());
  button->label = Text(object, "Label");
  return button;
}

// A button that takes touches on its picture.
eng::Button* PictureButton(eng::SceneObject* object) {
  // For buttons without a label. The image is added here, so the object passed in should not have
  // one yet.
  auto* button = object->AddComponent<eng::Button>();
  button->SetTargetGraphic(object->AddComponent<eng::Image>());
  return button;
}

// The root of a multi-layout screen and its layouts' holder, which stays switched off: the
// controller shows copies of the layouts.
eng::SceneObject* Layouts(eng::SceneObject* root) {
  // The holder is switched off before any layout is added to it, so parts attached later are
  // inactive in the tree from the start.
  eng::SceneObject* layouts = eng::SceneObject::Create("Layouts", root);
  layouts->SetActive(false);
  return layouts;
}

eng::SceneObject* Root(const char* name) {
  // The object has no parent yet; its anchors make it fill whichever one it is placed under.
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return root;
}

// A name such as "UI/Dice/Results" becomes "Assets/Game/Resources/UI/Dice/Results.prefab", the
// same shape as AssetPath in template_game_results.h.
std::string Path(const char* name) {
  return std::string("Assets/Game/Resources/") + name + ".prefab";
}

}  // namespace

// The three buttons of the row (play, hint, leagues) go through place and get a flasher; settings
// and preview sit in holders of their own and get none.
eng::SceneObject* BuildToolbar() {
  eng::SceneObject* root = Root("Toolbar");
  auto* toolbar = root->AddComponent<Controller_Roll_Mere_Toolbar>();
  // The bar keeps to the strip below the board's own buttons, clear of every one of them.
  eng::SceneObject* object = Span(Part(Layouts(root), "Any"), 0.0f, 0.0f, 1.0f, 0.04f);
  auto* layout = object->AddComponent<Elements_Roll_Mere_Toolbar>();
  layout->toolbarContainerRect = object->GetComponent<eng::LayoutRect>();
  eng::SceneObject* buttons = Span(Part(object, "Buttons"), 0.0f, 0.0f, 1.0f, 1.0f);
  layout->buttonParent = buttons->GetComponent<eng::LayoutRect>();
  // Each button flashes its picture when the app asks it to.
  auto place = [](auto* button, float x) {
    // x is the button's centre as a share of the row: 0.7 gives a span from 0.62 to 0.78. Buttons
    // are 0.16 wide, so centres 0.2 apart leave a gap of 0.04; closer than 0.16 they would
    // overlap.
    Span(button->GetSceneObject(), x - 0.08f, 0.05f, x + 0.08f, 0.95f);
    auto* flasher = button->GetSceneObject()->template AddComponent<KVX::KVXImageFlasher>();
    // The flasher borrows the button's target graphic, so that has to be set before place runs;
    // LabelledButton does it.
    flasher->graphic = button->TargetGraphic();
    // Each button gets a new material, so a colour change during one flash does not tint the other
    // buttons.
    flasher->materialWithColorAdd = std::make_shared<eng::Material>();
    flasher->materialWithColorAdd->SetColor(KVX::KVXImageFlasher::COLOR_ADD_PROPERTY_NAME,
                                            flasher->flashStartingColor);
    // The button comes back with its own type, so the result fits fields of different button
    // classes.
    return button;
  };
  // The centre plays, the right of it hints (held down: a press and a release), the far right
  // opens the leagues hub; this app's toolbar has no more-games or info button.
  layout->centerButton = place(LabelledButton<KVX::KVXTMPButton>(buttons, ToolbarPlayButton), 0.5f);
  layout->midRightButton =
      place(LabelledButton<KVX::KVXPressReleaseTMPButton>(buttons, ToolbarHintButton), 0.7f);
  layout->farRightButton =
      place(LabelledButton<KVX::KVXTMPButton>(buttons, ToolbarLeaguesButton), 0.9f);
  // The two holders span 0.02 to 0.18 and 0.22 to 0.38 of the bar, so both end before the play
  // button begins at 0.42.
  eng::SceneObject* settings = Span(Part(object, "SettingsHolder"), 0.02f, 0.05f, 0.18f, 0.95f);
  // The button fills its holder, so moving or resizing the holder is enough to move or resize the
  // button.
  layout->settingsButton = PictureButton(Span(Part(settings, ToolbarSettingsButton), 0, 0, 1, 1));
  eng::SceneObject* preview = Span(Part(object, "PreviewHolder"), 0.22f, 0.05f, 0.38f, 0.95f);
  layout->previewDiceFacesButton =
      PictureButton(Span(Part(preview, ToolbarPreviewButton), 0, 0, 1, 1));
  toolbar->layoutPrefabs.emplace_back(layout);
  return root;
}

// The layout holds a header, an empty parent for the menu's entries, the cancel button and one
// sample entry that serves as the entries' prefab.
eng::SceneObject* BuildPlayMenu() {
  eng::SceneObject* root = Root("PlayMenu");
  auto* menu = root->AddComponent<ZVM::Shell::Controller_ZVM_Play_Menu>();
  eng::SceneObject* object = Part(Layouts(root), "Any", {900, 1400});
  auto* layout = object->AddComponent<ZVM::Shell::Elements_ZVM_Play_Menu>();
  layout->playMenuHeader = Localized(object, "Header");
  layout->playMenuButtonParent =
      Part(object, "Buttons", {800, 1000})->GetComponent<eng::LayoutRect>();
  layout->cancelButton = LabelledButton<KVX::KVXTMPButton>(object, "PlayMenu_Cancel");
  eng::SceneObject* prefabs = Part(object, "Prefabs");
  // This needs its own switch: a shown copy of the layout no longer lies under the inactive
  // "Layouts" holder, and without this the sample entry would appear in the menu.
  prefabs->SetActive(false);
  eng::SceneObject* buttonObject = Part(prefabs, "PlayMenu_Button", {800, 160});
  auto* button = buttonObject->AddComponent<ZVM::Shell::Button_ZVM_Play_Menu_Elements>();
  button->SetTargetGraphic(buttonObject->AddComponent<eng::Image>());
  button->_buttonIcon = Part(buttonObject, "Icon", {100, 100})->AddComponent<eng::Image>();
  button->_buttonText = Localized(buttonObject, "Label");
  // The button's label and its localized text are one and the same label, because Localized put
  // both components on a single object. A second label here would leave the two out of step.
  button->label = button->_buttonText->GetSceneObject()->GetComponent<eng::Label>();
  layout->_playMenuButtonPrefab = button;
  menu->layoutPrefabs.emplace_back(layout);
  return root;
}

// Made with Part and not Root, so the badge keeps a fixed size of 40 by 40 instead of filling the
// object it is placed on.
eng::SceneObject* BuildBadge() {
  eng::SceneObject* object = Part(nullptr, "Badge", {40, 40});
  auto* badge = object->AddComponent<KVX::KVXBadge>();
  badge->imageComponent = object->AddComponent<eng::Image>();
  badge->textComponent = Text(object, "Count");
  return object;
}

// Besides its rectangle the root carries only the toast system, which is handed no layouts here.
eng::SceneObject* BuildToasts() {
  eng::SceneObject* root = Root("Toasts");
  root->AddComponent<ZVM::Shell::System_ZVM_Toast>();
  return root;
}

// The layout hangs straight under the root, without a switched-off "Layouts" holder, so it is
// active as built.
eng::SceneObject* BuildProgressionBar() {
  eng::SceneObject* root = Root("ProgressionBar");
  auto* controller = root->AddComponent<ZVM::Progression::UI::Controller_ZVM_Progression>();
  controller->showHideDuration = 0.3f;
  // The bar keeps to the strip above the score card and takes no touches of its own.
  eng::SceneObject* object = Span(Part(root, "Any"), 0.0f, 0.93f, 1.0f, 1.0f);
  auto* e = object->AddComponent<ZVM::Progression::UI::Elements_ZVM_Progression>();
  // The presentation target and the canvas group both belong to the layout's object, so moving or
  // fading them takes the whole bar along.
  e->presentationTarget = object->GetTransform();
  e->showHideCanvasGroup = object->AddComponent<eng::CanvasGroup>();
  e->textCurrentTitle = Text(object, "Title");
  // The level ("Level 3") and the amount ("120 / 300 XP") as the bar shows them.
  e->barLvlLabel = Localized(object, "Level");
  e->barXPLabel = Localized(object, "Xp");
  eng::SceneObject* fill = Part(object, "Fill", {800, 40});
  // The fill component and the picture it works on are separate objects: the bar refers to the
  // component, the component to its child image.
  auto* bar = fill->AddComponent<KVX::KVXHorizontalFill>();
  bar->image = Part(fill, "Image", {800, 40})->AddComponent<eng::Image>();
  e->sliderXP = bar;
  e->progressBarMaterial = std::make_shared<eng::Material>();
  // The stripes start fully transparent, and the material is new for each bar, so changes to it
  // stay with that bar.
  e->progressBarMaterial->SetFloat(ZVM::Progression::UI::Elements_ZVM_Progression::STRIPE_ALPHA,
                                   0.0f);
  e->progressBarFadeDurationSeconds = 0.25f;
  eng::SceneObject* coin = Part(object, "Coin", {60, 60});
  e->xpProgressCoinIcon = coin->GetTransform();
  auto* particles =
      Part(object, "Particles")->AddComponent<ZVM::Progression::UI::Particles_ZVM_Progression>();
  eng::SceneObject* spark = Part(object, "Spark", {10, 10});
  // The spark is only the pattern for the particles; switched off, it does not show on the bar
  // itself.
  spark->SetActive(false);
  particles->particleTemplate = spark;
  // The particles head for the same coin that the bar keeps as its progress icon, so both fields
  // must go on naming one object.
  particles->destinationTransform = coin->GetTransform();
  particles->particleLifetime = 0.5f;
  particles->animationSpawnDuration = 1.0f;
  particles->experiencePointsPerParticle = 30.0f;
  e->experienceParticles = particles;
  e->titleBadge = Part(object, "TitleBadge");
  e->titlesCanvasGroup = Part(object, "Titles")->AddComponent<eng::CanvasGroup>();
  e->titlesShowHideDuration = 0.2f;
  // No daily streak in this app: its container stays switched off.
  e->dailyStreakContainer = Part(object, "Streak");
  e->dailyStreakContainer->SetActive(false);
  // The badge slot is a child of the streak's container, so it is hidden with it while its field
  // is still filled.
  e->dailyStreakBadgeContainer = Part(e->dailyStreakContainer.Get(), "BadgeSlot");
  // This has to follow the last part that is added: a graphic created after the loop would keep
  // its own raycast setting and could catch touches meant for the screen below. The argument true
  // takes in switched-off children too.
  for (eng::Graphic* graphic : object->GetComponentsInChildren<eng::Graphic>(true))
    graphic->SetRaycastTarget(false);
  controller->layoutPrefabs.emplace_back(e);
  return root;
}

// As with the progression bar, the layout hangs directly under the root. The parts that depend on
// the level reached, the shadow and the celebration, start switched off.
eng::SceneObject* BuildLevelUp() {
  eng::SceneObject* root = Root("LevelUp");
  auto* controller = root->AddComponent<ZVM::Progression::UI::Controller_ZVM_Level_Up>();
  controller->delayBeforeAutoProgressionRefresh = 0.5f;
  eng::SceneObject* object = Part(root, "Any", {900, 1200});
  auto* e = object->AddComponent<ZVM::Progression::UI::Elements_ZVM_Level_Up>();
  e->txtLevel = Localized(object, "Level");
  e->txtLevelShadow = Localized(object, "Shadow");
  // The shadow is a second localized label, hidden at first; its field is filled all the same, so
  // its text can be set while it is off.
  e->txtLevelShadow->GetSceneObject()->SetActive(false);
  e->txtReward = Text(object, "Reward");
  e->customRewardImage = Part(object, "Custom")->AddComponent<eng::Image>();
  e->defaultRewardImage = Part(object, "Default");
  e->significantLevelObject = Part(object, "Celebration");
  // Without a call that switches it on, a level shows no celebration.
  e->significantLevelObject->SetActive(false);
  e->doneButton = LabelledButton<KVX::KVXButton>(object, LevelUpDoneButton);
  // Replaces the default 200 by 80: in the layout of 900 by 1200 the button becomes 360 by 120,
  // with its lower edge 60 above the bottom.
  Span(e->doneButton->GetSceneObject(), 0.3f, 0.05f, 0.7f, 0.15f);
  controller->layoutPrefabs.emplace_back(e);
  return root;
}

namespace {

using ZVM::Leagues::View_ZVM_Leagues_Hub_Leaderboard_Line_Item;

// Builds one line of the leaderboard for the human or a bot. The row is tied to the middle of its
// parent's lower edge, pivot included, so its anchored y is the height of the row's own lower edge
// above the bottom of the list's content.
View_ZVM_Leagues_Hub_Leaderboard_Line_Item* Row(eng::SceneObject* parent, const char* name,
                                                float height, bool human) {
  eng::SceneObject* object = Part(parent, name, {900, height});
  auto* rect = object->GetComponent<eng::LayoutRect>();
  // With both anchors on one point the size set by Part is the row's real size, 900 by height;
  // anchors set apart would add a share of the parent to it.
  rect->SetAnchorMin({0.5f, 0.0f});
  rect->SetAnchorMax({0.5f, 0.0f});
  rect->SetPivot({0.5f, 0.0f});
  auto* row = object->AddComponent<View_ZVM_Leagues_Hub_Leaderboard_Line_Item>();
  row->rectTransform = rect;
  row->rankNumberLabel = Text(object, "Rank");
  row->avatarName = Text(object, "Name");
  row->pointsNumberLabel = Text(object, "Points");
  row->pointsReceivedBadgeImage = Part(object, "Badge", {40, 40})->AddComponent<eng::Image>();
  // The label is a child of the badge's picture, so it moves and hides with the badge.
  row->pointsReceivedLabel = Text(row->pointsReceivedBadgeImage->GetSceneObject(), "Received");
  row->pointsReceivedLabelRect = row->pointsReceivedLabel->GetComponent<eng::LayoutRect>();
  row->movementIcon = Part(object, "Arrow", {40, 40})->AddComponent<eng::Image>();
  // Only the human's row gets these parts. In a bot's row both fields stay unset, so code that
  // handles rows of either kind has to check them before use.
  if (human) {
    row->editContainer = Part(object, "Edit");
    row->editButton = row->editContainer->AddComponent<eng::Button>();
  }
  return row;
}

}  // namespace

// The definitions point at prefabs that live under holder, so the caller must keep holder alive
// for as long as the definitions are in use. The prefabs are handed over directly and not through
// the asset registry, so Register and Unregister do not touch them.
std::shared_ptr<ZVM::Leagues::Definitions_ZVM_Leagues_Prefab> BuildLeaguesScreens(
    eng::SceneObject* holder) {
  using namespace ZVM::Leagues;  // NOLINT: the league's screens
  auto definitions = std::make_shared<Definitions_ZVM_Leagues_Prefab>();
  // Done before the first child is added, so no prefab below is ever active in the tree while it
  // is being put together.
  holder->SetActive(false);

  // The hub: the player's tier, the ranked list of the tier and the footer's place.
  eng::SceneObject* hubObject = Part(holder, "LeaguesHub", {1080, 1920});
  auto* hub = hubObject->AddComponent<Controller_ZVM_Leagues_Hub>();
  eng::SceneObject* object = Part(hubObject, "Any", {1080, 1920});
  auto* e = object->AddComponent<Elements_ZVM_Leagues_Hub>();
  // The tier on top, the list below it, the footer at the bottom, close and help in the corners
  // above them all.
  eng::SceneObject* tierObject = Span(Part(object, "Tier"), 0.1f, 0.86f, 0.9f, 0.95f);
  e->playerTier = tierObject->AddComponent<View_ZVM_Leagues_Hub_Player_Tier>();
  e->playerTier->leagueTierLabel = Text(tierObject, "TierTitle");
  e->playerTier->leagueTierProgressLabel = Text(tierObject, "TierProgress");
  // The heights must not overlap: the footer takes 0.03 to 0.15, the list 0.17 to 0.84, the tier
  // 0.86 to 0.95 and the corner buttons 0.955 to 0.995. The container stays empty here; the footer
  // that belongs in it is built below as a prefab of its own.
  e->nextGameFooterContainer = Span(Part(object, "Footer"), 0.1f, 0.03f, 0.9f, 0.15f);
  eng::SceneObject* listObject = Span(Part(object, "List"), 0.05f, 0.17f, 0.95f, 0.84f);
  auto* scroll = listObject->AddComponent<eng::ScrollView>();
  // At the hub's height of 1920 the list shows 0.67 of it, about 1286 units, so content 2000 high
  // leaves some 714 units to scroll.
  auto* content = Part(listObject, "Content", {900, 2000})->GetComponent<eng::LayoutRect>();
  // The list's own rectangle is the window, and the content, its child, moves behind it,
  // vertically only.
  scroll->SetViewport(listObject->GetComponent<eng::LayoutRect>());
  scroll->SetContent(content);
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  e->leaderboard = listObject->AddComponent<View_ZVM_Leagues_Hub_Leaderboard_List>();
  e->leaderboard->scrollRect = scroll;
  // Both rows are children of the content and so scroll with it. The player's row is taller than
  // the bot's, 150 against 100, and is the one with the edit parts.
  e->leaderboard->player = Row(content->GetSceneObject(), "Player", 150, true);
  e->leaderboard->bots = {Row(content->GetSceneObject(), "Bot", 100, false)};
  e->buttonClose = LabelledButton<KVX::KVXTMPButton>(object, HubCloseButton);
  // Close and help mirror each other: 0.8 to 0.98 on the right, 0.02 to 0.2 on the left.
  Span(e->buttonClose->GetSceneObject(), 0.8f, 0.955f, 0.98f, 0.995f);
  e->buttonHelp =
      PictureButton(Span(Part(object, "Leagues_Hub_Help"), 0.02f, 0.955f, 0.2f, 0.995f));
  hub->layoutPrefabs.emplace_back(e);
  definitions->leaguesHubControllerPrefab = hub;

  // The footer: whether the next league game is ready and its play button.
  eng::SceneObject* footerObject = Part(holder, "LeaguesHubFooter");
  auto* footer = footerObject->AddComponent<View_ZVM_Leagues_Hub_Next_Game>();
  footer->leagueGameStatusContainer = Part(footerObject, "Status");
  // The label sits on the container itself, so switching the container off hides the status text
  // as well.
  footer->leagueGameStatusLabel = footer->leagueGameStatusContainer->AddComponent<eng::Label>();
  footer->buttonPlay = LabelledButton<KVX::KVXTMPButton>(footerObject, HubPlayButton);
  definitions->leaguesHubFooterPrefabs = {footer};

  // The badge that carries a game's points from the results screen to the hub.
  eng::SceneObject* badgeObject = Part(holder, "LeaguesTally", {1080, 1920});
  // The badge's object covers its whole parent, so the small picture inside can be placed at any
  // point of the screen.
  badgeObject->GetComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                          {0, 0});
  auto* badge = badgeObject->AddComponent<Badge_ZVM_Leagues_Points_Tally>();
  badge->pointsLabel = Text(badgeObject, "TallyPoints");
  eng::SceneObject* picture = Part(badgeObject, "TallyPicture", {40, 40});
  // Anchored to the top left corner with the pivot in the middle, so the anchored position is the
  // picture's centre measured from that corner: (100, -200) puts it 100 to the right and 200 down.
  // The size stays 40 by 40 whatever the parent's.
  picture->GetComponent<eng::LayoutRect>()->SetLayout({0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0},
                                                      {40, 40});
  badge->badgeImage = picture->AddComponent<eng::Image>();
  definitions->leaguesTallyBadgePrefab = badge;

  // The promotion popup: the new tier's title and badge, confetti and next.
  eng::SceneObject* popupObject = Part(holder, "LeaguesPromotion", {1080, 1920});
  auto* popup = popupObject->AddComponent<Controller_ZVM_Leagues_Promotion>();
  eng::SceneObject* layout = Part(popupObject, "Any", {900, 1200});
  auto* element = layout->AddComponent<Element_ZVM_Leagues_Promotion>();
  element->headerLabel = Text(layout, "Header");
  element->newTierLabel = Text(layout, "NewTier");
  element->leagueInfoLabel = Text(layout, "Info");
  eng::SceneObject* badgeLayers = Part(layout, "TierBadge");
  element->leaguesBadge = badgeLayers->AddComponent<Badge_ZVM_Leagues>();
  element->leaguesBadge->leagueTierBadgeBase =
      Part(badgeLayers, "Base")->AddComponent<eng::Image>();
  element->confettiParticles = Part(layout, "Confetti")->AddComponent<eng::ParticleSystem>();
  // At most 200 pieces of confetti are alive at once; more appear only as earlier ones end.
  element->confettiParticles->Main().maxParticles = 200;
  element->nextButton = LabelledButton<KVX::KVXTMPButton>(layout, PromotionNextButton);
  // The same place as the level-up screen's done button: 360 by 120 in a layout of 900 by 1200.
  Span(element->nextButton->GetSceneObject(), 0.3f, 0.05f, 0.7f, 0.15f);
  popup->layoutPrefabs.emplace_back(element);
  definitions->leaguesPromotedPrefab = popup;
  return definitions;
}

// The lambdas only say how to build, so nothing is created here. A template added to this list
// also needs its name in Unregister, and a path in SetPaths if it is to be loaded through the
// definitions.
void Register() {
  eng::AssetRegistry::RegisterTemplate(ToolbarName, [] { return BuildToolbar(); });
  eng::AssetRegistry::RegisterTemplate(PlayMenuName, [] { return BuildPlayMenu(); });
  eng::AssetRegistry::RegisterTemplate(BadgeName, [] { return BuildBadge(); });
  eng::AssetRegistry::RegisterTemplate(ToastsName, [] { return BuildToasts(); });
  eng::AssetRegistry::RegisterTemplate(ProgressionBarName, [] { return BuildProgressionBar(); });
  eng::AssetRegistry::RegisterTemplate(LevelUpName, [] { return BuildLevelUp(); });
}

// A name that is registered above but left out of this list would stay in the registry after the
// call.
void Unregister() {
  for (const char* name :
       {ToolbarName, PlayMenuName, BadgeName, ToastsName, ProgressionBarName, LevelUpName}) {
    eng::AssetRegistry::Unregister(name);
  }
}

// Changes the caller's definitions in place and loads nothing. The paths lead to these templates
// only while Register's entries are in the registry, and both sides use the same name constants,
// so renaming one keeps them matched.
void SetPaths(Definitions_Roll_Mere_Lazy_Loading& definitions) {
  definitions.defaultToolbarPath.SetAssetPath(Path(ToolbarName));
  definitions.defaultPlayMenuPath.SetAssetPath(Path(PlayMenuName));
  definitions.badgePath.SetAssetPath(Path(BadgeName));
  definitions.toastSystem.SetAssetPath(Path(ToastsName));
  definitions.progressionBarPath.SetAssetPath(Path(ProgressionBarName));
  definitions.levelUpPath.SetAssetPath(Path(LevelUpName));
}

}  // namespace Rollmere::Template_Roll_Mere_App_Screens
