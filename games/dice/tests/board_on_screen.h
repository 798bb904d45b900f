// The dice board on a screen for tests that tap it: a full-screen canvas (1080 x 1920) with an
// event system and the framework's input manager, the board's rectangle over it (also the UI
// root, so popups land on the canvas), and the score card, the player's tray and the action
// buttons (the spin button among them) built from the shipped board templates, their cells, icons,
// dice and buttons placed apart so that a tap at an object's centre hits that object.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_input_manager.h"
#include "framework/ui/views/kvx_layout.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/board/view_roll_mere_die.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/tests/board_test_templates.h"

namespace board_on_screen {

// Builds a tappable board in a fixed order: input and canvas, the board's rectangle, the score
// card, the tray, the action buttons and the header. The small helpers make and size objects,
// while MakeBoardOnScreen joins them and hands each controller to the UI manager. Positions are
// given to the elements a controller displays, so Init has to run before anything is placed. This
// one layout, made on first use and returned by reference, marks the templates and is also passed
// to Init, so the two match. Board_On_Screen keeps what was built for the test.
inline const KVX::KVXLayout& PhonePortrait() {
  static const KVX::KVXLayout layout(KVX::KVXLayout::LayoutDevices::Phone,
                                     KVX::KVXLayout::LayoutOrientations::Portrait,
                                     KVX::KVXLayout::LayoutAspectRatios::Any);
  return layout;
}

inline eng::SpritePtr Square() {
  // The texture is made once and shared, while each call creates a sprite over its full 8 by 8
  // area.
  static const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  return eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
}

// A null parent makes a root object. Without a size the rectangle is 0 by 0, which suits objects
// that are only looked up or are sized later.
inline eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name,
                              eng::Vector2 size = eng::Vector2(0, 0)) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta(size);
  return object;
}

// The object must already have a layout rectangle, as the result is used unchecked. With the
// anchors in opposite corners, a zero size delta means exactly the parent's size, so under a 1080
// by 1920 screen the board is 1080 by 1920.
inline eng::LayoutRect* Stretch(eng::SceneObject* object) {
  eng::LayoutRect* rect = eng::LayoutRect::Of(object);
  rect->SetAnchorMin(eng::Vector2(0, 0));
  rect->SetAnchorMax(eng::Vector2(1, 1));
  rect->SetSizeDelta(eng::Vector2(0, 0));
  rect->SetAnchoredPosition(eng::Vector2(0, 0));
  return rect;
}

// The object sized and put at the screen point, with something a tap can hit.
inline void Place(eng::SceneObject* object, eng::Vector2 at, float size = 80.0f) {
  eng::LayoutRect* rect = eng::LayoutRect::Of(object);
  // The rectangle and the image are added only where missing, so a template's own components are
  // kept and placing an object twice adds nothing.
  if (rect == nullptr) rect = object->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta(eng::Vector2(size, size));
  if (object->GetComponent<eng::Image>() == nullptr) object->AddComponent<eng::Image>();
  object->GetTransform()->SetPosition(eng::Vector3(at.x, at.y, 0));
}

inline eng::Button* TappableButton(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = Node(parent, name, eng::Vector2(80, 80));
  auto* button = object->AddComponent<eng::Button>();
  // The image is the button's target graphic and also gives it an area to tap. New buttons all sit
  // at their parent's origin until Place moves them apart.
  button->SetTargetGraphic(object->AddComponent<eng::Image>());
  return button;
}

// The dice of the tray's set for the game now dealt (each game type has its own set), each
// with its holder (the part that shakes), placed in a row; false without a set.
inline bool PlaceTrayDice(Rollmere::Controller_Roll_Mere_Player_Tray& tray) {
  Rollmere::Collection_Die_View* set =
      tray.currentlyDisplayedElement()->GetCurrentCollection_Die_View();
  if (set == nullptr) return false;
  // Holders are added only to views without one, so calling this again after another deal leaves
  // existing holders alone.
  for (const auto& view : set->diceViews) {
    if (!view->_playerDieSuperContainer)
      view->_playerDieSuperContainer = eng::SceneObject::Create("Holder", view->GetSceneObject());
  }
  // The centres fall at x = 140, 340, 540, 740 and 940. At 80 wide the dice are 120 apart and stay
  // within the 1080 wide screen.
  for (int32_t die = 0; die < 5; ++die) {
    eng::Button* button = tray.GetButtonForDieIndex(die);
    // Dice before the missing one have already been moved when this returns false.
    if (button == nullptr) return false;
    Place(button->GetSceneObject(), eng::Vector2(140.0f + 200.0f * static_cast<float>(die), 400));
  }
  return true;
}

// Filled in by MakeBoardOnScreen. The scene objects are plain pointers that this struct does not
// destroy, and after a failed build it holds just what was made up to that point.
struct Board_On_Screen {
  eng::SceneObject* screen = nullptr;
  eng::SceneObject* board = nullptr;
  eng::SceneObject* holder = nullptr;
  // Shared ownership keeps the loaded template set alive for as long as the test keeps this
  // struct.
  std::shared_ptr<board_test_templates::Templates_Roll_Mere_Board_Test> templates;

  // Puts the layout under the inactive holder, marks it as phone portrait and lists it as the
  // prefab of a new controller stretched over the board. The board and holder must exist already.
  // Init is left to the caller, so that fields such as the tray's player index can be set first.
  template <class C, class E>
  C* Controller(const char* name, E* layout) {
    layout->GetSceneObject()->SetParent(holder, false);
    layout->_layoutType = PhonePortrait();
    eng::SceneObject* object = Node(board, name);
    Stretch(object);
    auto* controller = object->AddComponent<C>();
    controller->layoutPrefabs.emplace_back(layout);
    return controller;
  }
};

// Builds the screen and the board's parts into the UI manager; false when the templates are
// missing.
inline bool MakeBoardOnScreen(Rollmere::Manager_Roll_Mere_UI& ui, Board_On_Screen& made) {
  const KVX::KVXLayout& layout = PhonePortrait();
  // An input manager or event system that already exists is reused, so a second one is not added
  // beside it.
  if (!KVX::KVXInputManager::instance())
    eng::SceneObject::Create("Input")->AddComponent<KVX::KVXInputManager>();
  made.screen = Node(nullptr, "Screen", eng::Vector2(1080, 1920));
  // The canvas is placed straight away, before any object is positioned over it.
  made.screen->AddComponent<eng::Canvas>()->UpdatePlacement();
  if (eng::EventSystem::Current() == nullptr)
    eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  made.board = Node(made.screen, "Board");
  ui.gameContainer().rectTransform = Stretch(made.board);
  // A UI root chosen earlier by the test is kept.
  if (!ui.uiRootRect) ui.uiRootRect = eng::LayoutRect::Of(made.screen);
  made.holder = eng::SceneObject::Create("Templates");
  made.holder->SetActive(false);
  made.templates = board_test_templates::Templates_Roll_Mere_Board_Test::Load();
  // A failure here leaves the screen, the board's rectangle and the UI root set, but none of the
  // controllers.
  if (!made.templates) return false;

  auto* card = made.Controller<Rollmere::Controller_Roll_Mere_Scorecard>(
      "Scorecard", made.templates->MakeScorecard("CardLayout"));
  card->Init(layout, KVX::KVXLayout());
  ui.scoreCardController = card;
  // Cells and icons are taken from the displayed element; moving those of the template would not
  // move what is on screen.
  Rollmere::Elements_Roll_Mere_Scorecard* shown = card->currentlyDisplayedElement();
  // Rows go down in steps of 55 with objects 50 high, leaving a gap of 5: row 0 is at 1880, row 1
  // at 1825. The same index is used for the icons, so there must be at least one icon for each
  // cell.
  for (std::size_t i = 0; i < shown->playerScoreCells.size(); ++i) {
    const float y = 1880.0f - 55.0f * static_cast<float>(i);
    Place(shown->playerScoreCells[i].scoreButton->GetSceneObject(), eng::Vector2(700, y), 50.0f);
    Place(shown->scorecardCategoryIcons[i]->GetSceneObject(), eng::Vector2(200, y), 50.0f);
  }

  auto* tray = made.Controller<Rollmere::Controller_Roll_Mere_Player_Tray>(
      "PlayerTray", made.templates->MakeTray("TrayLayout"));
  // The player is assigned before Init, so the tray already knows it while setting itself up.
  tray->assignedPlayerIndex = 0;
  tray->Init(layout, KVX::KVXLayout());
  ui.dicePlayerTray = tray;
  // Stops when no dice set is available for the current game; the score card and the tray are
  // already with the UI manager by then.
  if (!PlaceTrayDice(*tray)) return false;

  // The layout starts as a root object and is moved under the holder by Controller once its parts
  // are filled in.
  eng::SceneObject* buttonsLayout = Node(nullptr, "ButtonsLayout");
  auto* buttons = buttonsLayout->AddComponent<Rollmere::Elements_Roll_Mere_Action_Button>();
  buttons->rollButtonLarge = TappableButton(buttonsLayout, "RollLarge");
  buttons->rollButtonSmall = TappableButton(buttonsLayout, "RollSmall");
  buttons->scoreButtonSmall = TappableButton(buttonsLayout, "ScoreSmall");
  buttons->scoreButtonLarge = TappableButton(buttonsLayout, "ScoreLarge");
  // The counter images keep the default zero size, so they take up no area among the buttons.
  buttons->rollCounterImage1 = Node(buttonsLayout, "Pip1")->AddComponent<eng::Image>();
  buttons->rollCounterImage2 = Node(buttonsLayout, "Pip2")->AddComponent<eng::Image>();
  buttons->rollCounterImage3 = Node(buttonsLayout, "Pip3")->AddComponent<eng::Image>();
  buttons->rollEmpty1 = Node(buttonsLayout, "Empty1")->AddComponent<eng::Image>();
  buttons->rollEmpty2 = Node(buttonsLayout, "Empty2")->AddComponent<eng::Image>();
  buttons->rollEmpty3 = Node(buttonsLayout, "Empty3")->AddComponent<eng::Image>();
  buttons->spinButton = TappableButton(buttonsLayout, "Spin");
  buttons->freeRollButton = TappableButton(buttonsLayout, "FreeRoll");
  buttons->freeRollCounter =
      Node(buttons->freeRollButton->GetSceneObject(), "FreeRollText")->AddComponent<eng::Label>();
  buttons->rollButtonHintHighlight = Node(buttonsLayout, "RollHint")->AddComponent<eng::Image>();
  buttons->scoreButtonHintHighlight = Node(buttonsLayout, "ScoreHint")->AddComponent<eng::Image>();
  auto* actions =
      made.Controller<Rollmere::Controller_Roll_Mere_Action_Button>("ActionButtons", buttons);
  actions->Init(layout, KVX::KVXLayout());
  ui.actionButtonController = actions;
  // From here on the displayed element is used, not the hand-made layout above.
  Rollmere::Elements_Roll_Mere_Action_Button* placed = actions->currentlyDisplayedElement();
  Place(placed->rollButtonLarge->GetSceneObject(), eng::Vector2(540, 150));
  Place(placed->rollButtonSmall->GetSceneObject(), eng::Vector2(300, 150));
  Place(placed->scoreButtonSmall->GetSceneObject(), eng::Vector2(800, 150));
  Place(placed->scoreButtonLarge->GetSceneObject(), eng::Vector2(540, 250));
  Place(placed->freeRollButton->GetSceneObject(), eng::Vector2(1000, 250));
  // The spin button covers y from 310 to 390 and the middle die, at the same x, from 360 to 440.
  // They overlap, but neither covers the other's centre, so a tap at either centre still finds its
  // target; moving them closer would break that.
  Place(placed->spinButton->GetSceneObject(), eng::Vector2(540, 350));

  // The header with both totals.
  eng::SceneObject* headerLayout = Node(nullptr, "HeaderLayout");
  auto* header = headerLayout->AddComponent<Rollmere::Elements_Roll_Mere_Game_Info_Panel>();
  header->playerScoreText = Node(headerLayout, "PlayerScore")->AddComponent<eng::Label>();
  header->opponentScoreText = Node(headerLayout, "OpponentScore")->AddComponent<eng::Label>();
  auto* panel =
      made.Controller<Rollmere::Controller_Roll_Mere_Game_Info_Panel>("InfoPanel", header);
  panel->Init(layout, KVX::KVXLayout());
  ui.gameInfoPanelController = panel;
  // True means that all four controllers are initialised and set in the UI manager.
  return true;
}

}  // namespace board_on_screen
