// The quest tab's mini-game strip: its icons and prices from the client data, the highlight
// loop's timing while the quest tab is shown, taps that open a game through the openers
// table, the "MINI_GAMES" switch and the ticket count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/quest_flows/tests/quest_screens_fixture.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "framework/ui/widgets/controller_zvm_loading_screen.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "quests/minigames/mini_game_list_templates.h"
#include "quests/minigames/renewal_ui_mini_game_list.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/meta_corvel_image.h"

namespace mini_game_list_test {

using namespace quest_screens_fixture;
using S::MINIGAME_TYPE;

// Keys under which SetUp registers the two icon templates and by which MakeList picks one: the
// first builds an icon whose animator records its states, the second the shipped icon with its
// real motion.
constexpr const char* kIconGuid = "g-mini-game-icon";
constexpr const char* kShippedIconGuid = "g-mini-game-icon-shipped";

// The sprite names the icons ask their images' tables for (the table lists none of them).
struct AskedSprites final : Corvel::Util::ISpritePathTable {
  // Mutable because GetGUID is const yet has to record. Repeats and order are kept, and the price
  // test compares the whole sequence.
  mutable std::vector<std::string> names;
  std::string GetGUID(std::string_view name) const override {
    names.emplace_back(name);
    return "";
  }
};

// The game's loading screen, which also opens the dice game's main scene.
class DiceLoadingScreen
    : public eng::Cloneable<DiceLoadingScreen, ZVM::Controller_ZVM_Loading_Screen> {
 public:
  std::string GetAppName() override { return "Dice"; }
};

// One highlight seen by the test: the animator state played and the test's own clock, in seconds,
// at the end of the frame in which it was noticed.
struct Highlight {
  std::string state;
  double at;
};

class MiniGameListTest : public QuestScreensTest {
 protected:
  void SetUp() override {
    // The builder captures a copy of the shared pointer and not the fixture, so every icon built
    // from it asks the same table and the names gather in one list.
    Template(kIconGuid, "Component_UI_Mini_Game_Normal_Icon", [sprites = sprites_] {
      eng::SceneObject* root = Child("Icon", nullptr);
      auto* icon = root->AddComponent<Q::Component_UI_Mini_Game_Normal_Icon>();
      icon->IconImage = ChildWith<eng::Image>("Icon", root);
      icon->InactiveImage = ChildWith<eng::Image>("Inactive", root);
      // Both pictures get the table, so each icon asks for two names, the active one first.
      for (eng::Image* image : {icon->IconImage.Get(), icon->InactiveImage.Get()}) {
        image->GetSceneObject()
            ->AddComponent<Corvel::UIKit::Meta_Corvel_Image>()
            ->scriptableObject = sprites;
      }
      icon->TicketAmountText = ChildWith<eng::Label>("Price", root);
      icon->TicketAmountRoot = Child("PriceRoot", root);
      icon->TicketBgImage = Child("PriceBg", root);
      icon->OnClickAnimKey = "Click";
      icon->OnClickComingSoonAnimKey = "ComingSoon";
      eng::Animator* animator = nullptr;
      // Gives the icon an animator with these states and a StateRecorder, whose list of played
      // states the highlight test reads frame by frame.
      minigame_popup_fixture::RecordedAnimator(
          root,
          {"UI_MiniGame_IconComponent_roulette", "UI_MiniGame_IconComponent_luckycard",
           "UI_MiniGame_IconComponent_bumblebee", "UI_MiniGame_IconComponent_fruitslice", "Click",
           "ComingSoon"},
          &animator);
      icon->ButtonAnim = animator;
      return root;
    });
    // The icon as the client ships it.
    Template(kShippedIconGuid, "Shipped_Mini_Game_Icon", &Q::Templates::MiniGameIcon);
    // The base SetUp comes last, so both icon templates are registered by the time it calls
    // Start().
    QuestScreensTest::SetUp();
  }

  std::shared_ptr<AskedSprites> sprites_ = std::make_shared<AskedSprites>();

  static S::Info_Minigame Game(MINIGAME_TYPE type, int32_t minTicket, int32_t maxTicket) {
    S::Info_Minigame game;
    game.type = type;
    game.minTicket = minTicket;
    game.maxTicket = maxTicket;
    return game;
  }
  // The games go into the client data before Init, which builds the icons from them. The list has
  // no buttons or ticket field at this point: a test that needs a button sets it afterwards and
  // calls Init again to have it wired.
  Q::Renewal_UI_Mini_Game_List* MakeList(std::vector<S::Info_Minigame> games,
                                         const char* iconGuid = kIconGuid) {
    Manager_Client_Info::Instance().Apply(rt::NList<S::Info_Minigame>(std::move(games)));
    eng::SceneObject* root = Child("Renewal_UI_Mini_Game_List", nullptr);
    auto* list = root->AddComponent<Q::Renewal_UI_Mini_Game_List>();
    list->MiniGameListRoot.IconRoot = Child("Icons", root);
    list->MiniGameListRoot.IconPrefab = iconGuid;
    list->Init();
    return list;
  }
  // Sets a lobby record whose only entry switches the mini-games off. Call it before MakeList, as
  // the tap test does, so that the list is built with the switch already off.
  static void LockMiniGames() {
    auto lobby = rt::New<S::LobbyInfo>();
    S::Contents entry;
    entry.key = "MINI_GAMES";
    entry.is_on = 0;
    lobby->contents = rt::NList<S::Contents>(std::vector<S::Contents>{entry});
    Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  }
  // Throws when i is past the last icon, and gives null if the slot holds another kind of icon.
  // The coming-soon slot is of this type too, so it can be read in the same way.
  static Q::Component_UI_Mini_Game_Normal_Icon* Icon(Q::Renewal_UI_Mini_Game_List* list,
                                                     std::size_t i) {
    return dynamic_cast<Q::Component_UI_Mini_Game_Normal_Icon*>(
        list->MiniGameListRoot.Icons().at(i).Get());
  }
};

// Three games give four icons, with the coming-soon one at index 3. Prices are written from
// minTicket and maxTicket: 1 and 3 become "1~3", 2 and 2 shrink to "2", and 0 and 0 hide both the
// price and its background.
TEST_F(MiniGameListTest, EachGameShowsItsPriceRangeAndTheComingSoonIconComesLast) {
  auto* list = MakeList({Game(MINIGAME_TYPE::ROULETTE, 1, 3), Game(MINIGAME_TYPE::LUCKYCARD, 2, 2),
                         Game(MINIGAME_TYPE::BUMBLEBEE, 0, 0)});
  ASSERT_EQ(list->MiniGameListRoot.Icons().size(), 4u);
  EXPECT_EQ(Icon(list, 0)->TicketAmountText->Text(), "1~3");
  EXPECT_TRUE(Shown(Icon(list, 0)->TicketAmountRoot));
  EXPECT_EQ(Icon(list, 1)->TicketAmountText->Text(), "2");
  EXPECT_FALSE(Shown(Icon(list, 2)->TicketAmountRoot)) << "no price for 0 to 0";
  EXPECT_FALSE(Shown(Icon(list, 2)->TicketBgImage));
  EXPECT_EQ(Icon(list, 3)->MiniGameType(), MINIGAME_TYPE::NONE);
  EXPECT_FALSE(Shown(Icon(list, 3)->TicketAmountRoot));
  EXPECT_TRUE(ShownOf(Icon(list, 0)->IconImage));
  EXPECT_FALSE(ShownOf(Icon(list, 0)->InactiveImage));
  // Eight names: two for each of the three games, active then inactive, and the coming-soon icon
  // asking for the same name twice because it has no separate inactive picture.
  EXPECT_EQ(sprites_->names,
            (std::vector<std::string>{
                "MiniGame_Icon_Texture_roulette", "MiniGame_Icon_Texture_roulette_inactive",
                "MiniGame_Icon_Texture_luckycard", "MiniGame_Icon_Texture_luckycard_inactive",
                "MiniGame_Icon_Texture_bumblebee", "MiniGame_Icon_Texture_bumblebee_inactive",
                "Commingsoon_Mini_Game_Icon_Texture", "Commingsoon_Mini_Game_Icon_Texture"}));
}

// Four games: highlights at 0.6, 4.6, 8.6 and 12.6 s and the next pass at 16.7 s; leaving the
// tab stops the loop at once and coming back starts a fresh pass after 0.6 s.
TEST_F(MiniGameListTest, TheHighlightsFollowEachOtherEveryFourSecondsWhileTheQuestTabIsShown) {
  auto* list =
      MakeList({Game(MINIGAME_TYPE::ROULETTE, 1, 1), Game(MINIGAME_TYPE::LUCKYCARD, 1, 1),
                Game(MINIGAME_TYPE::BUMBLEBEE, 1, 1), Game(MINIGAME_TYPE::FRUITSLICE, 1, 1)});
  // Each highlight's clip carries an event named after its state, told 0.05 s into the clip.
  std::vector<Highlight> seen;
  // How many entries of each icon's played list have been taken over already, so that a highlight
  // is reported once although the list is read again in every frame.
  std::vector<std::size_t> heard(4, 0);
  double now = 0;
  // Runs frames up to the given time and notes every new highlight. The 1e-9 slack keeps rounding
  // in the summed steps from adding one more frame at the end.
  auto watch = [&](double until) {
    while (now < until - 1e-9) {
      Frame();
      // Advanced after the frame, so a highlight is stamped up to one step late; the 0.15 s
      // tolerances below leave room for that and for the 0.05 s event offset.
      now += driver_.Step();
      for (std::size_t i = 0; i < 4; ++i) {
        const auto& played = Icon(list, i)
                                 ->GetSceneObject()
                                 ->GetComponent<minigame_popup_fixture::StateRecorder>()
                                 ->played;
        for (; heard[i] < played.size(); ++heard[i]) seen.push_back({played[heard[i]], now});
      }
    }
  };
  list->SetCanPlayGames(true);
  // Long enough for the fifth highlight at 16.7 s but too short for the sixth, about four seconds
  // later, so exactly five are expected.
  watch(17.0);
  ASSERT_EQ(seen.size(), 5u);
  const std::vector<std::string> order = {"roulette", "luckycard", "bumblebee", "fruitslice"};
  const double at[] = {0.6, 4.6, 8.6, 12.6};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(seen[i].state, "UI_MiniGame_IconComponent_" + order[i]);
    EXPECT_NEAR(seen[i].at, at[i], 0.15) << order[i];
  }
  EXPECT_EQ(seen[4].state, "UI_MiniGame_IconComponent_roulette");
  // Within a pass the highlights are 4 s apart, but from the last to the next first it is 4.1 s:
  // 12.6 + 3.4 + 0.1 + 0.6 = 16.7.
  EXPECT_NEAR(seen[4].at, 16.7, 0.15) << "3.4 s, 0.1 s and 0.6 s after the fourth";

  list->SetCanPlayGames(false);
  // Only seen is cleared. The counts in heard must stay, or the earlier highlights would be
  // reported a second time.
  seen.clear();
  // Five seconds is more than the longest gap between two highlights, so a loop that was still
  // running would show itself.
  watch(now + 5);
  EXPECT_TRUE(seen.empty()) << "stopped at once";
  const double back = now;
  list->SetCanPlayGames(true);
  // The second call must not start another loop beside the first; two loops would give two
  // highlights within the next second.
  list->SetCanPlayGames(true);
  watch(now + 1.0);
  ASSERT_EQ(seen.size(), 1u) << "one loop, however often it is asked";
  EXPECT_EQ(seen[0].state, "UI_MiniGame_IconComponent_roulette");
  EXPECT_NEAR(seen[0].at - back, 0.6, 0.15);
}

TEST_F(MiniGameListTest, ATapLogsAndOpensItsGameThroughTheOpenersAndTheSwitchOffIgnoresTaps) {
  std::vector<std::string> opened;
  for (auto type : {MINIGAME_TYPE::ROULETTE, MINIGAME_TYPE::LUCKYCARD}) {
    // Takes the place of the openers that SetUp registered, so a tap records the type's name and
    // no real game opens.
    Q::MiniGameOpeners::Set(type, [&opened, type] { opened.push_back(rt::ToString(type)); });
  }
  auto* list =
      MakeList({Game(MINIGAME_TYPE::ROULETTE, 1, 1), Game(MINIGAME_TYPE::LUCKYCARD, 1, 1)});
  eng::LogCapture logs;
  Icon(list, 0)->OnClick();
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Info, "[UIMiniGameList] OnClick icon miniGameType = ROULETTE"));
  EXPECT_EQ(StateOf(Icon(list, 0)->ButtonAnim.Get()), "Click");
  // With two games, index 2 is the coming-soon icon: it plays its own animation, and the check
  // below shows that no opener ran for it.
  list->MiniGameListRoot.Icons().at(2)->OnClick();
  EXPECT_EQ(StateOf(list->MiniGameListRoot.Icons().at(2)->ButtonAnim.Get()), "ComingSoon");
  EXPECT_EQ(opened, std::vector<std::string>{"ROULETTE"}) << "the coming-soon icon opens nothing";

  // The switch is read for a new list here. Its icon shows the inactive picture, and since
  // LUCKYCARD has a recording opener, an unchanged opened list proves that the tap was ignored.
  LockMiniGames();
  auto* locked = MakeList({Game(MINIGAME_TYPE::LUCKYCARD, 1, 1)});
  EXPECT_TRUE(ShownOf(Icon(locked, 0)->InactiveImage));
  EXPECT_FALSE(ShownOf(Icon(locked, 0)->IconImage));
  Icon(locked, 0)->OnClick();
  EXPECT_EQ(opened, std::vector<std::string>{"ROULETTE"});
}

// The list goes while its loop waits, and an opener destroys the list that called it.
TEST_F(MiniGameListTest, AListDestroyedWhileItsLoopWaitsOrFromItsOpenerLeavesNothingRunning) {
  auto* list = MakeList({Game(MINIGAME_TYPE::ROULETTE, 1, 1)});
  list->SetCanPlayGames(true);
  Settle(3);
  eng::DestroyImmediate(list->GetSceneObject());
  // Keeps running frames after the list is gone, so that a waiting loop which still touched it
  // would come to light.
  Settle(60);

  auto* opening = MakeList({Game(MINIGAME_TYPE::ROULETTE, 1, 1)});
  eng::ObjPtr<Q::Renewal_UI_Mini_Game_List> held(opening);
  // The opener destroys the list while the icon's OnClick is still on the stack, so the click code
  // must not touch the list or the icon after calling an opener.
  Q::MiniGameOpeners::Set(MINIGAME_TYPE::ROULETTE,
                          [held] { eng::DestroyImmediate(held->GetSceneObject()); });
  opening->SetCanPlayGames(true);
  Icon(opening, 0)->OnClick();
  // Already empty straight after the click, which shows that the opener ran within OnClick and not
  // in a later frame.
  EXPECT_FALSE(held);
  Settle(60);
}

TEST_F(MiniGameListTest, TheTicketCountFollowsTheWalletAndTheCollectEffect) {
  auto* list = MakeList({});
  ASSERT_EQ(list->MiniGameListRoot.Icons().size(), 1u) << "only the coming-soon icon";
  // Set after Init has run, so the list has to look the field up at each update.
  list->MiniGameListRoot.TicketAmount =
      ChildWith<Corvel::UIKit::Amount_UI_Currency>("Tickets", list->GetSceneObject());
  auto* amount = list->MiniGameListRoot.TicketAmount.Get();
  amount->Text = ChildWith<eng::Label>("TicketText", amount->GetSceneObject());
  // The fraction is cut off and not rounded: 12.7 shows as "12", where rounding would give "13".
  list->UpdateTicket(rt::Decimal::Parse("12.7"));
  EXPECT_EQ(amount->AmountText()->Text(), "12");
  auto wallet = rt::New<S::MyWallet>();
  wallet->ticket = 30;
  // No UpdateTicket call follows, so the count has to change through the wallet's own
  // notification.
  Manager_Client_Info::Instance().Info_User_Wallet().Apply(wallet);
  EXPECT_EQ(amount->AmountText()->Text(), "30");
}

// The info button shows the mini-games' text in a tooltip on the system layer with the input
// catcher under it; a second press replaces it; tapping a game or leaving the tab closes it.
TEST_F(MiniGameListTest, TheInfoButtonShowsTheMiniGamesTooltipUntilAGameIsTappedOrTheTabIsLeft) {
  tables_->texts.insert({"missions_main_minigame_info_text", "Spend tickets on mini-games"});
  auto* list = MakeList({Game(MINIGAME_TYPE::ROULETTE, 1, 1)});
  list->Info_Mini_GameButton = ChildWith<eng::Button>("Info", list->GetSceneObject());
  // MakeList ran Init before the button existed; this second call wires it.
  list->Init();
  // Tooltips shown anywhere.
  auto openTips = [] { return eng::FindObjectsByType<Corvel::UI::Popup_UI_Tool_Tip>().size(); };
  list->Info_Mini_GameButton->Press();
  ASSERT_NE(list->ToolTip(), nullptr);
  EXPECT_EQ(TipText(eUILayer::SYSTEM), "Spend tickets on mini-games");
  TransparentInputBG* catcher = UIManager::Instance()->InputBg();
  ASSERT_NE(catcher, nullptr);
  EXPECT_EQ(catcher->GetSceneObject()->Parent(), list->ToolTip()->GetSceneObject());
  EXPECT_EQ(catcher->GetSceneObject()->SiblingIndex(), 0) << "first under the tooltip";

  // Pressing while a tooltip is open must leave one and not two. The frames that follow give the
  // replaced tooltip time to go before they are counted.
  list->Info_Mini_GameButton->Press();
  Settle(2);
  EXPECT_EQ(openTips(), 1u);
  EXPECT_EQ(TipText(eUILayer::SYSTEM), "Spend tickets on mini-games");

  struct Case {
    const char* name;
    std::function<void()> close;
  };
  const Case cases[] = {{"a game is tapped", [&] { Icon(list, 0)->OnClick(); }},
                        {"the tab is left", [&] { list->OnReleased(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an open tooltip: the first press replaces the one left open above, the
    // second opens a new one after the first case closed it.
    list->Info_Mini_GameButton->Press();
    ASSERT_NE(list->ToolTip(), nullptr);
    c.close();
    Settle(2);
    EXPECT_EQ(list->ToolTip(), nullptr);
    // Counted over the whole scene as well, because a null ToolTip() alone would not show that the
    // popup object itself is gone.
    EXPECT_EQ(openTips(), 0u);
  }
}

// The dice button hides the platform UI and opens the dice game's main scene through the
// game's loading screen.
TEST_F(MiniGameListTest, TheDiceButtonHidesThePlatformUiAndOpensTheDiceGamesScene) {
  // Registers the scene by name with a builder. The loading screen's sceneNameToLoad must be the
  // same name, and finding the DiceBoard at the end proves that the builder ran.
  eng::SceneLoader::RegisterScene("DiceMain", [] { eng::SceneObject::Create("DiceBoard"); });
  auto* loading = eng::SceneObject::Create("Loading")->AddComponent<DiceLoadingScreen>();
  loading->sceneNameToLoad = "DiceMain";
  auto* list = MakeList({Game(MINIGAME_TYPE::ROULETTE, 1, 1)});
  list->Info_Mini_GameButton = ChildWith<eng::Button>("Info", list->GetSceneObject());
  list->DiceGameButton = ChildWith<eng::Button>("Dice", list->GetSceneObject());
  list->Init();
  list->Info_Mini_GameButton->Press();
  ASSERT_NE(list->ToolTip(), nullptr);
  EXPECT_TRUE(list->ToolTip()->GetSceneObject()->ActiveInHierarchy());
  EXPECT_FALSE(eng::SceneManager::GetSceneByName("DiceMain").IsValid());

  list->DiceGameButton->Press();
  // The tooltip still exists but is no longer active in the hierarchy: the platform UI is hidden
  // and not closed.
  EXPECT_FALSE(list->ToolTip()->GetSceneObject()->ActiveInHierarchy())
      << "the platform UI is hidden";
  // The scene is opened over several frames, so the test waits for it and gives up after the limit
  // of 5.
  ASSERT_TRUE(RunUntil([] { return eng::SceneManager::GetSceneByName("DiceMain").IsValid(); }, 5));
  EXPECT_NE(eng::SceneObject::FindInWorld("DiceBoard"), nullptr);
}

// Without the dice game's loading screen the dice button leaves the platform UI shown, so the
// player is never left on an empty screen.
TEST_F(MiniGameListTest, WithoutTheDiceGamesLoadingScreenTheDiceButtonKeepsThePlatformUi) {
  // A precondition: a loading screen left over from another test would make the dice button open a
  // scene, and the checks below would be testing the other path.
  ASSERT_EQ(ZVM::Controller_ZVM_Loading_Screen::instance(), nullptr);
  eng::LogCapture log;
  auto* list = MakeList({Game(MINIGAME_TYPE::ROULETTE, 1, 1)});
  list->Info_Mini_GameButton = ChildWith<eng::Button>("Info", list->GetSceneObject());
  list->DiceGameButton = ChildWith<eng::Button>("Dice", list->GetSceneObject());
  list->Init();
  list->Info_Mini_GameButton->Press();
  ASSERT_NE(list->ToolTip(), nullptr);
  list->DiceGameButton->Press();
  Settle(2);
  EXPECT_TRUE(list->ToolTip()->GetSceneObject()->ActiveInHierarchy())
      << "the platform UI is still shown";
  EXPECT_TRUE(list->GetSceneObject()->ActiveInHierarchy());
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Warning,
                   "[UIMiniGameList] no dice game loading screen: the dice game stays closed"));
}

TEST_F(MiniGameListTest, TheShippedIconsSwellInTheirHighlightAndATapPressesOrShakesThePicture) {
  // Two games and the coming-soon slot make three icons, built from the shipped template so that
  // the real motion is measured on the pictures' transforms.
  auto* list = MakeList({Game(MINIGAME_TYPE::ROULETTE, 1, 1), Game(MINIGAME_TYPE::LUCKYCARD, 1, 1)},
                        kShippedIconGuid);
  ASSERT_EQ(list->MiniGameListRoot.Icons().size(), 3u);
  std::vector<eng::Transform*> pictures;
  for (const auto& icon : list->MiniGameListRoot.Icons())
    pictures.push_back(icon->IconImage->GetTransform());
  const auto scale = [](eng::Transform* picture) { return picture->LocalScale().x; };
  // The first game's highlight swells its picture and lets it settle; the others wait.
  list->SetCanPlayGames(true);
  // The picture rests at scale 1, so passing 1.05 can only come from the swell. The second picture
  // must still be at exactly 1 because its turn comes about four seconds later.
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return scale(pictures[0]) > 1.05f; }, 5.0));
  EXPECT_EQ(scale(pictures[1]), 1.0f);
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return scale(pictures[0]) == 1.0f; }, 5.0));
  // Stops the loop first, so that the scale changes measured below come from the tap and not from
  // another highlight.
  list->SetCanPlayGames(false);
  // A tap on a game presses its picture in and out; one on the coming-soon slot shakes it.
  list->MiniGameListRoot.Icons().at(0)->OnClick();
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return scale(pictures[0]) < 0.95f; }, 5.0));
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return scale(pictures[0]) == 1.0f; }, 5.0));
  const float restX = pictures[2]->LocalPosition().x;
  list->MiniGameListRoot.Icons().at(2)->OnClick();
  // Waits for the picture to leave its resting place first; the wait for 0 below could otherwise
  // be met before the shake had begun.
  EXPECT_TRUE(
      driver_.TickUntilWithin([&] { return pictures[2]->LocalPosition().x != restX; }, 5.0));
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return pictures[2]->LocalPosition().x == 0.0f; }, 5.0));
}

}  // namespace mini_game_list_test
