// The matching screen: the searching dots, the player counter and the 3-2-1 countdown over
// game time after StartLoading, the slot set per room size, the player's own and the other
// profiles, and a screen removed while its sequence runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/profile/ui_avatar.h"
#include "appcore/services/manager_localize.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "lobby/lobby_templates.h"
#include "lobby/matching_windows.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/game_session_double.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace matching_screen_test {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;

// Builds a profile with just a ulid and a nickname. The ulid sets the own player apart from the
// others, and the nickname is what the checks read back.
S::Profile_User Profile(const std::string& ulid, const std::string& nickname) {
  S::Profile_User profile;
  profile.accountUlid = ulid;
  profile.nickname = nickname;
  return profile;
}

// The countdown ring: the game screens' widget is not a lobby class, so a plain one stands in.
class Ring : public eng::Cloneable<Ring, eng::Behaviour> {};

class MatchingScreenTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The starter is a static of the screen class, and the tests hand it lambdas that refer to their
  // own locals. It is cleared before the base tears the windows down, so no sequence still running
  // can call into a test that has ended.
  void TearDown() override {
    L::Matching_UI_Common::SetFxTimerStarter(nullptr);
    WindowStackTest::TearDown();
  }

  void SetUp() override {
    WindowStackTest::SetUp();
    eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
        "Sound/S_LOADING_FIN", std::make_shared<eng::AudioClip>("S_LOADING_FIN", 2000, 1, 1000));
    // This row links the sound code the tests ask about to the clip registered above: its Path
    // must be the same string as the clip's key.
    auto sound = std::make_shared<Corvel::Data::SoundData>();
    sound->Code = "S_LOADING_FIN";
    sound->Path = "Sound/S_LOADING_FIN";
    sound->Type = Corvel::Data::Sound::Sfx;
    sound->Volume = 1.0f;
    Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(sound);
    Template("g-matching", "Matching_UI_Common", [] {
      return L::Templates::MatchingScreen(
          {3, 5}, [](eng::SceneObject& ring) { return ring.AddComponent<Ring>(); });
    });
    Start();
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Account()->accountUlid = "01ME";
  }

  // The enter data travels in the window's parameters, and the texts, slot set and profile lists
  // are checked straight after this returns, with no tick between.
  L::Matching_UI_Common* Open(int32_t curr, int32_t max, std::vector<S::Profile_User> profiles) {
    auto data = std::make_shared<L::Matching_UI_Common::EnterData>();
    data->Curr = curr;
    data->Max = max;
    data->Profile_UserLists = rt::NList<S::Profile_User>(profiles);
    return UIManager::Instance()->AddWithParam<L::Matching_UI_Common>(
        "g-matching", [data](UIParams& params) { params.Set("EnterData", data); },
        eUILayer::SYSTEM);
  }

  // Expected texts come from the localization lookup too, so a check compares the numbers or the
  // dots and does not hang on the wording.
  static std::string Players(int curr, int max) {
    return Corvel::Manager_Localize::Instance().GetStringFormat("matching_players_text", curr, max);
  }
  static std::string Searching(const char* dots) {
    return Corvel::Manager_Localize::Instance().GetString("matching_find_text_Pentroll") + dots;
  }
  static bool FinPlaying() {
    return Corvel::UIKit::Manager_Sound::Instance().IsPlayingSound(false, "S_LOADING_FIN");
  }
};

// The checks sit just past the half and whole seconds where the texts change: 0.52, 1.02, 2.02,
// 3.02 and 4.02 s. The dots move every half second through one, two and three, so steps 1, 4, 7
// and 10 show a single dot. The counter starts at 1 although Curr is 2, and reaches 2 with the
// second count.
TEST_F(MatchingScreenTest, TheCounterTimerAndDotsRunOnGameTimeAfterStartLoading) {
  auto* screen = Open(2, 4, {Profile("01ME", "me"), Profile("01RIVAL", "Rival")});
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->Player->Text(), Players(1, 4)) << "at once";
  driver_.SetStep(0.05);
  screen->StartLoading();
  EXPECT_EQ(screen->Desc->Text(), Searching("."));
  driver_.TickFor(0.52);
  EXPECT_EQ(screen->Desc->Text(), Searching(".."));
  driver_.TickFor(0.5);  // 1.02 s
  EXPECT_EQ(screen->Timer->Text(), "3");
  EXPECT_EQ(screen->Player->Text(), Players(1, 4));
  EXPECT_EQ(screen->Desc->Text(), Searching("..."));
  driver_.TickFor(1.0);  // 2.02 s
  EXPECT_EQ(screen->Timer->Text(), "2");
  EXPECT_EQ(screen->Player->Text(), Players(2, 4));
  driver_.TickFor(1.0);  // 3.02 s
  EXPECT_EQ(screen->Timer->Text(), "1");
  EXPECT_FALSE(FinPlaying());
  driver_.TickFor(1.0);  // 4.02 s
  EXPECT_TRUE(FinPlaying());
  driver_.TickFor(2.0);
  EXPECT_EQ(screen->Desc->Text(), Searching(".")) << "ten steps end on one dot";
}

TEST_F(MatchingScreenTest, ARemovedScreenChangesNoTextAndPlaysNoSound) {
  struct Case {
    const char* name;
    bool destroy;
    double at;
  };
  // The times fall between the sequence's marks: 0.5 s is before the first count, 1.5 s between
  // the counts 3 and 2, and 3.5 s between the last count and the sound. The 4 s run after the
  // removal ends at 4.5 s at the earliest, past the 4 s mark where the sound would have started.
  for (const Case c :
       {Case{"pooled while counting", false, 1.5}, Case{"destroyed while counting", true, 1.5},
        Case{"destroyed before the first wait ends", true, 0.5},
        Case{"pooled before the sound", false, 3.5}}) {
    SCOPED_TRACE(c.name);
    // Silences what an earlier case may have left playing, so FinPlaying speaks for this case
    // alone.
    Corvel::UIKit::Manager_Sound::Instance().Stop(false);
    auto* screen = Open(2, 4, {});
    ASSERT_NE(screen, nullptr);
    driver_.SetStep(0.05);
    screen->StartLoading();
    driver_.TickFor(c.at);
    // The texts are copied before the removal because the screen may not outlive it. A pooled
    // screen can still be compared afterwards; for a destroyed one this pointer turns false and
    // the comparison is skipped.
    eng::ObjPtr<L::Matching_UI_Common> alive(screen);
    const std::string timer = screen->Timer->Text();
    const std::string desc = screen->Desc->Text();
    const std::string players = screen->Player->Text();
    UIManager::Instance()->Remove(screen, c.destroy);
    driver_.TickFor(4.0);
    EXPECT_FALSE(FinPlaying());
    if (alive) {
      EXPECT_EQ(screen->Timer->Text(), timer);
      EXPECT_EQ(screen->Desc->Text(), desc);
      EXPECT_EQ(screen->Player->Text(), players);
    }
  }
}

// Each count of 3, 2, 1 starts the ring through the start-up's port, and once the slots are
// filled the animator plays the state named like the chosen slot set.
TEST_F(MatchingScreenTest, EachCountStartsTheRingAndTheFilledSlotSetPlaysItsState) {
  // Declared ahead of the starter, which captures it by reference and reads it during the ticks,
  // after Open has assigned it.
  L::Matching_UI_Common* screen = nullptr;
  std::vector<std::string> started;
  L::Matching_UI_Common::SetFxTimerStarter([&](eng::Behaviour& ring) {
    // Noting the timer's text at the moment of the call shows the order too: "Ring at 3" can only
    // appear if the text was set before the ring was started.
    started.push_back(ring.GetSceneObject()->Name() + " at " + screen->Timer->Text());
  });
  screen = Open(1, 5, {Profile("01ME", "me")});
  ASSERT_NE(screen, nullptr);
  const auto state = [&] { return screen->Animator->GetCurrentAnimatorStateInfo(0).name; };
  driver_.SetStep(0.05);
  screen->StartLoading();
  driver_.TickFor(0.52);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(state(), "Idle");
  driver_.TickFor(0.5);  // 1.02 s
  EXPECT_EQ(started, (std::vector<std::string>{"Ring at 3"}));
  EXPECT_EQ(state(), "Slots5");
  // One run over two marks, 2 s and 3 s, so two more turns are expected at once.
  driver_.TickFor(2.0);  // 3.02 s
  EXPECT_EQ(started, (std::vector<std::string>{"Ring at 3", "Ring at 2", "Ring at 1"}));
  driver_.TickFor(2.0);
  EXPECT_EQ(started.size(), 3u) << "no turn after the last count";
}

// A starter that takes the screen down ends the sequence there: no later count, ring or sound.
TEST_F(MatchingScreenTest, AScreenDestroyedByItsRingsStarterStopsItsCountdown) {
  // Each of the three counts gets its turn at destroying the screen. After the third no further
  // turn would come anyway, so there it is the silent sound that shows the sequence stopped.
  for (const int destroyAt : {1, 2, 3}) {
    SCOPED_TRACE(destroyAt);
    Corvel::UIKit::Manager_Sound::Instance().Stop(false);
    L::Matching_UI_Common* screen = Open(1, 3, {});
    ASSERT_NE(screen, nullptr);
    const eng::ObjPtr<L::Matching_UI_Common> alive(screen);
    int turns = 0;
    L::Matching_UI_Common::SetFxTimerStarter([&](eng::Behaviour&) {
      // The screen is gone before the starter returns, so its sequence has to notice that right
      // after the call. The pointer is used once only, since the turn count equals destroyAt a
      // single time.
      if (++turns == destroyAt) eng::DestroyImmediate(screen->GetSceneObject());
    });
    driver_.SetStep(0.05);
    screen->StartLoading();
    driver_.TickFor(5.0);
    EXPECT_FALSE(alive);
    EXPECT_EQ(turns, destroyAt);
    EXPECT_FALSE(FinPlaying());
  }
}

TEST_F(MatchingScreenTest, ARoomSizeTakesItsSlotSetOrTheNearestEnd) {
  auto* screen = Open(1, 3, {});
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->TargetRoot()->Name(), "Slots3");
  struct Case {
    int32_t size;
    const char* slots;
  };
  // Beyond the exact sizes, 2 lies under the smallest set and takes Slots3, 9 lies over the
  // largest and takes Slots5, and 4 falls between the two and takes the larger one.
  for (const Case c : {Case{3, "Slots3"}, Case{5, "Slots5"}, Case{2, "Slots3"}, Case{4, "Slots5"},
                       Case{9, "Slots5"}}) {
    SCOPED_TRACE(c.size);
    screen->SetTarget(c.size);
    EXPECT_EQ(screen->TargetRoot()->Name(), c.slots);
  }
}

TEST_F(MatchingScreenTest, TheOwnProfileIsSetApartFromTheOthers) {
  // The own profile stands in the middle, so the check on the others also shows that they keep
  // their order once it is taken out.
  auto* screen = Open(2, 3, {Profile("01A", "A"), Profile("01ME", "me"), Profile("01B", "B")});
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->GetPlayer(), nullptr);
  EXPECT_EQ(screen->GetPlayer()->nickname.Value(), "me");
  std::vector<std::string> others;
  for (const auto& profile : screen->GetUserList()) others.push_back(profile.nickname.Value());
  EXPECT_EQ(others, (std::vector<std::string>{"A", "B"}));
  UIManager::Instance()->Remove(screen);
  auto* without = Open(1, 3, {Profile("01A", "A")});
  EXPECT_EQ(without->GetPlayer(), nullptr) << "the own card is a searching card";
}

// A card's avatar: the signed-in player's own profile on the own card, the opponent's record on
// another, none on a searching card; the photo and tap listener of an earlier use are dropped.
TEST_F(MatchingScreenTest, ACardsAvatarShowsTheOwnProfileTheOpponentsOrNone) {
  eng::SceneObject* root = L::Templates::MatchingCard();
  auto* card = root->GetComponent<L::List_Common_Matching>();
  int taps = 0;
  // Plays the part of an earlier use: Init must drop this listener, so the click below leaves the
  // count at 0.
  card->UIAvatar->SetListener([&](Corvel::Account::UIAvatar*) { ++taps; });
  card->Init(false, Profile("01RIVAL", "Rival"));
  ASSERT_NE(card->UIAvatar->Profile(), nullptr);
  EXPECT_EQ(card->UIAvatar->Profile()->nickname.Value(), "Rival");
  EXPECT_FALSE(card->Bg->ActiveSelf());
  card->UIAvatar->OnClick();
  EXPECT_EQ(taps, 0) << "the listener of an earlier use is dropped";
  card->InitSearching();
  EXPECT_EQ(card->UIAvatar->Profile(), nullptr);
  EXPECT_EQ(card->ShownName(), "");
  card->Init(true, Profile("01ME", "me"));
  EXPECT_TRUE(card->Bg->ActiveSelf());
  EXPECT_EQ(card->ShownName(), "me");
  // The card was built straight from its template and never given to the window stack, so the test
  // destroys it itself.
  eng::DestroyImmediate(root);
}

// Entered for a game of the tutorial league, the screen reports the tutorial's matching step
// each time; for any other game it reports nothing.
TEST_F(MatchingScreenTest, ATutorialLeaguesScreenReportsTheTutorialsMatchingStepEachTime) {
  game_session_double::Installed session;
  struct Case {
    const char* name;
    bool tutorialLeague;
  };
  // The tutorial league comes twice, with another league between, because a report made only the
  // first time would pass a single case.
  for (const Case& c : {Case{"a tutorial league", true}, Case{"another league", false},
                        Case{"a tutorial league again", true}}) {
    SCOPED_TRACE(c.name);
    session->tutorialLeague = c.tutorialLeague;
    // A new capture in each round keeps the line logged by an earlier round from answering for
    // this one.
    eng::LogCapture logs;
    auto* screen = Open(1, 3, {});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(logs.Contains(eng::LogLevel::Info, "### AddEvent:second_tutorialgame_Matching"),
              c.tutorialLeague);
    UIManager::Instance()->Remove(screen, true);
    driver_.Tick(2);
  }
}

}  // namespace matching_screen_test
