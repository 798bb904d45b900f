#include "games/dice/screens/board/template_roll_mere_board.h"

#include <memory>
#include <string>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/model/definitions_roll_mere_face.h"
#include "games/dice/model/die_symbol_enum.h"
#include "games/dice/model/slot_roll_mere_score.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/board/view_roll_mere_die.h"
#include "games/dice/screens/definitions_roll_mere_lazy_loading.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"

namespace Rollmere::Template_Roll_Mere_Board {

namespace {

using T = Slot_Roll_Mere_ScoreType;

// The score card's rows from the top: the category, the object name its cells take and the key
// of its tooltip. Rows of categories a league does not play hide themselves.
struct Row {
  T type;
  const char* name;
  const char* tooltipKey;
};
constexpr Row kRows[] = {
    {T::Ones, "Ones", "ROLLMERE_TOOLTIP_ONES"},
    {T::Twos, "Twos", "ROLLMERE_TOOLTIP_TWOS"},
    {T::Threes, "Threes", "ROLLMERE_TOOLTIP_THREES"},
    {T::Fours, "Fours", "ROLLMERE_TOOLTIP_FOURS"},
    {T::Fives, "Fives", "ROLLMERE_TOOLTIP_FIVES"},
    {T::Sixes, "Sixes", "ROLLMERE_TOOLTIP_SIXES"},
    {T::Sevens, "Sevens", "ROLLMERE_TOOLTIP_SEVENS"},
    {T::Eights, "Eights", "ROLLMERE_TOOLTIP_EIGHTS"},
    {T::ThreeOfAKind, "ThreeOfAKind", "ROLLMERE_TOOLTIP_THREEOFAKIND"},
    {T::FourOfAKind, "FourOfAKind", "ROLLMERE_TOOLTIP_FOUROFAKIND"},
    {T::FullHouse, "FullHouse", "ROLLMERE_TOOLTIP_FULLHOUSE"},
    {T::SmallStraight, "SmallStraight", "ROLLMERE_TOOLTIP_SMALLSTRAIGHT"},
    {T::LargeStraight, "LargeStraight", "ROLLMERE_TOOLTIP_LARGESTRAIGHT"},
    {T::SmallFlush, "SmallFlush", "ROLLMERE_TOOLTIP_4XREDFLUSH"},
    {T::LargeFlush, "LargeFlush", "ROLLMERE_TOOLTIP_5XREDFLUSH"},
    {T::Quintzo, "Quintzo", "ROLLMERE_TOOLTIP_PENTROLL"},
    {T::Chance, "Chance", "ROLLMERE_TOOLTIP_CHANCE"},
};

// The screen's shares: the top of the score card, a row's height, and the rows of dice and buttons.
constexpr float kCardTop = 0.9f;
constexpr float kRowHeight = 0.033f;
constexpr float kOpponentDiceY = 0.27f;
constexpr float kPlayerDiceY = 0.18f;
constexpr float kButtonsY = 0.07f;
constexpr int kDice = 5;

using eng::UiBuilder;

// The share of its parent centred at (x, y), half-width w and half-height h.
eng::UiAnchors Share(float x, float y, float w, float h) {
  return eng::UiAnchors::Span({x - w, y - h}, {x + w, y + h});
}

std::string Translated(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// An image on the object that lets touches through to what lies beneath.
eng::Image* Unraycast(eng::SceneObject* object) {
  auto* image = object->AddComponent<eng::Image>();
  image->SetRaycastTarget(false);
  return image;
}

// A label that lets touches through to what lies beneath.
eng::Label* Untouched(eng::Label* label) {
  label->SetRaycastTarget(false);
  return label;
}

// The score card's row of the category.
std::size_t RowOf(T type) {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    if (kRows[i].type == type) return i;
  }
  return 0;
}

// The controller's root covering the board, its one layout (covering it too) under
// "Layouts", switched off: the controller shows a copy of it.
template <class C, class E>
E* Shell(const char* rootName, eng::SceneObject** root, C** controller) {
  *root = UiBuilder::Stretched(nullptr, rootName);
  *controller = (*root)->AddComponent<C>();
  eng::SceneObject* layouts = UiBuilder::Stretched(*root, "Layouts");
  layouts->SetActive(false);
  eng::SceneObject* object = UiBuilder::Stretched(layouts, "Any");
  E* elements = object->AddComponent<E>();
  (*controller)->layoutPrefabs.emplace_back(elements);
  return elements;
}

// A die model of that many sides, each side with its mesh, picture and text.
Die_Roll_Mere* DieModel(eng::SceneObject* object, int32_t sides) {
  auto* model = object->AddComponent<Die_Roll_Mere>();
  for (int32_t k = 0; k < sides; ++k) {
    Side_Roll_Mere_Die side;
    side.showRotation = eng::Vector3(0.0f, 30.0f * static_cast<float>(k), 0.0f);
    eng::SceneObject* sideObject = eng::SceneObject::Create("Side", object);
    side.meshRenderer = sideObject->AddComponent<eng::MeshRenderer>();
    side.sideImage =
        eng::SceneObject::Create("Image", sideObject)->AddComponent<eng::SpriteRenderer>();
    side.sideText = eng::SceneObject::Create("Text", sideObject)->AddComponent<eng::TextMesh>();
    model->sides.push_back(side);
  }
  model->meshFilter = object->AddComponent<eng::MeshFilter>();
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->SetBounds(eng::Bounds(eng::Vector3(), eng::Vector3(2.0f, 2.0f, 2.0f)));
  model->meshFilter->SetSharedMesh(mesh);
  return model;
}

// One die of a tray at its place: the die's own object covers the place and is its button, so
// a touch anywhere on the die (its pictures lie over it) holds or releases it.
View_Roll_Mere_Die* DieView(eng::SceneObject* parent, const std::string& name, float x, float y,
                            int32_t sides) {
  eng::SceneObject* place =
      UiBuilder::Node(parent, name + "Place", {0, 0}, {0, 0}, Share(x, y, 0.07f, 0.04f));
  eng::Button* button =
      UiBuilder::Button(place, name, {0, 0}, {0, 0}, Share(0.5f, 0.5f, 0.5f, 0.5f));
  eng::SceneObject* object = button->GetSceneObject();
  auto* view = object->AddComponent<View_Roll_Mere_Die>();
  view->button = button;
  eng::SceneObject* container = UiBuilder::Stretched(object, "Container");
  view->diceContainerImage = container->AddComponent<eng::Image>();
  view->diceDimmerImage = UiBuilder::Stretched(object, "Dimmer")->AddComponent<eng::Image>();
  view->holdHighlightImage = UiBuilder::Stretched(object, "Hold")->AddComponent<eng::Image>();
  view->hintHighlightImage = UiBuilder::Stretched(object, "Hint")->AddComponent<eng::Image>();
  eng::SceneObject* holder = UiBuilder::Stretched(object, "Holder");
  view->_playerDieSuperContainer = holder;
  eng::SceneObject* dieContainer = UiBuilder::Stretched(holder, "DieContainer");
  view->playerDieContainer = dieContainer;
  view->die = DieModel(dieContainer, sides);
  return view;
}

eng::SceneObject* BuildTray(const char* rootName, int32_t playerIndex, float y,
                            const char* dieName) {
  eng::SceneObject* root = nullptr;
  Controller_Roll_Mere_Player_Tray* tray = nullptr;
  auto* elements = Shell<Controller_Roll_Mere_Player_Tray, Elements_Roll_Mere_Player_Tray>(
      rootName, &root, &tray);
  tray->assignedPlayerIndex = playerIndex;
  eng::SceneObject* body = UiBuilder::Stretched(elements->GetSceneObject(), "Body");
  elements->trayContainer = body;
  elements->trayContainerRectTransform = eng::LayoutRect::Of(body);
  // One set of six-sided dice for the standard and the plus game.
  Collection_Die_View set;
  set.supportedGameTypes = {GameType::Standard, GameType::Plus};
  set.numSides = 6;
  for (int32_t i = 0; i < kDice; ++i) {
    const float x = 0.1f + 0.2f * static_cast<float>(i);
    set.diceViews.emplace_back(
        DieView(body, std::string(dieName) + std::to_string(i + 1), x, y, set.numSides));
  }
  elements->allDiceViews.push_back(set);
  return root;
}

// The info panel's looks: the marker under the total of the side whose turn it is.
std::shared_ptr<eng::AnimatorController> TurnAnimatorController() {
  auto turn = [](const char* name, float player, float opponent) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    clip->SetCurve("TurnDisplay/PlayerMarker", eng::AnimatedProperty::LocalScaleX,
                   eng::AnimationCurve::Linear(0, player, 0.25f, player));
    clip->SetCurve("TurnDisplay/OpponentMarker", eng::AnimatedProperty::LocalScaleX,
                   eng::AnimationCurve::Linear(0, opponent, 0.25f, opponent));
    return clip;
  };
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddState("PlayerTurn", turn("PlayerTurn", 1.0f, 0.0f));
  controller->AddState("OpponentTurn", turn("OpponentTurn", 0.0f, 1.0f));
  controller->AddBool("IsPlayerTurn", true);
  controller->AddBool("IsSinglePlayer", false);
  controller->AddBoolState("IsPlayerTurn", true, "PlayerTurn");
  controller->AddBoolState("IsPlayerTurn", false, "OpponentTurn");
  return controller;
}

}  // namespace

eng::SceneObject* BuildScorecard() {
  eng::SceneObject* root = nullptr;
  Controller_Roll_Mere_Scorecard* card = nullptr;
  auto* elements = Shell<Controller_Roll_Mere_Scorecard, Elements_Roll_Mere_Scorecard>(
      "Scorecard", &root, &card);
  eng::SceneObject* layout = elements->GetSceneObject();
  const float half = kRowHeight * 0.45f;
  // The card's contents stand in four groups that fade in as a game starts and out as it ends:
  // the stripes behind the rows, the category icons, the player's column and the opponent's.
  auto group = [&](const char* name) {
    return UiBuilder::Stretched(layout, name)->AddComponent<eng::CanvasGroup>();
  };
  elements->stripesCanvasGroup = group("Stripes");
  elements->leftSideForegroundCanvasGroup = group("Categories");
  elements->centerForegroundCanvasGroup = group("PlayerColumn");
  elements->rightSideForegroundCanvasGroup = group("OpponentColumn");
  eng::SceneObject* stripes = elements->stripesCanvasGroup->GetSceneObject();
  eng::SceneObject* categories = elements->leftSideForegroundCanvasGroup->GetSceneObject();
  eng::SceneObject* player = elements->centerForegroundCanvasGroup->GetSceneObject();
  eng::SceneObject* opponent = elements->rightSideForegroundCanvasGroup->GetSceneObject();
  elements->background = Unraycast(UiBuilder::Stretched(stripes, "Background"));
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    const float y = kCardTop - kRowHeight * static_cast<float>(i);
    eng::Image* stripe = Unraycast(UiBuilder::Node(stripes, std::string(row.name) + "Stripe",
                                                   {0, 0}, {0, 0}, Share(0.5f, y, 0.5f, half)));
    auto* icon = UiBuilder::Node(categories, std::string(row.name) + "Icon", {0, 0}, {0, 0},
                                 Share(0.15f, y, 0.1f, half))
                     ->AddComponent<Dice_Roll_Mere_Scorecard>();
    icon->_button = icon->GetSceneObject()->AddComponent<eng::Button>();
    icon->_button->SetTargetGraphic(icon->GetSceneObject()->AddComponent<eng::Image>());
    icon->_scoreType = row.type;
    icon->tooltipText =
        KVX::Localization::LocString(KVX::Localization::LocKeyFromName(row.tooltipKey));
    elements->scorecardCategoryIcons.emplace_back(icon);
    elements->_dice_Roll_Mere_Scorecards.emplace_back(icon);
    // The player's cell: tapping it picks the category; its text shows the preview or the score,
    // and the hint's highlight pulses over it (hidden until a hint lays it).
    Cell_Player_Score cell;
    cell.scoreButton =
        UiBuilder::Button(player, row.name, {0, 0}, {0, 0}, Share(0.5f, y, 0.15f, half));
    cell.buttonImage = cell.scoreButton->GetSceneObject()->GetComponent<eng::Image>();
    cell.scoreText = UiBuilder::Text(cell.scoreButton->GetSceneObject(), "Text", {0, 0}, {0, 0},
                                     eng::UiAnchors::Span());
    cell.hintHighlightImage =
        Unraycast(UiBuilder::Stretched(cell.scoreButton->GetSceneObject(), "HintHighlight"));
    cell.hintHighlightImage->SetColor(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    cell.hintHighlightImage->GetSceneObject()->SetActive(false);
    elements->playerScoreCells.push_back(cell);
    Cell_Opponent_Score opponentScore;
    eng::SceneObject* opponentCell = UiBuilder::Node(opponent, std::string(row.name) + "Opponent",
                                                     {0, 0}, {0, 0}, Share(0.82f, y, 0.1f, half));
    opponentScore.scoreText =
        UiBuilder::Text(opponentCell, "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span());
    opponentScore.lastScorePinImage =
        UiBuilder::Stretched(opponentCell, "Pin")->AddComponent<eng::Image>();
    elements->opponentScoreCells.push_back(opponentScore);
    // The row's cells show with its icon, where the league plays the row's category.
    icon->scorecards.emplace_back(cell.scoreButton->GetSceneObject());
    icon->scorecards.emplace_back(opponentCell);
    icon->scorecards.emplace_back(stripe->GetSceneObject());
  }
  // The upper rows' bars beside the player's cells, filling as the rows count toward the bonus
  // (and their previews), and the bonus's progress below the last row.
  for (std::size_t k = 0; k < 8; ++k) {
    const float y = kCardTop - kRowHeight * static_cast<float>(k);
    const std::string row = kRows[k].name;
    auto* bar = UiBuilder::Node(player, row + "Bar", {0, 0}, {0, 0}, Share(0.675f, y, 0.008f, half))
                    ->AddComponent<eng::Image>();
    auto* preview =
        UiBuilder::Stretched(bar->GetSceneObject(), "Preview")->AddComponent<eng::Image>();
    elements->scorecardCategoryIcons[k]->scorecards.emplace_back(bar->GetSceneObject());
    if (k < 6) {
      elements->upperBonusFillBars.emplace_back(bar);
      elements->previewUpperBonusFillBars.emplace_back(preview);
    }
    elements->upperBonusFillBarsPlus.emplace_back(bar);
    elements->previewUpperBonusFillBarsPlus.emplace_back(preview);
  }
  const float bonusY = kCardTop - kRowHeight * static_cast<float>(std::size(kRows));
  // Each side: the upper rows' total so far and the total the bonus asks for until it is
  // reached, then the bonus's "+N" in its place.
  struct Bonus {
    eng::SceneObject* object;
    eng::SceneObject* inProgress;
    eng::SceneObject* complete;
  };
  auto bonus = [&](eng::SceneObject* column, const std::string& name, float x, float w,
                   eng::ObjPtr<eng::SceneObject>& inProgressRoot,
                   eng::ObjPtr<eng::SceneObject>& completeRoot, eng::ObjPtr<eng::Label>& progress,
                   eng::ObjPtr<eng::Label>& needed, eng::ObjPtr<eng::Image>& fill) {
    eng::SceneObject* object =
        UiBuilder::Node(column, name, {0, 0}, {0, 0}, Share(x, bonusY, w, half));
    eng::SceneObject* inProgress = UiBuilder::Stretched(object, "InProgress");
    inProgressRoot = inProgress;
    fill = UiBuilder::Stretched(inProgress, "Fill")->AddComponent<eng::Image>();
    progress =
        UiBuilder::Node(inProgress, "Progress", {0, 0}, {0, 0}, Share(0.2f, 0.5f, 0.2f, 0.5f))
            ->AddComponent<eng::Label>();
    needed = UiBuilder::Node(inProgress, "Needed", {0, 0}, {0, 0}, Share(0.55f, 0.5f, 0.15f, 0.5f))
                 ->AddComponent<eng::Label>();
    eng::SceneObject* complete = UiBuilder::Stretched(object, "Complete");
    complete->SetActive(false);
    completeRoot = complete;
    return Bonus{object, inProgress, complete};
  };
  const Bonus playerBonus =
      bonus(player, "UpperBonus", 0.5f, 0.15f, elements->playerUpperBonusInProgressRoot,
            elements->playerUpperBonusCompleteRoot, elements->playerUpperBonusText,
            elements->playerUpperBonusValueText, elements->playerUpperBonusFillImage);
  elements->playerPreviewUpperBonusFillImage =
      UiBuilder::Stretched(playerBonus.inProgress, "PreviewFill")->AddComponent<eng::Image>();
  // The bonus's "+N" beside the progress, and in the complete display (with the rising copy of
  // the bonus's celebration).
  elements->upperBonusIncompleteText = UiBuilder::Text(
      playerBonus.inProgress, "BonusPoints", {0, 0}, {0, 0}, Share(0.85f, 0.5f, 0.15f, 0.5f));
  elements->upperBonusCompleteText =
      UiBuilder::Text(playerBonus.complete, "BonusPoints", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  elements->upperBonusAnimatingTextAddition = UiBuilder::Text(
      playerBonus.complete, "RisingBonusPoints", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  elements->upperBonusAnimatingTextAddition->GetSceneObject()->SetActive(false);
  // The words of a reached bonus over the player's column, with the sparkle between them: each
  // hidden until the bonus's celebration shows it.
  auto word = [&](const char* name, float y, const char* key) {
    eng::Label* label = Untouched(
        UiBuilder::Text(player, name, {0, 0}, {0, 0}, Share(0.5f, bonusY + y, 0.3f, half * 2)));
    label->SetText(Translated(key));
    label->GetSceneObject()->SetActive(false);
    return label;
  };
  elements->upperBonusAnimatingTextBonus =
      word("BonusWord", 0.06f, "ROLLMERE_BONUS_ACHIEVED_BONUS_TEXT");
  elements->upperBonusAnimatingTextAchieved =
      word("AchievedWord", 0.03f, "ROLLMERE_BONUS_ACHIEVED_ACHIEVED_TEXT");
  eng::SceneObject* sparkle = UiBuilder::Node(player, "BonusWordSparkle", {0, 0}, {0, 0},
                                              Share(0.5f, bonusY + 0.045f, 0.3f, half));
  elements->upperBonusAnimatingTextParticle = sparkle->AddComponent<eng::ParticleSystem>();
  sparkle->SetActive(false);
  const Bonus opponentBonus =
      bonus(opponent, "OpponentUpperBonus", 0.82f, 0.1f, elements->opponentUpperBonusInProgressRoot,
            elements->opponentUpperBonusCompleteRoot, elements->opponentUpperBonusText,
            elements->opponentUpperBonusValueText, elements->opponentUpperBonusFillImage);
  elements->opponentUpperBonusContainer = eng::LayoutRect::Of(opponentBonus.object);
  Unraycast(UiBuilder::Stretched(opponentBonus.complete, "Reached"));
  // The info buttons: the upper bonus's beside its progress (the icon the tutorial's dimmers
  // hide), the bonus five of a kind's beside its row.
  const float quintzoY = kCardTop - kRowHeight * static_cast<float>(RowOf(T::Quintzo));
  elements->upperBonusTooltipButton = UiBuilder::Button(player, "UpperBonusInfo", {0, 0}, {0, 0},
                                                        Share(0.69f, bonusY, 0.025f, half));
  elements->infoIcon = elements->upperBonusTooltipButton->GetSceneObject();
  elements->playerBonusQuintzoTooltipButton = UiBuilder::Button(
      player, "BonusQuintzoInfo", {0, 0}, {0, 0}, Share(0.69f, quintzoY, 0.025f, half));
  // The bonus five-of-a-kind badges at either side's five-of-a-kind cell, shown once that side
  // has one; the player's counts them from the second.
  auto badge = [&](eng::SceneObject* column, const char* name, float x) {
    eng::Image* image =
        Unraycast(UiBuilder::Node(column, name, {0, 0}, {0, 0}, Share(x, quintzoY, 0.02f, half)));
    image->GetSceneObject()->SetActive(false);
    return image;
  };
  elements->playerBonusQuintzoImage = badge(player, "BonusQuintzoBadge", 0.62f);
  elements->bonusQuintzoText =
      Untouched(UiBuilder::Text(elements->playerBonusQuintzoImage->GetSceneObject(), "Count",
                                {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  elements->opponentBonusQuintzoImage = badge(opponent, "OpponentBonusQuintzoBadge", 0.94f);
  // The plus game's mark above the category icons, shown only while a plus game is on the card.
  eng::SceneObject* plusMark = UiBuilder::Node(categories, "PlusMark", {0, 0}, {0, 0},
                                               Share(0.15f, kCardTop + kRowHeight, 0.1f, half));
  Unraycast(plusMark);
  Untouched(UiBuilder::Text(plusMark, "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span()))
      ->SetText(Translated("ROLLMERE_PLUS_GAMEMODE_NAME"));
  plusMark->SetActive(false);
  elements->plusModeUI.emplace_back(plusMark);
  // The number faces of the upper rows from the fifth on (the sevens and eights of plus games),
  // on their rows' icons.
  for (std::size_t k = 0; k < 4; ++k) {
    eng::SceneObject* icon = elements->scorecardCategoryIcons[4 + k]->GetSceneObject();
    elements->numberImages.emplace_back(
        UiBuilder::Stretched(icon, "Number")->AddComponent<eng::Image>());
  }
  // The hand-held tutorial's dimmers over the card's halves or all of it, hidden until a step
  // lays one.
  auto dimmer = [&](const char* name, float x, float w) {
    eng::SceneObject* object =
        UiBuilder::Node(layout, name, {0, 0}, {0, 0}, Share(x, 0.5f, w, 0.5f));
    object->SetActive(false);
    // It only shades the card: touches go to what lies beneath.
    return Unraycast(object);
  };
  elements->LeftHalfDimmer = dimmer("LeftHalfDimmer", 0.25f, 0.25f);
  elements->RightHalfDimmer = dimmer("RightHalfDimmer", 0.75f, 0.25f);
  elements->FullDimmer = dimmer("FullDimmer", 0.5f, 0.5f);
  // The tip over the card in a new player's tutorial game, which waits under it until its close
  // is tapped; hidden otherwise.
  eng::SceneObject* tip = UiBuilder::Panel(layout, "WithdrawTip");
  tip->SetActive(false);
  elements->WithDrawPanel = tip;
  UiBuilder::Text(tip, "Text", {0, 0}, {0, 0}, Share(0.5f, 0.55f, 0.4f, 0.1f))
      ->SetText(Translated("ROLLMERE_WITHDRAW_TIP"));
  elements->withDrawPanelCloseButton =
      UiBuilder::Button(tip, "Close", {0, 0}, {0, 0}, Share(0.5f, 0.4f, 0.15f, 0.03f));
  UiBuilder::Text(elements->withDrawPanelCloseButton->GetSceneObject(), "Label", {0, 0}, {0, 0},
                  eng::UiAnchors::Span())
      ->SetText(Translated("ZVM_OK"));
  return root;
}

eng::SceneObject* BuildPlayerTray() {
  return BuildTray("PlayerTray", 0, kPlayerDiceY, "Die");
}

eng::SceneObject* BuildOpponentTray() {
  return BuildTray("OpponentTray", 1, kOpponentDiceY, "OpponentDie");
}

eng::SceneObject* BuildActionButtons() {
  eng::SceneObject* root = nullptr;
  Controller_Roll_Mere_Action_Button* controller = nullptr;
  auto* buttons = Shell<Controller_Roll_Mere_Action_Button, Elements_Roll_Mere_Action_Button>(
      "ActionButtons", &root, &controller);
  eng::SceneObject* layout = buttons->GetSceneObject();
  using Anchors = Elements_Roll_Mere_Action_Button::Anchors;
  auto anchors = [](float x, float y, float w, float h) {
    return Anchors{{x - w, y - h}, {x + w, y + h}};
  };
  // The first spin's dimmer over the board beneath the buttons, with its banner: hidden until
  // a first wheel spin is due. It only shades: touches go to what lies beneath.
  eng::SceneObject* hint = UiBuilder::Stretched(layout, "FirstSpinHint");
  buttons->hintContainer = hint;
  buttons->hintDimmer = Unraycast(UiBuilder::Stretched(hint, "Dimmer"));
  buttons->hintDimmer->SetColor(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
  eng::SceneObject* bannerObject =
      UiBuilder::Node(hint, "Banner", {0, 0}, {0, 0}, Share(0.5f, kButtonsY + 0.1f, 0.4f, 0.03f));
  auto* banner = bannerObject->AddComponent<Banner_Roll_Mere_Modular_Hint>();
  banner->hintFadeTarget = bannerObject->AddComponent<eng::CanvasGroup>();
  banner->bgImage = Unraycast(UiBuilder::Stretched(bannerObject, "Background"));
  banner->hintTextTMP =
      Untouched(UiBuilder::Text(bannerObject, "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  banner->hintTextTMP->SetText(Translated("ROLLMERE_FIRST_SPIN_HINT"));
  buttons->hintBanner = banner;
  // Each button's rectangle slides between its places: the roll's small one beside the score's,
  // its large one alone, and off the screen's right edge (the free roll's off its left edge).
  const Anchors left = anchors(0.3f, kButtonsY, 0.17f, 0.025f);
  const Anchors right = anchors(0.7f, kButtonsY, 0.17f, 0.025f);
  const Anchors whole = anchors(0.5f, kButtonsY, 0.3f, 0.03f);
  const Anchors offRight = anchors(1.5f, kButtonsY, 0.3f, 0.03f);
  const Anchors offLeft = anchors(-0.5f, kButtonsY, 0.17f, 0.025f);
  buttons->rollButtonAnchorsSmall = left;
  buttons->rollButtonAnchorsLarge = whole;
  buttons->rollButtonAnchorsOffscreen = offRight;
  buttons->scoreButtonAnchorsSmall = right;
  buttons->scoreButtonAnchorsLarge = whole;
  buttons->scoreButtonAnchorsOffscreen = offRight;
  buttons->spinButtonAnchorOnScreen = whole;
  buttons->spinButtonAnchorOffScreen = offRight;
  buttons->freeRollButtonAnchors = left;
  buttons->freeRollButtonAnchorsOffscreen = offLeft;
  auto visuals = [&](const char* name, const Anchors& at) {
    eng::SceneObject* object = UiBuilder::Node(layout, name, {0, 0}, {0, 0},
                                               eng::UiAnchors::Span(at.anchorMin, at.anchorMax));
    return eng::LayoutRect::Of(object);
  };
  // A button covering its rectangle, its picture and its word; the pictures and words of the
  // roll and score buttons take the button's colours as they turn on and off.
  auto button = [&](eng::LayoutRect* rect, const char* name, const char* key,
                    std::vector<eng::ObjPtr<eng::Image>>* images,
                    std::vector<eng::ObjPtr<eng::Label>>* texts) {
    eng::Button* made =
        UiBuilder::Button(rect->GetSceneObject(), name, {0, 0}, {0, 0}, eng::UiAnchors::Span());
    eng::Image* icon = Unraycast(UiBuilder::Node(made->GetSceneObject(), "Icon", {0, 0}, {0, 0},
                                                 Share(0.15f, 0.5f, 0.1f, 0.4f)));
    eng::Label* text = UiBuilder::Text(made->GetSceneObject(), "Label", {0, 0}, {0, 0},
                                       Share(0.6f, 0.5f, 0.35f, 0.5f));
    text->SetText(Translated(key));
    if (images != nullptr) {
      images->emplace_back(made->GetSceneObject()->GetComponent<eng::Image>());
      images->emplace_back(icon);
    }
    if (texts != nullptr) texts->emplace_back(text);
    return made;
  };
  eng::LayoutRect* roll = visuals("RollVisuals", buttons->rollButtonAnchorsOffscreen);
  buttons->rollButtonVisualsRectTransform = roll;
  buttons->rollButtonSmall = button(roll, "RollSmall", "ROLLMERE_ROLL_BUTTON",
                                    &buttons->rollButtonImages, &buttons->rollButtonTexts);
  // The large roll button's picture is the fourth: it pulses as the customised dice land on it.
  buttons->rollButtonLarge = button(roll, "Roll", "ROLLMERE_ROLL_BUTTON",
                                    &buttons->rollButtonImages, &buttons->rollButtonTexts);
  eng::LayoutRect* score = visuals("ScoreVisuals", buttons->scoreButtonAnchorsOffscreen);
  buttons->scoreButtonVisualsRectTransform = score;
  buttons->scoreButtonSmall = button(score, "ScoreSmall", "ROLLMERE_SCORE_BUTTON",
                                     &buttons->scoreButtonImages, &buttons->scoreButtonTexts);
  buttons->scoreButtonLarge = button(score, "Score", "ROLLMERE_SCORE_BUTTON",
                                     &buttons->scoreButtonImages, &buttons->scoreButtonTexts);
  eng::LayoutRect* freeRoll = visuals("FreeRollVisuals", buttons->freeRollButtonAnchorsOffscreen);
  buttons->freeRollButtonVisualsRectTransform = freeRoll;
  buttons->freeRollButton = UiBuilder::Button(freeRoll->GetSceneObject(), "FreeRoll", {0, 0},
                                              {0, 0}, eng::UiAnchors::Span());
  buttons->freeRollCounter = UiBuilder::Text(buttons->freeRollButton->GetSceneObject(), "Count",
                                             {0, 0}, {0, 0}, eng::UiAnchors::Span());
  eng::LayoutRect* spin = visuals("SpinVisuals", buttons->spinButtonAnchorOffScreen);
  buttons->spinButtonVisualRectTransform = spin;
  buttons->spinButton = button(spin, "Spin", "ROLLMERE_SPIN_BUTTON", nullptr, nullptr);
  buttons->spinButtonImage = buttons->spinButton->GetSceneObject()->GetComponent<eng::Image>();
  // The rolls left: a pip per roll and its empty place.
  eng::ObjPtr<eng::Image>* pips[] = {&buttons->rollCounterImage1, &buttons->rollCounterImage2,
                                     &buttons->rollCounterImage3};
  eng::ObjPtr<eng::Image>* empties[] = {&buttons->rollEmpty1, &buttons->rollEmpty2,
                                        &buttons->rollEmpty3};
  for (int k = 0; k < 3; ++k) {
    const float x = 0.45f + 0.05f * static_cast<float>(k);
    *pips[k] = UiBuilder::Node(layout, "Pip" + std::to_string(k + 1), {0, 0}, {0, 0},
                               Share(x, kButtonsY - 0.04f, 0.01f, 0.006f))
                   ->AddComponent<eng::Image>();
    *empties[k] = UiBuilder::Node(layout, "Empty" + std::to_string(k + 1), {0, 0}, {0, 0},
                                  Share(x, kButtonsY - 0.04f, 0.01f, 0.006f))
                      ->AddComponent<eng::Image>();
  }
  // The hints' highlights over the roll, free-roll and score rectangles, hidden until a hint
  // lays one.
  auto highlight = [](eng::LayoutRect* rect) {
    eng::Image* image = Unraycast(UiBuilder::Stretched(rect->GetSceneObject(), "Hint"));
    image->SetColor(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    image->GetSceneObject()->SetActive(false);
    return image;
  };
  buttons->rollButtonHintHighlight = highlight(roll);
  buttons->freeRollButtonHintHighlight = highlight(freeRoll);
  buttons->scoreButtonHintHighlight = highlight(score);
  return root;
}

eng::SceneObject* BuildGameInfo() {
  eng::SceneObject* root = nullptr;
  Controller_Roll_Mere_Game_Info_Panel* panel = nullptr;
  auto* header = Shell<Controller_Roll_Mere_Game_Info_Panel, Elements_Roll_Mere_Game_Info_Panel>(
      "GameInfo", &root, &panel);
  eng::SceneObject* layout = header->GetSceneObject();
  // The band's backdrop, which reaches under the safe area or the toolbar, and the centre panel
  // the results fade out; behind the totals their backer and its glow, which fade in at the
  // opening.
  eng::SceneObject* background =
      UiBuilder::Node(layout, "Background", {0, 0}, {0, 0}, Share(0.5f, 0.945f, 1.0f, 0.05f));
  Unraycast(background);
  header->backgroundPanel = eng::LayoutRect::Of(background);
  eng::SceneObject* center =
      UiBuilder::Node(layout, "CenterPanel", {0, 0}, {0, 0}, Share(0.5f, 0.945f, 0.5f, 0.05f));
  Unraycast(center);
  header->centerPanelCanvasGroup = center->AddComponent<eng::CanvasGroup>();
  eng::SceneObject* backer =
      UiBuilder::Node(layout, "ScoreBacker", {0, 0}, {0, 0}, Share(0.5f, 0.96f, 0.7f, 0.025f));
  Unraycast(backer);
  header->scoreBackerImage = backer->AddComponent<eng::CanvasGroup>();
  header->scoreBackerGlow = Unraycast(UiBuilder::Stretched(backer, "Glow"));
  header->playerScoreText = UiBuilder::Text(
      UiBuilder::Node(layout, "PlayerTotal", {0, 0}, {0, 0}, Share(0.25f, 0.96f, 0.2f, 0.02f)),
      "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  header->opponentScoreText = UiBuilder::Text(
      UiBuilder::Node(layout, "OpponentTotal", {0, 0}, {0, 0}, Share(0.75f, 0.96f, 0.2f, 0.02f)),
      "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  // Between the totals: the in-game settings (sounds, vibration, the end of the game).
  header->settingsButton =
      UiBuilder::Button(layout, "Settings", {0, 0}, {0, 0}, Share(0.5f, 0.96f, 0.04f, 0.02f));
  // Beside each total, its player's picture with the league rank beneath it (and its shadow).
  auto avatar = [&](const char* name, float x, eng::ObjPtr<eng::Label>& rank,
                    eng::ObjPtr<eng::Label>& shadow, eng::ObjPtr<eng::CanvasGroup>& group,
                    eng::ObjPtr<eng::LayoutRect>& rest) {
    eng::SceneObject* object =
        UiBuilder::Node(layout, name, {0, 0}, {0, 0}, Share(x, 0.96f, 0.03f, 0.02f));
    auto* view = object->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar>();
    view->avatarIcon = object->AddComponent<eng::Image>();
    view->avatarIcon->SetRaycastTarget(false);
    // The group the opening flies in and fades, and the marker it comes to rest on.
    group = object->AddComponent<eng::CanvasGroup>();
    rest = eng::LayoutRect::Of(UiBuilder::Node(layout, std::string(name) + "Rest", {0, 0}, {0, 0},
                                               Share(x, 0.96f, 0.03f, 0.02f)));
    eng::SceneObject* rankObject = UiBuilder::Node(layout, std::string(name) + "Rank", {0, 0},
                                                   {0, 0}, Share(x, 0.928f, 0.03f, 0.008f));
    shadow =
        Untouched(UiBuilder::Text(rankObject, "Shadow", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
    rank = Untouched(UiBuilder::Text(rankObject, "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
    return view;
  };
  header->playerAvatarView =
      avatar("PlayerAvatar", 0.08f, header->playerRankText, header->playerRankTextShadow,
             header->playerAvatarCanvasGroup, header->playerAvatarDefaultPosition);
  header->opponentAvatarView =
      avatar("OpponentAvatar", 0.92f, header->opponentRankText, header->opponentRankTextShadow,
             header->opponentAvatarCanvasGroup, header->opponentAvatarDefaultPosition);
  // The player's account picture (avatar, border and background) beside the league one.
  header->avatar =
      header->playerAvatarView->GetSceneObject()->AddComponent<Corvel::Account::UIAvatar>();
  Corvel::UI::Templates::AvatarLooks(header->avatar.Get());
  // The game start's "versus" between the pictures, shown only while the game opens.
  header->versusText = Untouched(
      UiBuilder::Text(layout, "Versus", {0, 0}, {0, 0}, Share(0.5f, 0.928f, 0.04f, 0.008f)));
  header->versusText->SetText(Translated("ROLLMERE_VERSUS"));
  header->versusText->GetSceneObject()->SetActive(false);
  // The opening's banner sweeping across the band with its line, off until the opening.
  eng::SceneObject* banner =
      UiBuilder::Node(layout, "TutorialBanner", {0, 0}, {0, 0}, Share(0.5f, 0.9f, 0.6f, 0.02f));
  header->tutorialBanner = Unraycast(banner);
  banner->SetActive(false);
  header->tutorialText = Untouched(
      UiBuilder::Text(layout, "TutorialText", {0, 0}, {0, 0}, Share(0.5f, 0.9f, 0.6f, 0.02f)));
  header->tutorialText->GetSceneObject()->SetActive(false);
  // Whose turn it is: a marker under each total, the animator showing the one whose turn it is.
  eng::SceneObject* turn =
      UiBuilder::Node(layout, "TurnDisplay", {0, 0}, {0, 0}, Share(0.5f, 0.943f, 0.45f, 0.003f));
  header->playerTurnDisplayRectTransform = eng::LayoutRect::Of(turn);
  Unraycast(UiBuilder::Node(turn, "PlayerMarker", {0, 0}, {0, 0}, Share(0.28f, 0.5f, 0.2f, 0.5f)));
  Unraycast(
      UiBuilder::Node(turn, "OpponentMarker", {0, 0}, {0, 0}, Share(0.72f, 0.5f, 0.2f, 0.5f)));
  header->animator = layout->AddComponent<eng::Animator>();
  header->animator->SetRuntimeAnimatorController(TurnAnimatorController());
  // Below the header: the countdown to the next face-wheel spin (its button explains the wheel),
  // the die faces' preview, the hint, and the match's time left.
  eng::Button* countdown = UiBuilder::Button(layout, "TurnsTillSpin", {0, 0}, {0, 0},
                                             Share(0.2f, 0.928f, 0.03f, 0.008f));
  header->turnsTillSpinButton = countdown;
  header->wheelSpinCountdownRectTransform = eng::LayoutRect::Of(countdown->GetSceneObject());
  header->wheelSpinCountdownFill =
      Unraycast(UiBuilder::Stretched(countdown->GetSceneObject(), "Fill"));
  header->wheelSpinCountdownFill->SetType(eng::Image::Type::Filled);
  header->wheelSpinCountdownFill->SetFillMethod(eng::Image::FillMethod::Radial360);
  countdown->GetSceneObject()->SetActive(false);
  header->previewDiceFacesButton = UiBuilder::Button(layout, "PreviewDiceFaces", {0, 0}, {0, 0},
                                                     Share(0.3f, 0.928f, 0.03f, 0.008f));
  header->previewDiceFacesButton->GetSceneObject()->SetActive(false);
  eng::SceneObject* hintObject =
      UiBuilder::Node(layout, "Hint", {0, 0}, {0, 0}, Share(0.8f, 0.928f, 0.06f, 0.008f));
  auto* hint = hintObject->AddComponent<KVX::KVXButton>();
  hint->SetTargetGraphic(hintObject->AddComponent<eng::Image>());
  hint->label = UiBuilder::Text(hintObject, "Label", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  hint->label->SetText(Translated("ZVM_HINT"));
  header->_hintButton = hint;
  header->countdownText = Untouched(
      UiBuilder::Text(layout, "Countdown", {0, 0}, {0, 0}, Share(0.62f, 0.928f, 0.06f, 0.008f)));
  // The cash bubble that pops up over the player's total for a few seconds; a tap on its button
  // puts it away.
  eng::Button* bubble =
      UiBuilder::Button(layout, "CashBubble", {0, 0}, {0, 0}, Share(0.25f, 0.915f, 0.12f, 0.012f));
  eng::SceneObject* bubbleObject = bubble->GetSceneObject();
  header->cashBubble = bubbleObject;
  header->cashBubbleText =
      Untouched(UiBuilder::Text(bubbleObject, "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  bubbleObject->SetActive(false);
  return root;
}

void Register() {
  eng::AssetRegistry::RegisterTemplate(ScorecardName, [] { return BuildScorecard(); });
  eng::AssetRegistry::RegisterTemplate(PlayerTrayName, [] { return BuildPlayerTray(); });
  eng::AssetRegistry::RegisterTemplate(OpponentTrayName, [] { return BuildOpponentTray(); });
  eng::AssetRegistry::RegisterTemplate(ActionButtonsName, [] { return BuildActionButtons(); });
  eng::AssetRegistry::RegisterTemplate(GameInfoName, [] { return BuildGameInfo(); });
  for (const char* name : {ScoreQualitySmallName, ScoreQualityMediumName, ScoreQualityLargeName,
                           OpponentLandingName}) {
    eng::AssetRegistry::RegisterTemplate(name, [name] { return BuildHitEffect(name); });
  }
}

void SetPaths(Definitions_Roll_Mere_Lazy_Loading& paths) {
  auto path = [](const char* name) {
    return "Assets/Game/Resources/" + std::string(name) + ".prefab";
  };
  paths.scoreCardUIPath.SetAssetPath(path(ScorecardName));
  paths.playerDiceTrayPath.SetAssetPath(path(PlayerTrayName));
  paths.opponentDiceTrayPath.SetAssetPath(path(OpponentTrayName));
  paths.actionButtonsPath.SetAssetPath(path(ActionButtonsName));
  paths.gameInfoUIPath.SetAssetPath(path(GameInfoName));
}

eng::SceneObject* BuildHitEffect(const char* name) {
  const std::string_view path(name);
  eng::SceneObject* effect =
      eng::SceneObject::Create(std::string(path.substr(path.find_last_of('/') + 1)));
  auto* particles = effect->AddComponent<eng::ParticleSystem>();
  particles->Main().duration = 1.0f;
  return effect;
}

std::shared_ptr<Icons_Roll_Mere_Scoring> ScoringIcons() {
  auto faces = [](const char* kind) {
    std::vector<eng::SpritePtr> sprites;
    for (int k = 1; k <= 8; ++k) {
      auto sprite =
          eng::Sprite::Create(std::make_shared<eng::Texture2D>(8, 8), eng::Rect(0, 0, 8, 8));
      sprite->SetName(std::string(kind) + std::to_string(k));
      sprites.push_back(std::move(sprite));
    }
    return sprites;
  };
  auto icons = std::make_shared<Icons_Roll_Mere_Scoring>();
  icons->pipsIcons = faces("Pips");
  icons->digitIcons = faces("Digits");
  return icons;
}

std::shared_ptr<Definitions_Roll_Mere_Face> FaceDefinitions() {
  auto picture = [] {
    const auto texture = std::make_shared<eng::Texture2D>(8, 8);
    return eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
  };
  auto definitions = std::make_shared<Definitions_Roll_Mere_Face>();
  using S = DieSymbolEnum;
  for (S symbol : {S::One, S::Two, S::Three, S::Four, S::Five, S::Six, S::Seven, S::Eight,
                   S::PlusOne, S::PlusTwo, S::PlusThree, S::PlusFour, S::MultiplyByTwo, S::Wild}) {
    definitions->faceSpriteDefinitions.push_back({{symbol}, picture()});
  }
  definitions->defaultSprite = picture();
  definitions->material = std::make_shared<eng::Material>();
  definitions->wildBackingMaterial = std::make_shared<eng::Material>();
  definitions->baseBackingMaterial = std::make_shared<eng::Material>();
  return definitions;
}

eng::SceneObject* BuildScreen() {
  eng::SceneObject* screen = eng::SceneObject::Create("DiceScreen");
  screen->AddComponent<eng::LayoutRect>();
  screen->AddComponent<eng::Canvas>()->UpdatePlacement();
  // The board is the screen's first child: the UI manager puts the toolbar and the header at
  // the drawing positions after it, and sends views to the back before it.
  eng::SceneObject* board = UiBuilder::Stretched(screen, "Board");
  // The table, under the board's own parts, one picture per orientation (the UI manager shows
  // the one that fits); they take no touches.
  for (const char* name : {BackgroundPortraitName, BackgroundLandscapeName}) {
    Unraycast(UiBuilder::Stretched(board, name))->SetColor(eng::Color(0.05f, 0.3f, 0.2f, 1.0f));
  }
  // The layer over the board for its celebrations and the players' bubbles.
  UiBuilder::Stretched(screen, GameplayUIName);
  return screen;
}

}  // namespace Rollmere::Template_Roll_Mere_Board
