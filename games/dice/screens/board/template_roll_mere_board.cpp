#include "games/dice/screens/board/template_roll_mere_board.h"

#include <memory>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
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
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "games/dice/model/definitions_roll_mere_face.h"
#include "games/dice/model/die_symbol_enum.h"
#include "games/dice/model/slot_roll_mere_score.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/board/view_roll_mere_die.h"
#include "games/dice/screens/definitions_roll_mere_lazy_loading.h"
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

}  // namespace

eng::SceneObject* BuildScorecard() {
  eng::SceneObject* root = nullptr;
  Controller_Roll_Mere_Scorecard* card = nullptr;
  auto* elements = Shell<Controller_Roll_Mere_Scorecard, Elements_Roll_Mere_Scorecard>(
      "Scorecard", &root, &card);
  eng::SceneObject* layout = elements->GetSceneObject();
  const float half = kRowHeight * 0.45f;
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    const float y = kCardTop - kRowHeight * static_cast<float>(i);
    auto* icon = UiBuilder::Node(layout, std::string(row.name) + "Icon", {0, 0}, {0, 0},
                                 Share(0.15f, y, 0.1f, half))
                     ->AddComponent<Dice_Roll_Mere_Scorecard>();
    icon->_button = icon->GetSceneObject()->AddComponent<eng::Button>();
    icon->_button->SetTargetGraphic(icon->GetSceneObject()->AddComponent<eng::Image>());
    icon->_scoreType = row.type;
    icon->tooltipText =
        KVX::Localization::LocString(KVX::Localization::LocKeyFromName(row.tooltipKey));
    elements->scorecardCategoryIcons.emplace_back(icon);
    elements->_dice_Roll_Mere_Scorecards.emplace_back(icon);
    // The player's cell: tapping it picks the category; its text shows the preview or the score.
    Cell_Player_Score cell;
    cell.scoreButton =
        UiBuilder::Button(layout, row.name, {0, 0}, {0, 0}, Share(0.5f, y, 0.15f, half));
    cell.buttonImage = cell.scoreButton->GetSceneObject()->GetComponent<eng::Image>();
    cell.scoreText = UiBuilder::Text(cell.scoreButton->GetSceneObject(), "Text", {0, 0}, {0, 0},
                                     eng::UiAnchors::Span());
    elements->playerScoreCells.push_back(cell);
    Cell_Opponent_Score opponent;
    eng::SceneObject* opponentCell = UiBuilder::Node(layout, std::string(row.name) + "Opponent",
                                                     {0, 0}, {0, 0}, Share(0.82f, y, 0.1f, half));
    opponent.scoreText =
        UiBuilder::Text(opponentCell, "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span());
    opponent.lastScorePinImage =
        UiBuilder::Stretched(opponentCell, "Pin")->AddComponent<eng::Image>();
    elements->opponentScoreCells.push_back(opponent);
    // The row's cells show with its icon, where the league plays the row's category.
    icon->scorecards.emplace_back(cell.scoreButton->GetSceneObject());
    icon->scorecards.emplace_back(opponentCell);
  }
  // The upper rows' bars beside the player's cells, filling as the rows count toward the bonus
  // (and their previews), and the bonus's progress below the last row.
  for (std::size_t k = 0; k < 8; ++k) {
    const float y = kCardTop - kRowHeight * static_cast<float>(k);
    const std::string row = kRows[k].name;
    auto* bar = UiBuilder::Node(layout, row + "Bar", {0, 0}, {0, 0}, Share(0.675f, y, 0.008f, half))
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
  // Each side: the upper rows' total so far and the total the bonus asks for, until reached.
  auto bonus = [&](const std::string& name, float x, float w, eng::ObjPtr<eng::SceneObject>& root,
                   eng::ObjPtr<eng::Label>& progress, eng::ObjPtr<eng::Label>& needed,
                   eng::ObjPtr<eng::Image>& fill) {
    eng::SceneObject* object =
        UiBuilder::Node(layout, name, {0, 0}, {0, 0}, Share(x, bonusY, w, half));
    root = object;
    fill = UiBuilder::Stretched(object, "Fill")->AddComponent<eng::Image>();
    progress = UiBuilder::Node(object, "Progress", {0, 0}, {0, 0}, Share(0.25f, 0.5f, 0.25f, 0.5f))
                   ->AddComponent<eng::Label>();
    needed = UiBuilder::Node(object, "Needed", {0, 0}, {0, 0}, Share(0.75f, 0.5f, 0.25f, 0.5f))
                 ->AddComponent<eng::Label>();
    return object;
  };
  eng::SceneObject* playerBonus =
      bonus("UpperBonus", 0.5f, 0.15f, elements->playerUpperBonusInProgressRoot,
            elements->playerUpperBonusText, elements->playerUpperBonusValueText,
            elements->playerUpperBonusFillImage);
  elements->playerPreviewUpperBonusFillImage =
      UiBuilder::Stretched(playerBonus, "PreviewFill")->AddComponent<eng::Image>();
  eng::SceneObject* opponentBonus =
      bonus("OpponentUpperBonus", 0.82f, 0.1f, elements->opponentUpperBonusInProgressRoot,
            elements->opponentUpperBonusText, elements->opponentUpperBonusValueText,
            elements->opponentUpperBonusFillImage);
  elements->opponentUpperBonusContainer = eng::LayoutRect::Of(opponentBonus);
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
    auto* image = object->AddComponent<eng::Image>();
    image->SetRaycastTarget(false);
    return image;
  };
  elements->LeftHalfDimmer = dimmer("LeftHalfDimmer", 0.25f, 0.25f);
  elements->RightHalfDimmer = dimmer("RightHalfDimmer", 0.75f, 0.25f);
  elements->FullDimmer = dimmer("FullDimmer", 0.5f, 0.5f);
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
  buttons->rollButtonSmall =
      UiBuilder::Button(layout, "RollSmall", {0, 0}, {0, 0}, Share(0.25f, kButtonsY, 0.1f, 0.025f));
  buttons->rollButtonLarge =
      UiBuilder::Button(layout, "Roll", {0, 0}, {0, 0}, Share(0.5f, kButtonsY, 0.12f, 0.025f));
  buttons->scoreButtonSmall = UiBuilder::Button(layout, "ScoreSmall", {0, 0}, {0, 0},
                                                Share(0.75f, kButtonsY, 0.1f, 0.025f));
  buttons->scoreButtonLarge = UiBuilder::Button(layout, "Score", {0, 0}, {0, 0},
                                                Share(0.5f, kButtonsY + 0.06f, 0.12f, 0.025f));
  buttons->freeRollButton = UiBuilder::Button(layout, "FreeRoll", {0, 0}, {0, 0},
                                              Share(0.88f, kButtonsY + 0.06f, 0.1f, 0.025f));
  buttons->freeRollCounter = UiBuilder::Text(buttons->freeRollButton->GetSceneObject(), "Count",
                                             {0, 0}, {0, 0}, eng::UiAnchors::Span());
  buttons->spinButton = UiBuilder::Button(layout, "Spin", {0, 0}, {0, 0},
                                          Share(0.12f, kButtonsY + 0.06f, 0.1f, 0.025f));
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
  buttons->rollButtonHintHighlight =
      UiBuilder::Stretched(buttons->rollButtonLarge->GetSceneObject(), "Hint")
          ->AddComponent<eng::Image>();
  buttons->scoreButtonHintHighlight =
      UiBuilder::Stretched(buttons->scoreButtonLarge->GetSceneObject(), "Hint")
          ->AddComponent<eng::Image>();
  return root;
}

eng::SceneObject* BuildGameInfo() {
  eng::SceneObject* root = nullptr;
  Controller_Roll_Mere_Game_Info_Panel* panel = nullptr;
  auto* header = Shell<Controller_Roll_Mere_Game_Info_Panel, Elements_Roll_Mere_Game_Info_Panel>(
      "GameInfo", &root, &panel);
  eng::SceneObject* layout = header->GetSceneObject();
  header->playerScoreText = UiBuilder::Text(
      UiBuilder::Node(layout, "PlayerTotal", {0, 0}, {0, 0}, Share(0.25f, 0.96f, 0.2f, 0.02f)),
      "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  header->opponentScoreText = UiBuilder::Text(
      UiBuilder::Node(layout, "OpponentTotal", {0, 0}, {0, 0}, Share(0.75f, 0.96f, 0.2f, 0.02f)),
      "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  // Between the totals: the in-game settings (sounds, vibration, the end of the game).
  header->settingsButton =
      UiBuilder::Button(layout, "Settings", {0, 0}, {0, 0}, Share(0.5f, 0.96f, 0.04f, 0.02f));
  // Beside each total, its player's picture.
  auto avatar = [&](const char* name, float x) {
    eng::SceneObject* object =
        UiBuilder::Node(layout, name, {0, 0}, {0, 0}, Share(x, 0.96f, 0.03f, 0.02f));
    auto* view = object->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar>();
    view->avatarIcon = object->AddComponent<eng::Image>();
    view->avatarIcon->SetRaycastTarget(false);
    return view;
  };
  header->playerAvatarView = avatar("PlayerAvatar", 0.08f);
  header->opponentAvatarView = avatar("OpponentAvatar", 0.92f);
  return root;
}

void Register() {
  eng::AssetRegistry::RegisterTemplate(ScorecardName, [] { return BuildScorecard(); });
  eng::AssetRegistry::RegisterTemplate(PlayerTrayName, [] { return BuildPlayerTray(); });
  eng::AssetRegistry::RegisterTemplate(OpponentTrayName, [] { return BuildOpponentTray(); });
  eng::AssetRegistry::RegisterTemplate(ActionButtonsName, [] { return BuildActionButtons(); });
  eng::AssetRegistry::RegisterTemplate(GameInfoName, [] { return BuildGameInfo(); });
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
  UiBuilder::Stretched(screen, "Board");
  return screen;
}

}  // namespace Rollmere::Template_Roll_Mere_Board
