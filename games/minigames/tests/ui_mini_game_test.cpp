// The common frame of a mini-game popup on the window stack: its top bar faded in with the
// popup as back listener, the game's music swapped in and back, the sign-up recommendation on
// a cash rise, the back protocol between popup and bar, and the bar's buttons; the popup and
// the bar destroyed from inside the bar's call-out.
#include "games/minigames/ui_mini_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "events/queue/event_records.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "games/minigames/minigame_settings.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "net/protocol/reward_records.h"
#include "quests/quest/quest_ui_lobby_tab.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::MiniGame {
namespace {

namespace S = Corvel::Shared;
namespace Ev = Corvel::Outgame::Event;
using minigame_popup_fixture::MiniGamePopupTest;
namespace K = Corvel::UIKit;

// Counts the bar's call-outs and lets a test swap the default closing for its own onBack; playing
// is what AllowBack() reads, so setting it blocks the back key.
class Test_Mini_Game : public UIMiniGame {
 public:
  int backCalls = 0;
  bool playing = false;
  std::function<void()> onBack;
  void OnTopMenuBackButton() override {
    ++backCalls;
    if (onBack) {
      // Returns at once, because onBack may have destroyed this popup and no member may be read
      // after it.
      onBack();
      return;
    }
    UIMiniGame::OnTopMenuBackButton();
  }

 protected:
  bool AllowBack() const override { return !playing; }
};

// Offers two popup templates that differ in their music: g-test has an empty BgmCode, g-test-music
// plays M_GAME. Both name the same top bar template.
class MiniGameBaseTest : public MiniGamePopupTest {
 protected:
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    MissionTopBar("g-mission-top");
    for (const char* guid : {"g-test", "g-test-music"}) {
      const std::string music = std::string(guid) == "g-test-music" ? "M_GAME" : "";
      // Captures by value, since the factory may run after this loop pass has ended and its music
      // string is gone.
      Template(guid, guid, [guid, music] {
        eng::SceneObject* root = Stretched(guid);
        auto* popup = root->AddComponent<Test_Mini_Game>();
        popup->_MissionTopMenu = "g-mission-top";
        popup->BgmCode = music;
        return root;
      });
    }
    Ready();
    Music("M_LOBBY");
    Music("M_GAME");
    // The arguments are gems, cash and tickets. The cash of 10 is what a popup opened next takes
    // as its start cash.
    SetCurrency(10, 10, 0);
    Ev::Manager_Event::Instance()->Init();
    // Handling is stopped while raising stays allowed, so the tests can look through the raised
    // events with ForEach().
    Ev::Manager_Event::Instance()->StopHandleEvent();
    Ev::Manager_Event::Instance()->SetCanRaiseEvent(true);
  }

  // The lobby's quest tab with its quest list, as the lobby holds it under the popups.
  static Quest::Quest_UI_Lobby_Tab* LobbyQuestTab() {
    eng::SceneObject* object = Stretched("QuestTab");
    auto* tab = object->AddComponent<Quest::Quest_UI_Lobby_Tab>();
    eng::SceneObject* list = eng::SceneObject::Create("QuestList", object);
    list->AddComponent<eng::LayoutRect>();
    // The list is in place under the tab before Init() runs; the test that counts refreshes first
    // asserts that the tab knows its list.
    list->AddComponent<Quest::Renewal_UI_Quest_List>();
    tab->Init();
    return tab;
  }
  static Test_Mini_Game* OpenGame(const char* guid = "g-test") {
    return UIManager::Instance()->Add<Test_Mini_Game>(guid, eUILayer::BASE);
  }
  // Gives the cash carried by each waiting sign-up recommendation, in queue order; the cast passes
  // over events of other types.
  static std::vector<rt::Decimal> Recommendations() {
    std::vector<rt::Decimal> cash;
    Ev::Manager_Event::Instance()->ForEach([&](const std::shared_ptr<Ev::IEvent>& e) {
      if (auto sign = std::dynamic_pointer_cast<Ev::Up_Recommend_Sign>(e))
        cash.push_back(sign->Cash);
    });
    return cash;
  }
};

TEST_F(MiniGameBaseTest, TheTopBarOpensOnTheBaseLayerWithThePopupAsListenerAndFadesIn) {
  Test_Mini_Game* game = OpenGame();
  ASSERT_NE(game, nullptr);
  Top_UI_Mission_Menu* bar = game->MissionMenuTop();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Top_UI_Mission_Menu>(eUILayer::BASE), bar);
  // The cast matters: the listener interface is the popup's second base, so its address can differ
  // from that of the popup itself.
  EXPECT_EQ(bar->Listener(), static_cast<IMissionTopMenuBackListener*>(game));
  EXPECT_FLOAT_EQ(bar->CG()->Alpha(), 0.0f);
  driver_.Tick(5);  // half a second
  EXPECT_GT(bar->CG()->Alpha(), 0.2f);
  EXPECT_LT(bar->CG()->Alpha(), 0.8f);
  // Five ticks make half a second, so eleven make 1.1 seconds, just past the end of the one-second
  // fade.
  driver_.Tick(6);
  EXPECT_FLOAT_EQ(bar->CG()->Alpha(), 1.0f);
  EXPECT_EQ(game->StartCash(), rt::Decimal(10));
}

TEST_F(MiniGameBaseTest, TheGamesMusicPlaysWhileItIsOpenAndAnEmptyCodeLeavesTheMusic) {
  // Lobby music has to be playing before the popup opens, because PlayBgm() remembers whatever
  // code the player has at that moment.
  K::Manager_Sound::Instance().PlaySound("M_LOBBY");
  ASSERT_EQ(PlayingMusic(), "M_LOBBY");
  Test_Mini_Game* game = OpenGame("g-test-music");
  EXPECT_EQ(PlayingMusic(), "M_GAME");
  EXPECT_EQ(game->PreBgmCode(), "M_LOBBY");
  game->Remove();
  driver_.Tick(2);
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 0)
      << "the bar closes with its popup";
  EXPECT_EQ(PlayingMusic(), "M_LOBBY");

  Test_Mini_Game* quiet = OpenGame();
  EXPECT_EQ(PlayingMusic(), "M_LOBBY");
  // With an empty BgmCode PlayBgm() returns before it notes the earlier music, and RecoveryBgm()
  // returns as well, so nothing restarts on closing.
  EXPECT_EQ(quiet->PreBgmCode(), "");
  quiet->Remove();
  driver_.Tick(2);
  EXPECT_EQ(PlayingMusic(), "M_LOBBY");
  EXPECT_EQ(quiet->PreBgmCode(), "");
}

TEST_F(MiniGameBaseTest, OnlyACashRiseRaisesOneRecommendationWithTheCashAtExit) {
  struct Case {
    int cashAtExit;
    std::vector<rt::Decimal> raised;
  };
  // From a start cash of 10, leaving with 12 raises one event carrying the total 12, not the gain
  // of 2; an equal 10 and a lower 7 raise none.
  for (const Case& c : {Case{12, {rt::Decimal(12)}}, Case{10, {}}, Case{7, {}}}) {
    SCOPED_TRACE(c.cashAtExit);
    // Drops the event of the case before, which would otherwise be counted again here.
    Ev::Manager_Event::Instance()->CancelAll();
    // Must come before OpenGame(), since entering the popup is what fixes the start cash.
    SetCurrency(10, 10, 0);
    Test_Mini_Game* game = OpenGame();
    SetCurrency(10, c.cashAtExit, 0);
    game->Remove();
    EXPECT_EQ(Recommendations(), c.raised);
    driver_.Tick(2);
  }
}

TEST_F(MiniGameBaseTest, ClosingTheBarClosesThePopupAndTheBackKeyClosesBarThenPopupOnce) {
  Quest::Quest_UI_Lobby_Tab* quests = LobbyQuestTab();
  ASSERT_NE(quests->UiQuestListRenewal(), nullptr);
  Test_Mini_Game* game = OpenGame();
  EXPECT_EQ(quests->QuestListRefreshes(), 0);
  // The bar's exit calls the popup, whose own exit asks the bar to go again. The counts of one
  // below show that this circle neither repeats the call-out nor the quest refresh.
  game->MissionMenuTop()->OnClicked_Back();
  driver_.Tick(2);
  EXPECT_EQ(game->backCalls, 1);
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 0);
  EXPECT_EQ(quests->QuestListRefreshes(), 1)
      << "the lobby's quest list is redrawn once the bar goes";

  game = OpenGame();
  Top_UI_Mission_Menu* bar = game->MissionMenuTop();
  game->backCalls = 0;
  EXPECT_TRUE(UIManager::Instance()->GetUIBase<Test_Mini_Game>(eUILayer::BASE));
  // The popup's back key takes the long way round: it removes the bar, and the bar's exit calls
  // OnTopMenuBackButton() once.
  game->OnBackButton();
  driver_.Tick(2);
  EXPECT_EQ(game->backCalls, 1);
  // The bar gave up its listener on exit, so a later exit has nobody left to tell.
  EXPECT_EQ(bar->Listener(), nullptr);
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 0);

  // While a game is played the back key leaves both open.
  game = OpenGame();
  game->playing = true;
  EXPECT_FALSE(game->OnBackButton());
  driver_.Tick(2);
  // The two windows are the popup and its bar; AllowBack() said no before either was touched.
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 2);
}

TEST_F(MiniGameBaseTest, AListenerThatDestroysThePopupAndTheBarInsideTheCallOutIsSafe) {
  Test_Mini_Game* game = OpenGame();
  eng::ObjPtr<Test_Mini_Game> alive(game);
  game->onBack = [game] {
    // The bar's object is fetched first, because game dangles once the popup is destroyed on the
    // next line.
    eng::SceneObject* bar = game->MissionMenuTop()->GetSceneObject();
    eng::DestroyImmediate(game->GetSceneObject());
    eng::DestroyImmediate(bar);
  };
  Quest::Quest_UI_Lobby_Tab* quests = LobbyQuestTab();
  game->MissionMenuTop()->OnClicked_Back();
  driver_.Tick(2);
  EXPECT_FALSE(alive.IsAlive());
  // The refresh still runs because it is a static function and needs nothing of the destroyed bar.
  EXPECT_EQ(quests->QuestListRefreshes(), 1) << "also when the call-out took the bar";
}

TEST_F(MiniGameBaseTest, TheBarsTicketTextFollowsItsDisplayAndItsButtonsShowTheirTips) {
  SetCurrency(5000, rt::Decimal(20000000), 3000);
  Test_Mini_Game* game = OpenGame();
  Top_UI_Mission_Menu* bar = game->MissionMenuTop();
  // Raises the display's own update event instead of calling the bar, which proves that OnEnter()
  // connected the two.
  bar->_TicketTarget->OnUpdateValueEvent().Invoke(rt::Decimal(2500));
  const std::string shortTicket =
      Util::Extension::ToText_Currency(rt::Decimal(2500), S::REWARD_TYPE::TICKET, true, false);
  EXPECT_EQ(bar->_TicketText.GetText(), shortTicket);
  bar->UpdateCurrencyInfo(nullptr);
  EXPECT_EQ(bar->_TicketText.GetText(), shortTicket) << "no record leaves the bar's ticket text";
  auto record = rt::New<S::Currency_Info>();
  record->ticket = 7;
  bar->UpdateCurrencyInfo(record);
  EXPECT_EQ(bar->_TicketText.GetText(), "7");

  // The mask serves as a marker: the common cash action switches it off, so it shows whether a
  // button ran that action.
  bar->WithDrawPanelMask->SetActive(true);
  bar->OnClicked_Gem();
  EXPECT_EQ(TipText(eUILayer::BASE), "Gems: 5,000");
  EXPECT_TRUE(bar->WithDrawPanelMask->ActiveSelf()) << "the gem button runs no action of its own";
  bar->OnClicked_Ticket();
  // The ticket tip is expected without a thousands separator, unlike the gem tip above.
  EXPECT_EQ(TipText(eUILayer::BASE), "Tickets: 3000");
  bar->OnClicked_Cash();
  driver_.Tick(2);
  EXPECT_FALSE(bar->WithDrawPanelMask->ActiveSelf())
      << "the cash button runs the common cash action";
}

TEST(MiniGameSettingsTest, ASingleSpinCurveIsAlwaysDrawnAndNoneGivesALinearOne) {
  Setting_Roulette_Game settings;
  // A constant 0.25 can be told from the linear fallback, which gives 0.5 at the middle. The
  // returned index cannot tell them apart, as it is 0 in both cases.
  settings.AnimationCurves = {eng::AnimationCurve::Constant(0, 1, 0.25f)};
  for (int i = 0; i < 20; ++i) {
    eng::AnimationCurve curve;
    EXPECT_EQ(settings.GetRandomCurve(curve), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.25f);
  }
  settings.AnimationCurves.clear();
  eng::LogCapture log;
  eng::AnimationCurve curve;
  EXPECT_EQ(settings.GetRandomCurve(curve), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
  // The empty list is reported once as an error, although the caller still gets a usable curve.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace Corvel::MiniGame
