// The five-dice game's player: on each of the player's turns, once the board has settled, it
// asks the match's hint engine (its hint bot deciding for the player's scorecard) for the move
// and makes it with touches on the board: a tap on each die whose hold the move changes and a
// tap on the roll button shown, or a tap on the move's scorecard cell and one on the score
// button shown. Once the match's score popup is open it shows the screen's picture (with
// --show), logs the parts of the results screen the match's end opened (and, before its Next,
// the picture each score box shows) and the totals the board shows, then taps the popup's
// button: the confirm button, which sends the game end, or,
// after a loss the popup offers to play again, the retry button. Once a match it looks around
// (the toolbar's leagues hub and settings menu, the information panel's settings popup); the
// first game's question whether to skip the rest of it is answered by its play button, or by
// keep practicing with CORVEL_DICE_AUTOPLAY=practice. Each new text of the hint banner is shown
// and logged; in the first game, before its first roll, the toolbar's hint button is pressed
// once and its banner awaited. The dice of each roll are logged. The hub from the toolbar logs
// the player's row (its name and picture); with CORVEL_DICE_AUTOPLAY=avatar its edit button
// opens the avatar selector, where the next avatar is taken and the name typed ("Ada") before
// the hub is closed. With CORVEL_DICE_AUTOPLAY=titles, on the results screen, the progression
// bar's title line opens the title list (its picture shown, its rows logged) and the darkening
// below it closes it again before Next. With CORVEL_DICE_AUTOPLAY=plus, in the dice app opened
// from the quest tab, the player deals plus games from the toolbar's play menu (the hub's Play
// starts each) and plays them as they come: the first games' help pages closed, the spin button,
// the wheel's claims (the dice preview first where the page asks for it), the customisation's
// placement and its done, the unlock and preview popups closed, each finished game's results
// and hub left; once the third plus game's second spin is claimed and the game goes on, it logs
// so and makes no further move.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apps/client_headless/autoplay.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/input/soft_keyboard.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_picture.h"
#include "framework/services/localization/localize_text.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/manager_roll_mere_hint.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"
#include "games/dice/screens/faces/button_roll_mere_die_face.h"
#include "games/dice/screens/faces/controller_roll_mere_customization.h"
#include "games/dice/screens/faces/controller_roll_mere_die_face_preview_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_unlock_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_wheel_page.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/flow/controller_game_results.h"
#include "games/dice/screens/flow/controller_roll_mere_onboarding_popups.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/flow/controller_roll_mere_warning.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "meta/leagues/crosspromo/button_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/controller_zvm_cross_promo_tray.h"
#include "meta/leagues/crosspromo/elements_zvm_cross_promo_tray.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/controller_zvm_leagues_promotion.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_line_item.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"
#include "meta/progression/levels/controller_zvm_level_up.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/list_zvm_title_scroll.h"
#include "meta/shell/popups/controller_ui_settings_popup.h"
#include "meta/shell/popups/controller_zvm_display_score.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"
#include "meta/shell/popups/controller_zvm_play_menu.h"
#include "meta/shell/popups/elements_zvm_message_box.h"
#include "meta/shell/profile/controller_zvm_gender_picker.h"
#include "meta/shell/ui/controller_zvm_avatar_selector.h"
#include "meta/shell/ui/controller_zvm_message_box.h"

namespace client_headless::autoplay {

namespace {

using Rollmere::Logic_Roll_Mere_Game;
using Rollmere::Manager_Roll_Mere_UI;

// Whether a touch at the control's centre would do something: shown and switched on.
bool Live(const eng::Button* button) {
  return button && button->GetSceneObject()->ActiveInHierarchy() && button->IsInteractable();
}

class DicePlayer final : public GamePlayer {
 public:
  void Frame(Touches& touches) override {
    Logic_Roll_Mere_Game* driver = Logic_Roll_Mere_Game::instance().Get();
    if (driver != driver_.Get()) {
      driver_ = driver;
      moves_ = 0;
      taps_ = 0;
      ended_ = false;
      lastHint_.clear();
      askedHint_ = 0;
      waitedForHint_ = 0;
    }
    if (!driver) return;
    auto ui = Manager_Roll_Mere_UI::gameInstance();
    if (!ui) return;
    ReportHintBanner(*ui.Get());
    // With CORVEL_DICE_AUTOPLAY=plus the player plays the app's own plus games, from the play
    // menu through their screens, until the third one goes on after its second spin.
    if (Mode() == "plus" && PlayPlusGames(*driver, *ui.Get(), touches)) return;
    if (driver->IsGameComplete()) {
      // The board as the match ends, once its last scores have counted up and before the
      // results screen fades its score card out.
      if (!boardShownComplete_ && !ui->gameContainer().HasActiveTweeners()) {
        if (show) show("dice board complete");
        boardShownComplete_ = true;
      }
      EndMatch(*ui.Get(), touches);
      return;
    }
    boardShownComplete_ = false;
    ended_ = false;
    hubFrames_ = 0;
    resultsFrames_ = 0;
    barSteadyFrames_ = 0;
    loggedResults_ = false;
    loggedPictures_ = false;
    shownRoad_.clear();
    // A new player's tutorial game waits under the score card's withdraw tip: its OK goes on.
    if (TapWithdrawTip(*ui.Get(), touches)) return;
    // The board takes the player's touches on the player's turn once its animations are done.
    if (!driver->IsPlayerTurn() || !driver->hintManager || ui->gameContainer().HasActiveTweeners())
      return;
    Rollmere::Controller_Roll_Mere_Player_Tray* tray = ui->dicePlayerTray.Get();
    Rollmere::Controller_Roll_Mere_Action_Button* buttons = ui->actionButtonController.Get();
    Rollmere::Controller_Roll_Mere_Scorecard* card = ui->scoreCardController.Get();
    if (!tray || !buttons || !card) return;
    // The action buttons slide into their places before they take touches.
    if (buttons->actionButtonTweenTracker && buttons->actionButtonTweenTracker->HasActiveTweeners())
      return;
    // Once a match, at the start of the player's fourth turn, the toolbar's leagues hub and
    // settings menu are opened and closed again, as a player looks around.
    if (Mode() != "plus" && LookAround(*driver, *ui.Get(), touches)) return;
    if (VisitMoreGames(*driver, *ui.Get(), touches)) return;
    if (AskForTheFirstHint(*driver, *ui.Get(), touches)) return;
    // The first game's question whether to skip the rest of it: answered by its play button,
    // or by keep practicing when the player is set to (CORVEL_DICE_AUTOPLAY=practice).
    if (AnswerSkipTutorial(*ui.Get(), touches)) return;
    // A warning before a zero score (a full house, a straight) is closed: the move stands.
    if (auto* warning =
            dynamic_cast<Rollmere::Controller_Roll_Mere_Warning*>(ui->GetTopDisplayedView())) {
      for (eng::Button* button :
           warning->GetSceneObject()->GetComponentsInChildren<eng::Button>()) {
        if (button->GetSceneObject()->Name() != "Close" || !Live(button)) continue;
        if (show && shownWarning_++ == 0) show("dice warning");
        eng::Log::Info("autoplay: dice taps the warning's close");
        touches.Tap(ScreenCenter(*button->GetSceneObject()));
        touches.Wait(20);
        return;
      }
      touches.Wait(2);
      return;
    }
    const Rollmere::Move_Roll_Mere_Game* move = Plan(*driver);
    if (!move) return;
    if (move->moveType == Rollmere::RollmereMoveType::Roll) {
      for (int32_t die = 0; die < Rollmere::Hand_Roll_Mere::NUM_DICE; ++die) {
        if (driver->IsDiceHeld(Logic_Roll_Mere_Game::HUMAN, die) ==
            move->diceToHold[static_cast<size_t>(die)])
          continue;
        Tap(touches, tray->GetButtonForDieIndex(die));
        return;
      }
      if (!announced_) {
        announced_ = true;
        ++moves_;
        std::string held;
        for (bool hold : move->diceToHold) held += hold ? 'H' : '-';
        eng::Log::Info("autoplay: dice move " + std::to_string(moves_) + " rolls holding " + held);
      }
      Tap(touches, buttons->GetActiveRollButtonForGameState());
      return;
    }
    const int32_t slot = move->slotIndexToScore;
    if (driver->currentSelectedSlotIndex() != slot) {
      Tap(touches, card->GetButtonOfScoreSlot(slot));
      return;
    }
    if (!announced_) {
      announced_ = true;
      ++moves_;
      eng::Log::Info("autoplay: dice move " + std::to_string(moves_) + " scores " +
                     rt::ToString(move->slotTypeToScore) + " for " +
                     std::to_string(move->scoreToSave));
    }
    Tap(touches, buttons->GetActiveScoreButtonForGameState());
  }

  std::string Road() const override {
    return Mode() == "plus" && !plusDone_ ? "the dice player's plus games" : std::string();
  }

 private:
  // The plus road (CORVEL_DICE_AUTOPLAY=plus). True while it acts or waits, so that the board's
  // own moves wait too; false hands the frame to the board's player.
  bool PlayPlusGames(Logic_Roll_Mere_Game& driver, Manager_Roll_Mere_UI& ui, Touches& touches) {
    Rollmere::State_Roll_Mere_Game* state = driver.activeGameState();
    const int32_t plusGames = Rollmere::Statistics_Roll_Mere::instance().numPlusGamesEverDealt;
    const bool plus = state && state->gameType == Rollmere::GameType::Plus && plusGames > 0;
    if (plusDone_) return true;
    // The menu's deal has been dealt: its hub is gone.
    if (driver.IsGameInProgress()) menuPlusTapped_ = false;
    if (plus && plusGames == 3 && state->currentWheelSpinCount >= 2 &&
        state->currentFacesToApply.empty() && state->currentWheelSpinIndex == -1 &&
        driver.IsPlayerTurn() && ui.GetTopDisplayedView() == nullptr &&
        !ui.gameContainer().HasActiveTweeners()) {
      plusDone_ = true;
      if (show) show("dice plus game goes on");
      eng::Log::Info("autoplay: dice plus game 3 goes on after its second spin at turn " +
                     std::to_string(driver.humanGameModel()->turnIndex + 1));
      return true;
    }
    KVX::KVXIPresentableUIView* top = ui.GetTopDisplayedView();
    // A help popup (the first games' welcome, the league's help): its close.
    if (auto* help = dynamic_cast<ZVM::Shell::Controller_ZVM_Paginated_Popup*>(top)) {
      auto* page = help->currentlyDisplayedElement();
      return TapPlus(touches, page ? page->GetCloseButton() : nullptr, "help close");
    }
    if (auto* unlock = dynamic_cast<Rollmere::Controller_Roll_Mere_Unlock_Popup*>(top)) {
      auto* shown = unlock->currentlyDisplayedElement();
      return TapPlus(touches, shown ? shown->closeButton.Get() : nullptr, "unlock popup close");
    }
    if (auto* preview = dynamic_cast<Rollmere::Controller_Roll_Mere_Die_Face_Preview_Popup*>(top)) {
      auto* shown = preview->currentlyDisplayedElement();
      return TapPlus(touches, shown ? shown->closeButton.Get() : nullptr, "dice preview close");
    }
    if (auto* page = dynamic_cast<Rollmere::Controller_Roll_Mere_Wheel_Page*>(top)) {
      auto* shown = page->currentlyDisplayedElement();
      if (!shown) return Waiting(touches);
      if (page->isShowingFTUEDicePreviewDice) {
        if (Live(shown->FTUEDieFacePreviewButton.Get()))
          ShowSecondSpin(plusGames, state, "dice wheel page asks for the dice preview");
        return TapPlus(touches, shown->FTUEDieFacePreviewButton.Get(), "wheel's dice preview");
      }
      for (const auto& [button, what] :
           {std::pair{shown->ftueKeepOneButton.Get(), "wheel's keep"},
            std::pair{shown->keepOneButton.Get(), "wheel's keep"},
            std::pair{shown->keepBothButton.Get(), "wheel's keep both"}}) {
        if (!Live(button)) continue;
        ShowSecondSpin(plusGames, state, "dice wheel page claims");
        return TapPlus(touches, button, what);
      }
      return Waiting(touches);
    }
    if (auto* screen = dynamic_cast<Rollmere::Controller_Roll_Mere_Customization*>(top)) {
      auto* shown = screen->currentlyDisplayedElement();
      if (!shown) return Waiting(touches);
      if (Live(shown->submitButton.Get()))
        return TapPlus(touches, shown->submitButton.Get(), "customisation's done");
      for (const auto& face : shown->originalFaceButtons) {
        if (face && Live(face->button.Get()))
          return TapPlus(touches, face->button.Get(), "customisation's first die face");
      }
      return Waiting(touches);
    }
    if (auto* flush = dynamic_cast<Rollmere::Controller_Roll_Mere_FTUE_Flush*>(top)) {
      auto* shown = flush->currentlyDisplayedElement();
      return TapPlus(touches, shown ? shown->continueButton.Get() : nullptr,
                     "flush popup's continue");
    }
    // Between games: the finished game's road, then the play menu's plus game and the hub's
    // Play, which deals it.
    if (!driver.IsGameInProgress() && !driver.IsPlatformMatch()) {
      // A player waits for a screen coming or going to stand before touching the next one.
      if (ui.IsViewAnimating()) return Waiting(touches);
      // The first plus game is dealt by the run's own taps, each later one from the menu the
      // finished game's road ends on.
      if (auto* menu = ui.playMenu(); driver.IsGameComplete() && menu && ui.IsViewDisplayed(menu)) {
        auto* shown = menu->currentlyDisplayedElement();
        for (const auto& button : shown ? shown->allButtons : decltype(shown->allButtons){}) {
          if (!button || button->GetSceneObject()->Name() != "Plus" || !Live(button.Get()))
            continue;
          menuPlusTapped_ = true;
          return TapPlus(touches, button.Get(), "play menu's Plus");
        }
        return Waiting(touches);
      }
      const auto* leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
      auto* hub =
          leagues && leagues->uiManager ? leagues->uiManager->leaguesHubController.Get() : nullptr;
      // The hub a deal opened (the first from the run's own taps, later ones from the menu).
      if (hub && ui.IsViewDisplayed(hub) && (!driver.IsGameComplete() || menuPlusTapped_)) {
        for (auto* footer :
             hub->GetSceneObject()
                 ->GetComponentsInChildren<ZVM::Leagues::View_ZVM_Leagues_Hub_Next_Game>()) {
          if (!Live(footer->buttonPlay.Get())) continue;
          TapPlus(touches, footer->buttonPlay.Get(), "hub's Play");
          // The deal takes its time: a touch again only if the hub still stands after it.
          touches.Wait(60);
          return true;
        }
        return Waiting(touches);
      }
      if (driver.IsGameComplete() && !menuPlusTapped_ && WalkEndOfGameRoad(ui, touches))
        return true;
    }
    if (top != nullptr) return false;
    // The spin button a checkpoint of a plus game shows.
    Rollmere::Controller_Roll_Mere_Action_Button* buttons = ui.actionButtonController.Get();
    if (plus && driver.IsWaitingForWheelSpin() && buttons) {
      auto* shown = buttons->currentlyDisplayedElement();
      if (shown && Live(shown->spinButton.Get()))
        return TapPlus(touches, shown->spinButton.Get(), "spin button");
    }
    return false;
  }

  // The third plus game's second spin: the page's picture, once for each of its layouts.
  void ShowSecondSpin(int32_t plusGames, const Rollmere::State_Roll_Mere_Game* state,
                      const std::string& when) {
    if (show && state && plusGames == 3 && state->currentWheelSpinCount == 2 &&
        shownWheel_.insert(when).second)
      show(when);
  }

  bool TapPlus(Touches& touches, const eng::Button* button, const std::string& what) {
    if (!Live(button)) return Waiting(touches);
    eng::Log::Info("autoplay: dice taps the " + what);
    touches.Tap(ScreenCenter(*button->GetSceneObject()));
    touches.Wait(20);
    return true;
  }
  static bool Waiting(Touches& touches) {
    touches.Wait(2);
    return true;
  }

  // The hint bot's move for the hand as it stands at the turn's roll: chosen once a roll, so
  // the holds the touches change do not change the plan halfway.
  const Rollmere::Move_Roll_Mere_Game* Plan(Logic_Roll_Mere_Game& driver) {
    const Rollmere::Model_Roll_Mere_Game* human = driver.humanGameModel();
    if (!human) return nullptr;
    const std::pair<int32_t, int32_t> at{human->turnIndex, human->rollIndex};
    if (at != planned_at_ || !plan_) {
      if (at != planned_at_ && human->rollIndex > 0) {
        std::string dice;
        for (int32_t value : human->hand.GetDiceValues()) dice += " " + std::to_string(value);
        eng::Log::Info("autoplay: dice turn " + std::to_string(human->turnIndex + 1) + " roll " +
                       std::to_string(human->rollIndex) + " shows" + dice);
      }
      planned_at_ = at;
      plan_ = BotMove(driver);
      announced_ = false;
    }
    return plan_ ? &*plan_ : nullptr;
  }

  // Each new text the hint banner shows, once faded in: its picture (with --show) and a log
  // line.
  void ReportHintBanner(Manager_Roll_Mere_UI& ui) {
    const KVX::KVXMultiLayoutUIBase* banner = ui.hintBannerView();
    if (!banner || !banner->GetSceneObject()->ActiveInHierarchy()) return;
    const auto* fade = banner->GetSceneObject()->GetComponent<eng::CanvasGroup>();
    if (fade && fade->Alpha() < 1.0f) return;
    const std::string& text = ui.hintBanner.text();
    if (text.empty() || text == lastHint_) return;
    lastHint_ = text;
    if (show) show("dice hint banner");
    eng::Log::Info("autoplay: dice hint banner shows \"" + text + "\"");
  }

  // The first game's first turn, before its first roll: the toolbar's hint button once, then
  // the hint's banner awaited (a few seconds of frames at most). True while that is under way.
  bool AskForTheFirstHint(Logic_Roll_Mere_Game& driver, Manager_Roll_Mere_UI& ui,
                          Touches& touches) {
    const Rollmere::Model_Roll_Mere_Game* human = driver.humanGameModel();
    if (askedHint_ == 2 || !human || !driver.IsFTUEDeal() || human->turnIndex != 0 ||
        human->rollIndex != 0)
      return false;
    if (askedHint_ == 0) {
      if (!TapToolbar(ui, touches, &Rollmere::Elements_Roll_Mere_Toolbar::midRightButton,
                      "toolbar's hint button"))
        return false;
      askedHint_ = 1;
      return true;
    }
    if (lastHint_.empty() && ++waitedForHint_ < 300) {
      touches.Wait(2);
      return true;
    }
    if (lastHint_.empty()) eng::Log::Info("autoplay: dice finds no hint banner");
    askedHint_ = 2;
    return false;
  }

  bool AnswerSkipTutorial(Manager_Roll_Mere_UI& ui, Touches& touches) {
    Rollmere::Controller_Roll_Mere_Simple_Popup* popup = ui.skipTutorialPopup();
    if (!popup || !ui.IsViewDisplayed(popup)) return false;
    auto* shown = popup->currentlyDisplayedElement();
    const bool practice = Mode() == "practice";
    const eng::Button* button =
        shown ? (practice ? shown->leftButton : shown->rightButton).Get() : nullptr;
    if (!Live(button)) {
      touches.Wait(2);
      return true;
    }
    if (show && shownSkip_++ == 0) show("dice skip tutorial");
    eng::Log::Info(std::string("autoplay: dice taps the skip-tutorial popup's ") +
                   (practice ? "keep practicing" : "play"));
    touches.Tap(ScreenCenter(*button->GetSceneObject()));
    touches.Wait(20);
    return true;
  }

  static std::string Mode() {
    const char* mode = std::getenv("CORVEL_DICE_AUTOPLAY");
    return mode != nullptr ? std::string(mode) : std::string();
  }

  // The toolbar's leagues button opens the hub over the match (its picture shown), its close
  // button closes it; then the toolbar's settings button opens the settings menu, whose done
  // button closes it. True while a touch of that visit is under way.
  bool LookAround(Logic_Roll_Mere_Game& driver, Manager_Roll_Mere_UI& ui, Touches& touches) {
    const Rollmere::Model_Roll_Mere_Game* human = driver.humanGameModel();
    if (looked_ >= 6 || !human || human->turnIndex != 3 || human->rollIndex != 0) return false;
    auto* leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
    auto* hub =
        leagues && leagues->uiManager ? leagues->uiManager->leaguesHubController.Get() : nullptr;
    switch (looked_) {
      case 0:
        if (!TapToolbar(ui, touches, &Rollmere::Elements_Roll_Mere_Toolbar::farRightButton,
                        "toolbar's leagues button"))
          return false;
        break;
      case 1: {
        if (!hub || !ui.IsViewDisplayed(hub)) return true;
        // The first visit shows the league's help over the hub: its close comes first.
        if (auto* help = dynamic_cast<ZVM::Shell::Controller_ZVM_Paginated_Popup*>(
                ui.GetTopDisplayedView())) {
          auto* page = help->currentlyDisplayedElement();
          if (!page || !Live(page->GetCloseButton())) return true;
          if (show) show("dice leagues help");
          eng::Log::Info("autoplay: dice taps the leagues help close");
          touches.Tap(ScreenCenter(*page->GetCloseButton()->GetSceneObject()));
          touches.Wait(30);
          return true;
        }
        auto* shown = hub->currentlyDisplayedElement();
        if (!shown || !Live(shown->buttonClose.Get())) return true;
        if (!hubShown_) {
          hubShown_ = true;
          if (show) show("dice leagues hub from the toolbar");
          LogHubPlayer(*shown->GetSceneObject());
        }
        if (Mode() == "avatar" && ChooseAvatar(ui, *shown->GetSceneObject(), touches)) return true;
        eng::Log::Info("autoplay: dice taps the hub close");
        touches.Tap(ScreenCenter(*shown->buttonClose->GetSceneObject()));
        touches.Wait(30);
        break;
      }
      case 2:
        if (hub && ui.IsViewDisplayed(hub)) return true;
        if (!TapToolbar(ui, touches, &Rollmere::Elements_Roll_Mere_Toolbar::settingsButton,
                        "toolbar's settings button"))
          return false;
        break;
      case 3: {
        eng::SceneObject* done = eng::SceneObject::FindInWorld("DoneButton");
        auto* button = done ? done->GetComponent<eng::Button>() : nullptr;
        if (!Live(button)) {
          if (++waitedForMenu_ < 200) return true;
          eng::Log::Info("autoplay: dice finds no settings menu");
          break;
        }
        if (show) show("dice settings menu");
        eng::Log::Info("autoplay: dice taps the settings menu's done");
        touches.Tap(ScreenCenter(*done));
        touches.Wait(30);
        break;
      }
      case 4: {
        if (eng::SceneObject::FindInWorld("DoneButton")) return true;
        auto* panel = ui.gameInfoPanelController.Get();
        auto* view = panel ? panel->currentlyDisplayedElement() : nullptr;
        const eng::Button* button = view ? view->settingsButton.Get() : nullptr;
        if (!Live(button)) return false;
        eng::Log::Info("autoplay: dice taps the information panel's settings button");
        touches.Tap(ScreenCenter(*button->GetSceneObject()));
        touches.Wait(30);
        break;
      }
      case 5: {
        auto* popup = ui.settingsPopupController();
        auto* shown =
            popup && ui.IsViewDisplayed(popup) ? popup->elementsUISettingsPopup() : nullptr;
        if (!shown || !Live(shown->_btnPlayOn.Get())) {
          if (++waitedForPopup_ < 200) return true;
          eng::Log::Info("autoplay: dice finds no settings popup");
          break;
        }
        if (show) show("dice settings popup");
        eng::Log::Info("autoplay: dice taps the settings popup's keep playing");
        touches.Tap(ScreenCenter(*shown->_btnPlayOn->GetSceneObject()));
        touches.Wait(30);
        break;
      }
    }
    ++looked_;
    return true;
  }

  // With CORVEL_DICE_AUTOPLAY=more-games, at the start of the player's second turn: the
  // toolbar's more-games button opens the promotion strip (its picture shown, each promotion
  // button logged), a tap on its first promotion opens that game's store page (the link logged),
  // and the button closes the strip again. True while a step is under way; each wait is bounded.
  bool VisitMoreGames(Logic_Roll_Mere_Game& driver, Manager_Roll_Mere_UI& ui, Touches& touches) {
    const Rollmere::Model_Roll_Mere_Game* human = driver.humanGameModel();
    if (Mode() != "more-games" || moreGamesStep_ >= 4 || !human || human->turnIndex != 1 ||
        human->rollIndex != 0)
      return false;
    ZVM::CrossPromo::Controller_ZVM_Cross_Promo_Tray* tray = ui.crossPromoTray.Get();
    auto* strip = tray ? tray->currentlyDisplayedElement() : nullptr;
    auto wait = [&](const char* what) {
      if (++moreGamesWaits_ < 600) {
        touches.Wait(2);
        return true;
      }
      eng::Log::Info(std::string("autoplay: dice finds no ") + what);
      moreGamesStep_ = 4;
      return false;
    };
    switch (moreGamesStep_) {
      case 0:
        eng::Application::ClearOpenedURLs();
        if (!TapToolbar(ui, touches, &Rollmere::Elements_Roll_Mere_Toolbar::farLeftButton,
                        "toolbar's more-games button"))
          return wait("more-games button");
        break;
      case 1: {
        if (!strip || !strip->IsTrayInteractable()) return wait("open more-games strip");
        if (show) show("dice more-games tray");
        const eng::Button* first = nullptr;
        for (auto* promo :
             strip->GetSceneObject()
                 ->GetComponentsInChildren<ZVM::CrossPromo::UI::Button_ZVM_Cross_Promo>()) {
          const eng::Button* button = promo->button.Get();
          if (!Live(button)) continue;
          if (!first) first = button;
          const eng::Label* title = promo->button->label.Get();
          eng::Log::Info("autoplay: dice more-games tray shows " + promo->GetSceneObject()->Name() +
                         " \"" + (title ? title->Text() : std::string()) + "\"");
        }
        if (!first) return wait("promotion button");
        eng::Log::Info("autoplay: dice taps the more-games tray's " +
                       first->GetSceneObject()->Name());
        touches.Tap(ScreenCenter(*first->GetSceneObject()));
        touches.Wait(30);
        break;
      }
      case 2:
        if (eng::Application::openedURLs().empty()) return wait("store page opened");
        eng::Log::Info("autoplay: dice more-games button opened " +
                       eng::Application::openedURLs().front());
        if (!TapToolbar(ui, touches, &Rollmere::Elements_Roll_Mere_Toolbar::farLeftButton,
                        "toolbar's more-games button"))
          return wait("more-games button");
        break;
      case 3:
        if (!strip || !strip->IsTrayClosed()) return wait("closed more-games strip");
        eng::Log::Info("autoplay: dice more-games tray closed");
        break;
    }
    moreGamesWaits_ = 0;
    ++moreGamesStep_;
    return true;
  }

  // The player's row of the hub: "autoplay: dice hub shows the player as NAME with picture
  // PICTURE" (the picture's name, "none" without one).
  static void LogHubPlayer(const eng::SceneObject& hub) {
    for (auto* row :
         hub.GetComponentsInChildren<ZVM::Leagues::View_ZVM_Leagues_Hub_Leaderboard_Line_Item>()) {
      if (!row->currentParticipant.isHumanPlayer || !row->GetSceneObject()->ActiveInHierarchy())
        continue;
      const auto* picture = row->avatarView.Get();
      const std::string name = row->avatarName ? row->avatarName->Text() : std::string();
      eng::Log::Info("autoplay: dice hub shows the player as " + name + " with picture " +
                     (picture && picture->avatarSprite() ? picture->avatarSprite()->Name()
                                                         : std::string("none")));
      return;
    }
    eng::Log::Info("autoplay: dice hub shows no player row");
  }

  // The avatar road from the hub: the player row's edit button opens the selector, a tap on the
  // carousel's right takes the next avatar, the name's edit button opens the nickname box, where
  // the name is typed and sent with OK, then Done closes the selector and the hub is shown again.
  // True while a step is under way; each wait for a screen is bounded.
  bool ChooseAvatar(Manager_Roll_Mere_UI& ui, eng::SceneObject& hub, Touches& touches) {
    using ZVM::Shell::Controller_ZVM_Avatar_Selector;
    if (avatarStep_ >= 7) return false;
    eng::SceneObject* opened = eng::SceneObject::FindInWorld("AvatarSelector");
    auto* selector = opened ? opened->GetComponent<Controller_ZVM_Avatar_Selector>() : nullptr;
    auto* layout =
        selector && opened->ActiveInHierarchy() ? selector->currentlyDisplayedElement() : nullptr;
    auto* box = dynamic_cast<ZVM::Shell::Controller_ZVM_Message_Box*>(ui.GetTopDisplayedView());
    auto* boxLayout = box ? box->currentlyDisplayedElement() : nullptr;
    auto wait = [&](const char* what) {
      if (++avatarWaits_ < 600) {
        touches.Wait(2);
        return true;
      }
      eng::Log::Info(std::string("autoplay: dice finds no ") + what);
      avatarStep_ = 7;
      return false;
    };
    auto tap = [&](const eng::Button* button, const std::string& what) {
      eng::Log::Info("autoplay: dice taps the " + what);
      touches.Tap(ScreenCenter(*button->GetSceneObject()));
      touches.Wait(30);
      avatarWaits_ = 0;
      ++avatarStep_;
      return true;
    };
    switch (avatarStep_) {
      case 0:
        for (auto* row : hub.GetComponentsInChildren<
                         ZVM::Leagues::View_ZVM_Leagues_Hub_Leaderboard_Line_Item>()) {
          if (row->currentParticipant.isHumanPlayer && Live(row->editButton.Get()))
            return tap(row->editButton.Get(), "hub's edit button");
        }
        return wait("edit button in the hub");
      case 1: {
        if (!layout || !Live(layout->doneButton.Get())) return wait("avatar selector");
        if (show) show("dice avatar selector");
        eng::Log::Info("autoplay: dice avatar selector starts at " +
                       std::to_string(selector->selectedIndex()));
        // The cell just right of the carousel's centre: a tap there slides one avatar on.
        const eng::SceneObject* carousel =
            layout->carousel ? layout->carousel->GetSceneObject() : nullptr;
        if (!carousel) return wait("avatar carousel");
        const float centre = ScreenCenter(*carousel).x;
        const eng::SceneObject* next = nullptr;
        float nearest = 0.0f;
        for (auto* cell :
             carousel->GetComponentsInChildren<ZVM::Shell::Cell_ZVM_Avatar_Selector>()) {
          const float x = ScreenCenter(*cell->GetSceneObject()).x;
          if (x <= centre + 1.0f || (next && x >= nearest)) continue;
          next = cell->GetSceneObject();
          nearest = x;
        }
        if (!next) return wait("next avatar");
        eng::Log::Info("autoplay: dice taps the next avatar");
        touches.Tap(ScreenCenter(*next));
        touches.Wait(60);
        avatarWaits_ = 0;
        ++avatarStep_;
        return true;
      }
      case 2:
        if (!layout || !Live(layout->editNameButton.Get())) return wait("name's edit button");
        eng::Log::Info("autoplay: dice avatar selector shows " +
                       std::to_string(selector->selectedIndex()));
        return tap(layout->editNameButton.Get(), "avatar selector's name edit");
      case 3: {
        eng::InputField* field = boxLayout ? boxLayout->inputField.Get() : nullptr;
        if (!field || !field->GetSceneObject()->ActiveInHierarchy()) return wait("nickname box");
        if (show) show("dice nickname box");
        // The keyboard's text and done key wait for the field the tap focuses.
        eng::SoftKeyboard::Type(kChosenName);
        eng::SoftKeyboard::Submit();
        eng::Log::Info("autoplay: dice types the nickname");
        touches.Tap(ScreenCenter(*field->GetSceneObject()));
        touches.Wait(10);
        avatarWaits_ = 0;
        ++avatarStep_;
        return true;
      }
      case 4: {
        eng::InputField* field = boxLayout ? boxLayout->inputField.Get() : nullptr;
        if (!field || field->text() != kChosenName || !Live(boxLayout->button2.Get()))
          return wait("typed nickname");
        return tap(boxLayout->button2.Get(), "nickname box's OK");
      }
      case 5:
        if (box || !layout || !Live(layout->doneButton.Get())) return wait("selector again");
        return tap(layout->doneButton.Get(), "avatar selector's done");
      case 6:
        if (layout) return wait("selector's close");
        if (show) show("dice leagues hub after the avatar");
        LogHubPlayer(hub);
        ++avatarStep_;
        return false;
    }
    return false;
  }
  static constexpr const char* kChosenName = "Ada";

  // A button of the toolbar as it shows now, tapped at its centre.
  template <class Member>
  bool TapToolbar(Manager_Roll_Mere_UI& ui, Touches& touches, Member button,
                  const std::string& what) {
    Rollmere::Controller_Roll_Mere_Toolbar* toolbar = ui.toolbarController();
    auto* shown = toolbar ? dynamic_cast<Rollmere::Elements_Roll_Mere_Toolbar*>(
                                toolbar->currentlyDisplayedElement())
                          : nullptr;
    const eng::Button* tapped = shown ? (shown->*button).Get() : nullptr;
    if (!Live(tapped)) return false;
    eng::Log::Info("autoplay: dice taps the " + what);
    touches.Tap(ScreenCenter(*tapped->GetSceneObject()));
    touches.Wait(30);
    return true;
  }

  // The last of the hint engine's useful moves; a player set to lose (CORVEL_DICE_AUTOPLAY=lose)
  // instead scores each turn's first roll in the open category where it scores least.
  static std::optional<Rollmere::Move_Roll_Mere_Game> BotMove(Logic_Roll_Mere_Game& driver) {
    if (PlaysToLose()) return WorstMove(driver);
    return HintMove(driver);
  }

  static bool PlaysToLose() {
    const char* mode = std::getenv("CORVEL_DICE_AUTOPLAY");
    return mode != nullptr && std::string(mode) == "lose";
  }

  static std::optional<Rollmere::Move_Roll_Mere_Game> WorstMove(Logic_Roll_Mere_Game& driver) {
    const Rollmere::Model_Roll_Mere_Game* human = driver.humanGameModel();
    if (!human) return std::nullopt;
    if (human->rollIndex == 0) {
      std::optional<Rollmere::Move_Roll_Mere_Game> roll = HintMove(driver);
      if (roll && roll->moveType == Rollmere::RollmereMoveType::Roll) roll->diceToHold = {};
      return roll;
    }
    std::optional<Rollmere::Move_Roll_Mere_Game> move;
    int32_t least = 0;
    for (int32_t index : driver.GetEmptySlotIndices(0)) {
      const Rollmere::Slot_Roll_Mere_ScoreType type =
          Logic_Roll_Mere_Game::GetSlotTypeFromSlotIndex(index);
      const int32_t score = Rollmere::Scoring_Roll_Mere::GetScore(human, type);
      if (move && score >= least) continue;
      move = Rollmere::Move_Roll_Mere_Game();
      move->moveType = Rollmere::RollmereMoveType::SaveScoreToSlot;
      move->slotIndexToScore = index;
      move->slotTypeToScore = type;
      move->scoreToSave = score;
      least = score;
    }
    return move;
  }

  static std::optional<Rollmere::Move_Roll_Mere_Game> HintMove(Logic_Roll_Mere_Game& driver) {
    const ZVM::Shell::ZVMHintMoveList moves = driver.hintManager->GetUsefulMovesList();
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
      const auto* hint = dynamic_cast<const Rollmere::Move_Roll_Mere_Hint*>(it->get());
      if (hint && hint->move && hint->move->moveType != Rollmere::RollmereMoveType::Invalid)
        return *hint->move;
    }
    return std::nullopt;
  }

  // The withdraw tip over the score card, when it shows: its close is tapped once.
  bool TapWithdrawTip(Manager_Roll_Mere_UI& ui, Touches& touches) {
    Rollmere::Controller_Roll_Mere_Scorecard* card = ui.scoreCardController.Get();
    Rollmere::Elements_Roll_Mere_Scorecard* shown =
        card != nullptr ? card->currentlyDisplayedElement() : nullptr;
    eng::SceneObject* tip = shown != nullptr ? shown->WithDrawPanel.Get() : nullptr;
    if (tip == nullptr || !tip->ActiveInHierarchy() || !Live(shown->withDrawPanelCloseButton.Get()))
      return false;
    if (show) show("dice withdraw tip");
    eng::Log::Info("autoplay: dice taps the withdraw tip's OK");
    touches.Tap(ScreenCenter(*shown->withDrawPanelCloseButton->GetSceneObject()));
    touches.Wait(2);
    return true;
  }

  // A tap at the control's centre, then frames for the board to answer; nothing on a control
  // that is not there or switched off (the board is not ready for it yet).
  void Tap(Touches& touches, const eng::Button* button) {
    if (!Live(button)) {
      touches.Wait(2);
      return;
    }
    ++taps_;
    touches.Tap(ScreenCenter(*button->GetSceneObject()));
    touches.Wait(2);
  }

  // The end-of-game road before the platform's score popup: the level-up screen's done, the
  // results screen's next, the promotion popup's next and, once the hub's end-of-game
  // sequence has played, the hub's close. Each screen's picture is shown when first reached.
  bool WalkEndOfGameRoad(Manager_Roll_Mere_UI& ui, Touches& touches) {
    // A title that differs by gender asks for the player's form of it after the level-up's done.
    if (auto* picker =
            dynamic_cast<ZVM::Shell::Controller_ZVM_Gender_Picker*>(ui.GenderPickerView());
        picker && ui.IsGenderPickerOpen() && ui.IsViewDisplayed(picker)) {
      auto* shown = picker->currentlyDisplayedElement();
      if (shown && TapRoadButton(touches, shown->buttonFemale.Get(), "gender picker",
                                 "gender picker's female"))
        return true;
      return false;
    }
    if (auto* levelUp = ui.levelUpController.Get(); levelUp && ui.IsViewDisplayed(levelUp)) {
      auto* shown = levelUp->currentlyDisplayedElement();
      if (shown && TapRoadButton(touches, shown->doneButton.Get(), "level up", "level-up done"))
        return true;
    }
    const auto* leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
    const auto hubs = leagues ? leagues->uiManager : nullptr;
    if (hubs) {
      auto* promotion = hubs->leaguesPromotedController.Get();
      if (promotion && ui.IsViewDisplayed(promotion)) {
        auto* shown = promotion->currentlyDisplayedElement();
        if (shown &&
            TapRoadButton(touches, shown->nextButton.Get(), "leagues promotion", "promotion next"))
          return true;
        return false;
      }
    }
    Rollmere::Controller_Game_Results* results = ui.gameResultsController.Get();
    if (results && ui.IsViewDisplayed(results)) {
      auto* shown = results->currentlyDisplayedElement();
      if (!loggedResults_) {
        loggedResults_ = true;
        LogResultsScreen(ui);
      }
      // The totals count up, the trophy comes in and the league points show before Next.
      const Rollmere::Box_Results_Score* box = shown ? shown->playerScoreBox.Get() : nullptr;
      const eng::SceneObject* points = box ? box->leaguesPointsContainer.Get() : nullptr;
      if ((!points || !points->ActiveInHierarchy()) && resultsFrames_++ < 720) return false;
      // The bar's experience counts up to the match's: the picture waits for its amount to stand.
      const std::string bar = BarAmount(ui);
      if (bar != lastBar_) {
        lastBar_ = bar;
        barSteadyFrames_ = 0;
      }
      if (barSteadyFrames_++ < 60 && resultsFrames_++ < 900) return false;
      if (Mode() == "titles" && VisitTitleList(ui, touches)) return true;
      if (shown && !loggedPictures_) {
        loggedPictures_ = true;
        LogResultsPictures(*shown);
      }
      if (shown && TapRoadButton(touches, shown->nextButton.Get(), "results", "results next"))
        return true;
      return false;
    }
    auto* hub = hubs ? hubs->leaguesHubController.Get() : nullptr;
    if (hub && ui.IsViewDisplayed(hub)) {
      // The hub's end-of-game sequence plays before it is left.
      if (hubFrames_++ < 240) return false;
      auto* shown = hub->currentlyDisplayedElement();
      if (shown && TapRoadButton(touches, shown->buttonClose.Get(), "leagues hub", "hub close"))
        return true;
    }
    return false;
  }

  // With CORVEL_DICE_AUTOPLAY=titles, on the results screen once the progression bar has faded
  // in and may be used: a touch on the bar's title line opens the title list; once the list has
  // faded in and stands still its picture is shown and each of its rows logged, top first; a
  // touch on the darkening below the list closes it, and once the list has gone the screen is
  // shown again. True while a step is under way; each wait is bounded.
  bool VisitTitleList(Manager_Roll_Mere_UI& ui, Touches& touches) {
    using ZVM::Progression::UI::Elements_ZVM_Progression;
    if (titlesStep_ >= 3) return false;
    ZVM::Progression::UI::Controller_ZVM_Progression* bar = ui.progressionBarController();
    Elements_ZVM_Progression* shown = bar ? bar->currentlyDisplayedElement() : nullptr;
    const eng::CanvasGroup* panel = shown ? shown->titlesCanvasGroup.Get() : nullptr;
    const eng::CanvasGroup* darkening = shown ? shown->titlesDarkeningBG.Get() : nullptr;
    auto wait = [&](const char* what) {
      if (++titlesWaits_ < 600) {
        touches.Wait(2);
        return true;
      }
      eng::Log::Info(std::string("autoplay: dice finds no ") + what);
      titlesStep_ = 3;
      return false;
    };
    switch (titlesStep_) {
      case 0: {
        const eng::CanvasGroup* fade = shown ? shown->showHideCanvasGroup.Get() : nullptr;
        const eng::Button* line = shown ? shown->titlesListButton.Get() : nullptr;
        if (!fade || fade->Alpha() < 1.0f || !Live(line) ||
            !eng::CanvasGroup::AllowsInteraction(line->GetSceneObject()))
          return wait("progression bar's title line to use");
        eng::Log::Info("autoplay: dice taps the progression bar's title line");
        touches.Tap(ScreenCenter(*line->GetSceneObject()));
        touches.Wait(2);
        break;
      }
      case 1: {
        const auto* list = shown ? shown->titleList.Get() : nullptr;
        if (!bar->IsTitlePopupVisible() || !panel || !darkening || !list || panel->Alpha() < 1.0f ||
            darkening->Alpha() < 1.0f || list->TitlesListFrameRateBlocker())
          return wait("open title list");
        if (show) show("dice title list");
        LogTitleRows(*list->GetSceneObject());
        const std::optional<eng::Vector2> below =
            PointBeside(*darkening->GetSceneObject(), *panel->GetSceneObject());
        if (!below) return wait("darkening beside the title list");
        eng::Log::Info("autoplay: dice taps the darkening below the title list");
        touches.Tap(*below);
        touches.Wait(2);
        break;
      }
      case 2:
        if (bar->IsTitlePopupVisible() || (panel && panel->GetSceneObject()->ActiveInHierarchy()))
          return wait("closed title list");
        eng::Log::Info("autoplay: dice title list closed");
        if (show) show("dice title list closed");
        break;
    }
    titlesWaits_ = 0;
    ++titlesStep_;
    return true;
  }

  // "autoplay: dice title list row N "TEXT"[ "LEVEL"][ checked][ new][ off]" for each row of the
  // list on screen, top first: its title, the unlock level it shows, its check mark, its new
  // badge, and "off" when it takes no touch.
  static void LogTitleRows(const eng::SceneObject& list) {
    using Cell = ZVM::Progression::UI::Cell_ZVM_Title_Scroll_List;
    std::vector<std::pair<float, const Cell*>> rows;
    for (const Cell* cell : list.GetComponentsInChildren<Cell>(false)) {
      if (cell->data() && eng::UiPicture::Visible(*cell->GetSceneObject()))
        rows.emplace_back(ScreenCenter(*cell->GetSceneObject()).y, cell);
    }
    // Screen points grow upwards: the top row has the highest.
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    auto shows = [](const auto& part) {
      return part && part->GetSceneObject()->ActiveInHierarchy();
    };
    int number = 0;
    for (const auto& [y, cell] : rows) {
      std::string line = "autoplay: dice title list row " + std::to_string(++number) + " \"" +
                         (cell->titleName ? cell->titleName->Text() : std::string()) + "\"";
      if (shows(cell->titleLvl)) line += " \"" + cell->titleLvl->Text() + "\"";
      if (cell->selectedCheck && cell->selectedCheck->ActiveInHierarchy()) line += " checked";
      if (cell->newBadge && cell->newBadge->ActiveInHierarchy()) line += " new";
      if (!Live(cell->buttonCell.Get())) line += " off";
      eng::Log::Info(line);
    }
    if (rows.empty()) eng::Log::Info("autoplay: dice title list shows no row");
  }

  // A point of the object's rectangle on the screen, on its vertical centre line, outside the
  // other's rectangle (the lowest such), none when the other covers it all.
  static std::optional<eng::Vector2> PointBeside(const eng::SceneObject& object,
                                                 const eng::SceneObject& other) {
    const eng::LayoutRect* rect = eng::LayoutRect::Of(&other);
    if (!rect) return std::nullopt;
    const eng::Camera* camera = eng::RectUtility::EventCameraFor(*rect);
    for (int step = 1; step < 20; ++step) {
      const eng::Vector2 point = ScreenPoint(object, 0.5f, static_cast<float>(step) / 20.0f);
      if (!eng::RectUtility::RectangleContainsScreenPoint(*rect, point, camera)) return point;
    }
    return std::nullopt;
  }

  // The progression bar's amount as it shows it ("" without the bar).
  static std::string BarAmount(Manager_Roll_Mere_UI& ui) {
    auto* bar = ui.progressionBarController();
    auto* shown = bar ? bar->currentlyDisplayedElement() : nullptr;
    auto* text = shown && shown->barXPLabel ? shown->barXPLabel->targetText.Get() : nullptr;
    return text ? text->Text() : std::string();
  }

  int shownWarning_ = 0;
  int shownSkip_ = 0;
  // The first game's hint: 0 not asked, 1 asked and awaited, 2 done.
  int askedHint_ = 0;
  int waitedForHint_ = 0;
  std::string lastHint_;

  bool TapRoadButton(Touches& touches, const eng::Button* button, const std::string& screen,
                     const std::string& what) {
    if (!Live(button)) return false;
    if (shownRoad_.insert(screen).second && show) show("dice " + screen);
    if (screen == "level up") eng::Log::Info("autoplay: dice level-up screen shown");
    eng::Log::Info("autoplay: dice taps the " + what);
    touches.Tap(ScreenCenter(*button->GetSceneObject()));
    touches.Wait(20);
    return true;
  }

  void EndMatch(Manager_Roll_Mere_UI& ui, Touches& touches) {
    const auto popup = ui.displayScorePopup();
    if (!popup || !popup->IsOpen()) {
      if (driver_ && driver_->IsMatchEndWaitingForPlatform()) WalkEndOfGameRoad(ui, touches);
      return;
    }
    ZVM::Shell::Controller_ZVM_DisplayScore* view = popup->View();
    ZVM::Shell::Elements_UI_DisplayScore_Popup* shown =
        view ? view->currentlyDisplayedElement() : nullptr;
    if (!shown) return;
    if (!ended_) {
      ended_ = true;
      if (show) show("dice match complete");
      // Seen on the way to the score popup already when the results came before it.
      if (!loggedResults_) LogResultsScreen(ui);
      LogBoardTotals(ui);
      eng::Log::Info("autoplay: dice result shows score " + std::to_string(popup->Score()) +
                     ", time bonus " + std::to_string(popup->TimeBonus()) + ", coach " +
                     std::to_string(popup->CoachScore()) + " after " + std::to_string(moves_) +
                     " moves and " + std::to_string(taps_) + " taps");
    }
    if (Live(shown->comfirmBtn.Get())) {
      eng::Log::Info("autoplay: dice taps the score popup's confirm");
      touches.Tap(ScreenCenter(*shown->comfirmBtn->GetSceneObject()));
    } else if (Live(shown->retryBtn.Get())) {
      eng::Log::Info("autoplay: dice taps the score popup's retry");
      touches.Tap(ScreenCenter(*shown->retryBtn->GetSceneObject()));
      // The counts are each match's own.
      moves_ = 0;
      taps_ = 0;
    }
    touches.Wait(10);
  }

  // "autoplay: dice results screen shows PlayerBox, OpponentBox, ...": the named parts of the
  // results screen that are on screen, or "not open" without the screen.
  static void LogResultsScreen(Manager_Roll_Mere_UI& ui) {
    Rollmere::Controller_Game_Results* results = ui.gameResultsController.Get();
    const auto* shown =
        results && ui.IsViewDisplayed(results) ? results->currentlyDisplayedElement() : nullptr;
    if (!shown) {
      eng::Log::Info("autoplay: dice results screen not open");
      return;
    }
    std::string parts;
    for (const char* name : {"PlayerBox", "OpponentBox", "Next", "Trophy"}) {
      const eng::SceneObject* part = shown->GetSceneObject()->FindChild(name);
      if (part && part->ActiveInHierarchy())
        parts += (parts.empty() ? "" : ", ") + std::string(name);
    }
    eng::Log::Info("autoplay: dice results screen shows " +
                   (parts.empty() ? std::string("nothing") : parts));
  }

  // "autoplay: dice results boxes show the pictures <player> and <opponent>": the picture each
  // score box shows for its side ("none" for a box or picture not on screen).
  static void LogResultsPictures(const Rollmere::Elements_Game_Results& shown) {
    auto picture = [](const Rollmere::Box_Results_Score* box) {
      const eng::Image* avatar = box ? box->avatar.Get() : nullptr;
      if (!avatar || !avatar->GetSceneObject()->ActiveInHierarchy() || !avatar->GetSprite())
        return std::string("none");
      return avatar->GetSprite()->Name();
    };
    eng::Log::Info("autoplay: dice results boxes show the pictures " +
                   picture(shown.playerScoreBox.Get()) + " and " +
                   picture(shown.opponentScoreBox.Get()));
  }

  // "autoplay: dice board totals 212 and 187": the player's and the opponent's totals as the
  // board's information panel shows them.
  static void LogBoardTotals(Manager_Roll_Mere_UI& ui) {
    Rollmere::Controller_Roll_Mere_Game_Info_Panel* panel = ui.gameInfoPanelController.Get();
    const auto* shown = panel ? panel->currentlyDisplayedElement() : nullptr;
    if (!shown || !shown->playerScoreText || !shown->opponentScoreText) return;
    eng::Log::Info("autoplay: dice board totals " + shown->playerScoreText->Text() + " and " +
                   shown->opponentScoreText->Text());
  }

  eng::ObjPtr<Logic_Roll_Mere_Game> driver_;
  std::optional<Rollmere::Move_Roll_Mere_Game> plan_;
  std::pair<int32_t, int32_t> planned_at_{-1, -1};
  bool announced_ = false;
  int moves_ = 0;
  int taps_ = 0;
  bool ended_ = false;
  bool boardShownComplete_ = false;
  int hubFrames_ = 0;
  int resultsFrames_ = 0;
  bool loggedPictures_ = false;
  int barSteadyFrames_ = 0;
  std::string lastBar_;
  int looked_ = 0;
  bool hubShown_ = false;
  int avatarStep_ = 0;
  int moreGamesStep_ = 0;
  int moreGamesWaits_ = 0;
  int avatarWaits_ = 0;
  int waitedForMenu_ = 0;
  int waitedForPopup_ = 0;
  bool loggedResults_ = false;
  int titlesStep_ = 0;
  int titlesWaits_ = 0;
  bool plusDone_ = false;
  std::set<std::string> shownWheel_;
  bool menuPlusTapped_ = false;
  std::set<std::string> shownRoad_;
};

}  // namespace

std::unique_ptr<GamePlayer> MakeDicePlayer() {
  return std::make_unique<DicePlayer>();
}

}  // namespace client_headless::autoplay
