/*
 * Builds the dice popups in code as object trees and makes them loadable by name. Builders whose
 * controller is a dice one start from MakeLayoutTemplate, hang the parts under the object it
 * gives, store them in the layout or the controller, and return the root; the paged help popups
 * come from the shell's builders instead. The continue-game popup and the replay controls are bare
 * stretched objects with an embedded-window component. Register ties each name to a builder, and
 * SetPaths writes the matching prefab paths into the definitions the UI manager loads from, so the
 * two lists must cover the same names.
 */
#include "games/dice/screens/flow/template_roll_mere_popups.h"

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_layout_template.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/model/slot_roll_mere_score.h"
#include "games/dice/screens/definitions_roll_mere_lazy_loading.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/flow/controller_checkpoint.h"
#include "games/dice/screens/flow/controller_roll_mere_handheld_ftue.h"
#include "games/dice/screens/flow/controller_roll_mere_onboarding_popups.h"
#include "games/dice/screens/flow/controller_roll_mere_scorecard_popup.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/flow/controller_roll_mere_warning.h"
#include "games/dice/screens/flow/template_game_results.h"
#include "games/dice/screens/view_roll_mere_embedded_window.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "games/session/replay/replay_bar_template.h"
#include "meta/shell/popups/popup_continue_game.h"
#include "meta/shell/popups/template_zvm_shell_popups.h"

namespace Rollmere::Template_Roll_Mere_Popups {

namespace {

using KVX::MakeLayoutTemplate;
using KVX::SharedButton;
using KVX::SharedNode;
using KVX::SharedText;
using T = Slot_Roll_Mere_ScoreType;

// The key is resolved when a builder runs and the label gets the finished string, so nothing here
// ties the label to its key afterwards.
std::string Translated(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// A plain picture for the parts the game's art dresses.
eng::SpritePtr Plain() {
  // Made on the first call and kept for the life of the program; each call wraps the same 8 by 8
  // texture in a new sprite whose rectangle covers it whole.
  static const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  return eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
}

// "UI/Dice/Popups/Warning" becomes "Assets/Game/Resources/UI/Dice/Popups/Warning.prefab". Register
// uses the short name without this prefix and ending, so both forms have to be derived from the
// same constant.
std::string AssetPath(const char* name) {
  return std::string("Assets/Game/Resources/") + name + ".prefab";
}

// A score box: its round and total scores, its side's picture, gleam and league points (badge,
// text and their reveal).
Box_Results_Score* ScoreBox(eng::SceneObject* parent, const char* name, float y) {
  // The box is as wide as its parent and half as high, so a y of 0.75 fills 0.5 to 1.0 and a y of
  // 0.25 fills 0.0 to 0.5. Two boxes built with these values meet without overlapping.
  eng::SceneObject* object = SharedNode(parent, name, 0.5f, y, 1.0f, 0.5f);
  auto* box = object->AddComponent<Box_Results_Score>();
  eng::SceneObject* avatars = SharedNode(object, "Avatars", 0.08f, 0.5f, 0.15f, 0.8f);
  box->avatarsCanvasGroup = avatars->AddComponent<eng::CanvasGroup>();
  box->avatar = eng::UiBuilder::Stretched(avatars, "Avatar")->AddComponent<eng::Image>();
  // The round, total and count-effect texts take exactly the same rectangle and so lie over one
  // another. Move one and the other two have to move with it.
  box->currentRoundScoreText = SharedText(object, "Round", 0.3f, 0.5f, 0.4f, 0.8f);
  box->totalScoreText = SharedText(object, "Total", 0.3f, 0.5f, 0.4f, 0.8f);
  box->countEffectText = SharedText(object, "CountEffect", 0.3f, 0.5f, 0.4f, 0.8f);
  box->gleamEffectImage = eng::UiBuilder::Stretched(object, "Gleam")->AddComponent<eng::Image>();
  // The container has to exist before the badge and the label, which are made as its children and
  // therefore follow whatever is done to it.
  box->leaguesPointsContainer = SharedNode(object, "Points", 0.75f, 0.5f, 0.4f, 0.8f);
  box->leaguesPointsBadge = eng::UiBuilder::Stretched(box->leaguesPointsContainer.Get(), "Badge")
                                ->AddComponent<eng::Image>();
  box->leaguesPointsLabel =
      SharedText(box->leaguesPointsContainer.Get(), "PointsText", 0.5f, 0.5f, 1.0f, 1.0f);
  // The animation sits on the container, so one clip reveals badge and text together. The clip is
  // the game results' own, and a change to it there changes this reveal as well.
  box->leaguesPointsAnimation = box->leaguesPointsContainer->AddComponent<eng::Animation>();
  box->leaguesPointsAnimation->SetClip(Template_Game_Results::LeaguesPointsClip());
  return box;
}

// The score card's categories from the top, with the names their rows take.
struct Category {
  T type;
  const char* name;
};
// The order here is the order of the rows on the card, since BuildScorecard steps down one row per
// entry. Quintzo has to stay at index 15: its second icon is placed by that number and not by a
// search.
constexpr Category kCategories[] = {
    {T::Ones, "Ones"},
    {T::Twos, "Twos"},
    {T::Threes, "Threes"},
    {T::Fours, "Fours"},
    {T::Fives, "Fives"},
    {T::Sixes, "Sixes"},
    {T::Sevens, "Sevens"},
    {T::Eights, "Eights"},
    {T::ThreeOfAKind, "ThreeOfAKind"},
    {T::FourOfAKind, "FourOfAKind"},
    {T::FullHouse, "FullHouse"},
    {T::SmallStraight, "SmallStraight"},
    {T::LargeStraight, "LargeStraight"},
    {T::SmallFlush, "SmallFlush"},
    {T::LargeFlush, "LargeFlush"},
    {T::Quintzo, "Quintzo"},
    {T::Chance, "Chance"},
};

}  // namespace

// Header and body are not handed to the layout, so nothing reaches them through it later; their
// words must be set here. The layout gets just the two buttons, left for going on with the
// tutorial and right for playing.
eng::SceneObject* BuildSkipTutorial() {
  auto made =
      MakeLayoutTemplate<Controller_Roll_Mere_Simple_Popup, Elements_Roll_Mere_Simple_Popup>(
          "SkipTutorial");
  eng::SceneObject* object = made.object;
  SharedText(object, "Header", 0.5f, 0.75f)->SetText(Translated("ROLLMERE_SKIP_TUTORIAL_HEADER"));
  SharedText(object, "Body", 0.5f, 0.55f, 0.8f, 0.15f)
      ->SetText(Translated("ROLLMERE_SKIP_TUTORIAL_BODY"));
  // With a width of 0.4, a centre of 0.27 covers 0.07 to 0.47, and the right button's centre of
  // 0.73 covers 0.53 to 0.93. That leaves a gap of 0.06, so a touch cannot land on both.
  made.layout->leftButton = SharedButton(object, "KeepPractising", 0.27f, 0.3f, 0.4f, 0.08f);
  SharedText(made.layout->leftButton->GetSceneObject(), "Label", 0.5f, 0.5f, 1.0f, 1.0f)
      ->SetText(Translated("ROLLMERE_SKIP_TUTORIAL_OPTION_NO"));
  made.layout->rightButton = SharedButton(object, "Play", 0.73f, 0.3f, 0.4f, 0.08f);
  SharedText(made.layout->rightButton->GetSceneObject(), "Label", 0.5f, 0.5f, 1.0f, 1.0f)
      ->SetText(Translated("ROLLMERE_SKIP_TUTORIAL_OPTION_YES"));
  return made.root;
}

eng::SceneObject* BuildWarning() {
  auto made =
      MakeLayoutTemplate<Controller_Roll_Mere_Warning, Elements_Roll_Mere_Warning>("Warning");
  made.root->AddComponent<eng::CanvasGroup>();
  // Its buttons look like every message box's.
  made.controller->buttonStyleData = ZVM::Shell::Controller_ZVM_Message_Box::DefaultButtonStyles();
  Elements_Roll_Mere_Warning* layout = made.layout;
  eng::SceneObject* object = made.object;
  layout->titleText = SharedText(object, "Title", 0.5f, 0.8f);
  layout->mainText = SharedText(object, "Main", 0.5f, 0.65f, 0.8f, 0.15f);
  // The template argument picks the widget that is put on the node: this field takes a Toggle, and
  // button2 below a KVXTMPButton.
  layout->checkBoxToggle = SharedButton<eng::Toggle>(object, "Check", 0.2f, 0.35f, 0.1f, 0.06f);
  layout->checkBoxText = SharedText(object, "CheckText", 0.6f, 0.35f, 0.6f, 0.06f);
  layout->button2 = SharedButton<KVX::KVXTMPButton>(object, "Close", 0.5f, 0.2f, 0.4f, 0.08f);
  // Each row pairs the layout field to fill with the name of the node to make. The addresses let
  // one loop store every icon in its own field; a new icon needs one more row.
  const std::pair<eng::ObjPtr<eng::SceneObject>*, const char*> icons[] = {
      {&layout->FullHouseIcon, "FullHouseIcon"},
      {&layout->SmallStraightIcon, "SmallStraightIcon"},
      {&layout->LargeStraightIcon, "LargeStraightIcon"},
      {&layout->SmallFlushIcon, "SmallFlushIcon"},
      {&layout->LargeFlushIcon, "LargeFlushIcon"},
      {&layout->QuintzoIcon, "QuintzoIcon"}};
  for (const auto& [icon, name] : icons) {
    // The icons share one rectangle in the middle of the box and start switched off. Whoever turns
    // one on should leave the others off, or they cover each other.
    eng::SceneObject* made_icon = SharedNode(object, name, 0.5f, 0.5f, 0.3f, 0.08f);
    made_icon->AddComponent<eng::Image>();
    made_icon->SetActive(false);
    *icon = made_icon;
  }
  return made.root;
}

eng::SceneObject* BuildCheckpoint() {
  auto made = MakeLayoutTemplate<Controller_Checkpoint, Elements_Checkpoint>("Checkpoint");
  Elements_Checkpoint* layout = made.layout;
  eng::SceneObject* object = made.object;
  layout->playerScoreText = SharedText(object, "PlayerText", 0.5f, 0.65f, 0.4f, 0.06f);
  layout->opponentScoreText = SharedText(object, "OpponentText", 0.5f, 0.45f, 0.4f, 0.06f);
  // The boxes take the upper or the lower half of their holder, the leader above; before the
  // first lead the opponent's box stands above.
  eng::SceneObject* scores = SharedNode(object, "Scores", 0.6f, 0.55f, 0.6f, 0.3f);
  // The holder covers 0.40 to 0.70 of the popup's height, so this box stands at 0.55 to 0.70 and
  // the player's at 0.40 to 0.55. Swapping the two y values is all it takes to swap the places.
  layout->opponentScoreBox = ScoreBox(scores, "OpponentBox", 0.75f);
  layout->playerScoreBox = ScoreBox(scores, "PlayerBox", 0.25f);
  // Each side's picture stands in its box, and so moves with it when the lead changes.
  layout->playerAvatar = layout->playerScoreBox->avatar;
  layout->opponentAvatar = layout->opponentScoreBox->avatar;
  layout->continueButton = SharedButton(object, "Continue", 0.5f, 0.2f, 0.4f, 0.08f);
  return made.root;
}

eng::SceneObject* BuildScorecard() {
  auto made =
      MakeLayoutTemplate<Controller_Roll_Mere_Scorecard_Popup, Elements_Roll_Mere_Scorecard_Popup>(
          "Scorecard");
  Elements_Roll_Mere_Scorecard_Popup* layout = made.layout;
  eng::SceneObject* object = made.object;
  constexpr float kTop = 0.85f;
  constexpr float kRow = 0.038f;
  float y = kTop;
  for (const Category& category : kCategories) {
    // A string and not the raw pointer, so that the suffixes can be joined on: "Ones" gives
    // "OnesIcon", "OnesPlayer" and "OnesOpponent".
    const std::string name = category.name;
    SharedNode(object, name + "Icon", 0.15f, y, 0.1f, kRow)->AddComponent<eng::Image>();
    layout->scorecardRows.push_back({category.type,
                                     SharedText(object, name + "Player", 0.5f, y, 0.25f, kRow),
                                     SharedText(object, name + "Opponent", 0.8f, y, 0.25f, kRow)});
    // The running height is carried past the loop: the bonus and total rows below start from
    // wherever the last category ended, so adding a category pushes them down by itself.
    y -= kRow;
  }
  // After 17 categories y is 0.85 - 17 * 0.038 = 0.204, and the totals follow at 0.166. The close
  // button reaches up to 0.09, which leaves room for about one more row.
  layout->playerUpperBonusScoreText = SharedText(object, "PlayerBonus", 0.5f, y, 0.25f, kRow);
  layout->opponentUpperBonusScoreText = SharedText(object, "OpponentBonus", 0.8f, y, 0.25f, kRow);
  y -= kRow;
  layout->playerScoreText = SharedText(object, "PlayerTotal", 0.5f, y, 0.25f, kRow);
  layout->opponentScoreText = SharedText(object, "OpponentTotal", 0.8f, y, 0.25f, kRow);
  // Placed by index from the top: 0.85 - 15 * 0.038 = 0.28, the height of the Quintzo row in
  // kCategories. Reordering that table or inserting a row above Quintzo means changing the 15 too.
  layout->tumblixIcon = SharedNode(object, "QuintzoRowIcon", 0.05f, kTop - 15 * kRow, 0.06f, kRow)
                            ->AddComponent<eng::Image>();
  layout->tumblixIconSprite = Plain();
  layout->pentrollIconSprite = Plain();
  layout->playerAvatar =
      SharedNode(object, "PlayerAvatar", 0.5f, 0.93f, 0.1f, 0.05f)->AddComponent<eng::Image>();
  // The opponent's picture gets a parent object of its own, unlike the player's, and the layout
  // keeps both, so the whole place can be switched off apart from the picture.
  layout->opponentAvatarParent = SharedNode(object, "OpponentAvatar", 0.8f, 0.93f, 0.1f, 0.05f);
  layout->opponentAvatar = eng::UiBuilder::Stretched(layout->opponentAvatarParent.Get(), "Picture")
                               ->AddComponent<eng::Image>();
  layout->closeButton = SharedButton(object, "Close", 0.5f, 0.06f, 0.4f, 0.06f);
  return made.root;
}

eng::SceneObject* BuildInfo() {
  auto made = MakeLayoutTemplate<Controller_Roll_Mere_Upper_Bonus_Info_Popup,
                                 Popupelements_Roll_Mere_Upper_Bonus_Info>("Info");
  Popupelements_Roll_Mere_Upper_Bonus_Info* layout = made.layout;
  eng::SceneObject* object = made.object;
  layout->header = SharedText(object, "Header", 0.5f, 0.8f);
  // Both pages take the same rectangle and neither is hidden here; SetupElementsForMode is called
  // by the UI manager with the game mode before the popup is shown.
  layout->defaultModePage = SharedNode(object, "DefaultPage", 0.5f, 0.55f, 0.8f, 0.3f);
  layout->plusModePage = SharedNode(object, "PlusPage", 0.5f, 0.55f, 0.8f, 0.3f);
  layout->defaultModeBodyText =
      SharedText(layout->defaultModePage.Get(), "DefaultBody", 0.5f, 0.5f, 1.0f, 1.0f);
  layout->plusModeBodyText =
      SharedText(layout->plusModePage.Get(), "PlusBody", 0.5f, 0.5f, 1.0f, 1.0f);
  layout->closeButton = SharedButton(object, "Close", 0.5f, 0.2f, 0.4f, 0.08f);
  return made.root;
}

eng::SceneObject* BuildOnboarding() {
  auto made = MakeLayoutTemplate<Controller_Roll_Mere_Onboarding_Popup,
                                 Elements_Roll_Mere_Onboarding_Popup>("Onboarding");
  Elements_Roll_Mere_Onboarding_Popup* layout = made.layout;
  eng::SceneObject* object = made.object;
  layout->titleTMP = SharedText(object, "Title", 0.5f, 0.85f);
  // The list ties each body to its game type. Both stand in the same place and are left as made,
  // so the choice between them falls to the code that is given the game type.
  layout->gameTypeBodyContainers = {
      {GameType::Standard, SharedNode(object, "StandardBody", 0.5f, 0.55f, 0.8f, 0.4f)},
      {GameType::Plus, SharedNode(object, "PlusBody", 0.5f, 0.55f, 0.8f, 0.4f)}};
  layout->closeButton = SharedButton(object, "Close", 0.88f, 0.93f, 0.12f, 0.06f);
  layout->dealButton = SharedButton(object, "Deal", 0.5f, 0.2f, 0.4f, 0.08f);
  return made.root;
}

eng::SceneObject* BuildFlush() {
  auto made =
      MakeLayoutTemplate<Controller_Roll_Mere_FTUE_Flush, Elements_Roll_Mere_FTUE_Flush>("Flush");
  // The title is not stored in the layout, so its text is fixed at build time; the continue button
  // is the one part the layout gets.
  SharedText(made.object, "Title", 0.5f, 0.8f)->SetText(Translated("ROLLMERE_SMALL_FLUSH_NAME"));
  made.layout->continueButton = SharedButton(made.object, "Continue", 0.5f, 0.2f, 0.4f, 0.08f);
  return made.root;
}

namespace {

// The pages' texts, where the game ships one; the other pages are their pictures alone.
constexpr const char* kStandardPages[] = {"ROLLMERE_FTUE_TAP_SCORE_SLOTS", nullptr, nullptr};
constexpr const char* kPlusPages[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
// The counts follow the arrays: 3 standard pages and 5 plus pages. A null entry still counts as a
// page, so lengthening an array adds a page to both the welcome and the how-to-play popup of that
// game type.
constexpr int kStandardPageCount = sizeof(kStandardPages) / sizeof(kStandardPages[0]);
constexpr int kPlusPageCount = sizeof(kPlusPages) / sizeof(kPlusPages[0]);

}  // namespace

// The welcome popups use BuildPaged and the how-to-play popups BuildHelpPaged; for one game type
// both get the same header key and the same page list.
eng::SceneObject* BuildWelcome() {
  return ZVM::Shell::Template_ZVM_Shell_Popups::BuildPaged(
      "Welcome", "ROLLMERE_SETTINGS_HOW_TO_PLAY", kStandardPages, kStandardPageCount);
}
eng::SceneObject* BuildWelcomePlus() {
  return ZVM::Shell::Template_ZVM_Shell_Popups::BuildPaged(
      "WelcomePlus", "ROLLMERE_SETTINGS_HOW_TO_PLAY", kPlusPages, kPlusPageCount);
}
eng::SceneObject* BuildHowToPlay() {
  return ZVM::Shell::Template_ZVM_Shell_Popups::BuildHelpPaged(
      "HowToPlay", "ROLLMERE_SETTINGS_HOW_TO_PLAY", kStandardPages, kStandardPageCount);
}
eng::SceneObject* BuildHowToPlayPlus() {
  return ZVM::Shell::Template_ZVM_Shell_Popups::BuildHelpPaged(
      "HowToPlayPlus", "ROLLMERE_SETTINGS_HOW_TO_PLAY", kPlusPages, kPlusPageCount);
}

eng::SceneObject* BuildHandheldTutorial() {
  auto made =
      MakeLayoutTemplate<Controller_Roll_Mere_Handheld_FTUE, Elements_Roll_Mere_Handheld_FTUE>(
          "HandheldTutorial");
  Controller_Roll_Mere_Handheld_FTUE* ftue = made.controller;
  ftue->happyQueenSprite = Plain();
  ftue->thinkingQueenSprite = Plain();
  ftue->determinedQueenSprite = Plain();
  // The blocker covers the board: touches outside the step's own buttons land on it.
  eng::SceneObject* blocker = eng::UiBuilder::Stretched(made.root, "Blocker");
  // The controller keeps the button itself, so the blocker can be controlled along with the
  // tutorial's steps.
  ftue->raycastBlockButton = eng::UiBuilder::MakeButton(blocker);
  Elements_Roll_Mere_Handheld_FTUE* view = made.layout;
  eng::SceneObject* phone = made.object;
  // The guide comes in from beyond the screen's right edge (its left edge for left-handed
  // play) above the board, with the tooltip beside it; places from the layout's centre.
  constexpr float kGuideIn = 380.0f;
  constexpr float kGuideOut = 760.0f;
  constexpr float kGuideHeight = 700.0f;
  constexpr float kTooltipX = 150.0f;
  constexpr float kTooltipHeight = 480.0f;
  // Node is given a position and a size in layout units, here 240 by 240, where SharedNode takes
  // shares of the parent. The guide is built at its resting place, 380 to the right of the centre.
  eng::SceneObject* queen =
      eng::UiBuilder::Node(phone, "Queen", {kGuideIn, kGuideHeight}, {240, 240});
  view->queenTransform = queen->GetTransform();
  view->queenImage = queen->AddComponent<eng::Image>();
  // These nodes carry no picture: they only lend their transforms as marks for the guide to move
  // between. They share its height and size, so a move from one to another changes x alone: 760
  // outside to 380 inside, or the same values negated for the left hand.
  auto anchor = [&](const char* name, float x) {
    return eng::UiBuilder::Node(phone, name, {x, kGuideHeight}, {240, 240})->GetTransform();
  };
  view->queenOutTransform = anchor("QueenOut", kGuideOut);
  view->queenInTransform = anchor("QueenIn", kGuideIn);
  view->queenOutTransformLeft = anchor("QueenOutLeft", -kGuideOut);
  view->queenInTransformLeft = anchor("QueenInLeft", -kGuideIn);
  // Goes together with the two left-hand marks set just above and the left tooltip position below;
  // leave one out and the flag no longer tells the truth.
  view->hasAlternateLeftHandAnchors = true;
  eng::SceneObject* container =
      eng::UiBuilder::Node(phone, "TooltipContainer", {kTooltipX, kTooltipHeight}, {700, 200});
  view->tooltipContainer = container->GetTransform();
  // The default repeats the place the container was just built at, and the left one mirrors it: x
  // of 150 becomes -150 at the same height. Both use the same constants so that they cannot drift
  // apart.
  view->tooltipContainerTransformPositionDefault = eng::Vector3(kTooltipX, kTooltipHeight, 0);
  view->tooltipContainerTransformPositionLeft = eng::Vector3(-kTooltipX, kTooltipHeight, 0);
  eng::SceneObject* tooltip = eng::UiBuilder::Stretched(container, "Tooltip");
  tooltip->AddComponent<eng::Image>();
  view->tooltip = tooltip;
  view->tooltipText = SharedText(tooltip, "TooltipText", 0.5f, 0.5f, 0.9f, 0.9f);
  // Just the tooltip is switched off, not its container, whose transform therefore stays usable
  // for placing it before the first text shows.
  tooltip->SetActive(false);
  view->handsParent = eng::UiBuilder::Stretched(phone, "Hands")->GetTransform();
  eng::SceneObject* hand = SharedNode(phone, "Hand", 0.5f, 0.5f, 0.08f, 0.05f);
  auto* pointer = hand->AddComponent<Container_Roll_Mere_FTUE_Hand>();
  pointer->canvasGroup = hand->AddComponent<eng::CanvasGroup>();
  pointer->handTransform = hand->GetTransform();
  pointer->handImage = eng::UiBuilder::Stretched(hand, "HandImage")->AddComponent<eng::Image>();
  pointer->localPosHandMax = eng::Vector3(0, 20, 0);
  pointer->localPosHandMin = eng::Vector3(0, 0, 0);
  // This hand is stored as the template for pointing hands and is not itself on show, hence
  // switched off. Its two local positions are 20 units apart in height and equal in x.
  hand->SetActive(false);
  view->handTemplate = pointer;
  view->downwardHandSprite = Plain();
  view->upwardHandSprite = Plain();
  return made.root;
}

eng::SceneObject* BuildContinueGame() {
  eng::SceneObject* object = eng::UiBuilder::Stretched(nullptr, "ContinueGamePopup");
  auto* popup = object->AddComponent<Corvel::Game::Popup_Continue_Game>();
  // The pause part and the times-up part fill the same rectangle, so they are alternatives; the
  // remaining time stands below both.
  popup->goGamePause = SharedNode(object, "goGamePause", 0.5f, 0.6f, 0.8f, 0.2f);
  popup->goTimesUp = SharedNode(object, "goTimesUp", 0.5f, 0.6f, 0.8f, 0.2f);
  popup->remainTime = SharedText(object, "remainTime", 0.5f, 0.4f, 0.4f, 0.06f);
  // Popup and window must both sit on the root object: the UI manager finds the popup with
  // GetComponent on the root and drops the whole object when it finds none.
  object->AddComponent<View_Roll_Mere_Embedded_Window>()->window = eng::ObjPtr<UIBase>(popup);
  return object;
}

eng::SceneObject* BuildReplayControls() {
  eng::SceneObject* object = eng::UiBuilder::Stretched(nullptr, "UIReplayController");
  auto* bar = object->AddComponent<Corvel::Game::Bar_UI_Replay_Control>();
  // As with the continue-game popup, the bar has to be on the root, where the UI manager looks for
  // it. It is added before its controls, which FillReplayBar then hands to it.
  object->AddComponent<View_Roll_Mere_Embedded_Window>()->window = eng::ObjPtr<UIBase>(bar);
  // The controls themselves: the bar the other games show, over the replayed board.
  Corvel::Game::Templates::FillReplayBar(
      Corvel::Game::Templates::ReplayBarPanel(object, "ReplayBar"), bar);
  return object;
}

void Register() {
  // BuildInfo stands under two names on purpose: the upper-bonus and the bonus-Quintzo popup share
  // one layout and differ in the texts the UI manager sets.
  const std::pair<const char*, eng::SceneObject* (*)()> builders[] = {
      {SkipTutorialName, &BuildSkipTutorial},
      {WarningName, &BuildWarning},
      {CheckpointName, &BuildCheckpoint},
      {ScorecardName, &BuildScorecard},
      {UpperBonusInfoName, &BuildInfo},
      {BonusQuintzoInfoName, &BuildInfo},
      {OnboardingName, &BuildOnboarding},
      {FlushName, &BuildFlush},
      {WelcomeName, &BuildWelcome},
      {WelcomePlusName, &BuildWelcomePlus},
      {HowToPlayName, &BuildHowToPlay},
      {HowToPlayPlusName, &BuildHowToPlayPlus},
      {HandheldTutorialName, &BuildHandheldTutorial},
      {ContinueGameName, &BuildContinueGame},
      {ReplayControlsName, &BuildReplayControls},
  };
  // The function pointer is copied into the closure, because the table is local and gone by the
  // time the registry calls the builder. The builder runs when the registry asks, not here.
  for (const auto& [name, build] : builders)
    eng::AssetRegistry::RegisterTemplate(name, [build = build] { return build(); });
}

// Each definition field has to get the path of the builder whose root controller the UI manager
// expects there: a path swapped between two fields yields an object without that controller, and
// the popup does not open. A new popup needs a line here and a row in Register.
void SetPaths(Definitions_Roll_Mere_Lazy_Loading& paths) {
  paths.skipTutorialPopupPath.SetAssetPath(AssetPath(SkipTutorialName));
  paths.warningPopupPath.SetAssetPath(AssetPath(WarningName));
  paths.checkpointPopupPath.SetAssetPath(AssetPath(CheckpointName));
  paths.scorecardPopupPath.SetAssetPath(AssetPath(ScorecardName));
  paths.upperBonusInfoPath.SetAssetPath(AssetPath(UpperBonusInfoName));
  paths.bonusQuintzoInfoPopupPath.SetAssetPath(AssetPath(BonusQuintzoInfoName));
  paths.onboardingPopupPath.SetAssetPath(AssetPath(OnboardingName));
  paths.ftueFlushPopupPath.SetAssetPath(AssetPath(FlushName));
  paths.ftuePopupPath.SetAssetPath(AssetPath(WelcomeName));
  paths.ftuePlusPopupPath.SetAssetPath(AssetPath(WelcomePlusName));
  paths.howToPlayPopupPath.SetAssetPath(AssetPath(HowToPlayName));
  paths.howToPlayPlusPopupPath.SetAssetPath(AssetPath(HowToPlayPlusName));
  paths.handheldClassicFtuePath.SetAssetPath(AssetPath(HandheldTutorialName));
  paths.controllerContinueGamePopup.SetAssetPath(AssetPath(ContinueGameName));
  paths.controllerReplayGamePopup.SetAssetPath(AssetPath(ReplayControlsName));
}

}  // namespace Rollmere::Template_Roll_Mere_Popups
