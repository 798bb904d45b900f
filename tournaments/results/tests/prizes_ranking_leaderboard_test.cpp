// The prizes ranking's leaderboard popup on the window stack: a running tour that only
// closes, an ended tour without a prize for the player's rank, the back key as the button,
// the information guide by tour kind, and answers that arrive after the popup closed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info_user_account.h"
#include "data/tables/haptic_ports.h"
#include "engine/assets/object_template.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/input/clipboard.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "lobby/manager_corvel_tour.h"
#include "net/protocol/tour_records.h"
#include "netclient/wrapper/filter_post_request.h"
#include "outgame/process_outgame.h"
#include "testing/thread_gate.h"
#include "tournaments/help/guide_popups.h"
#include "tournaments/results/popup_ui_prizes_ranking_leaderboard.h"
#include "tournaments/results/popup_ui_prizes_ranking_popups.h"
#include "tournaments/results/prizes_ranking_popup_templates.h"
#include "tournaments/results/tests/results_fixture.h"
#include "ui/kit/manager_sound.h"

namespace prizes_ranking_leaderboard_test {

namespace S = Corvel::Shared;
using Corvel::Lobby::CorvelTourState;
using Corvel::Lobby::Info_Corvel_Tour_Rank;
using Corvel::Lobby::Manager_Corvel_Tour;
using Corvel::UI::Popup::Popup_UI_Common_Guide;
using Corvel::UI::Popup::Popup_UI_Prizes_Ranking_Leaderboard;

// The tour every popup here is opened for. It returns as text in the popup's id label, the
// clipboard and the request arguments, so those expect "31".
constexpr int32_t kTour = 31;
// The refresh point lies this far below zero, and a finished refresh moves the content back up by
// the same amount.
constexpr float kIndicatorHeight = Corvel::UI::Popup::Templates::PrizesRankingIndicatorHeight;

// Notes each haptic key that is looked up and returns no row for it. The tests can thus count
// haptics by their lookups.
struct RecordingHaptics final : Game::IHapticDataTable {
  std::vector<std::string> keys;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    keys.emplace_back(key);
    return std::nullopt;
  }
};

class PrizesRankingLeaderboardTest : public results_fixture::ResultsTest {
 protected:
  void TearDown() override {
    // The client info is shared by the whole process, so the profile set in SetUp would otherwise
    // still be there for the next test.
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Set(nullptr);
    results_fixture::ResultsTest::TearDown();
  }
  // The scripted answers, templates and prefab paths are all in place before Start runs. The sound
  // codes are added after it.
  void SetUp() override {
    ResultsTest::SetUp();
    // The default answer for the ranking. Tests that need a held, lost or prized ranking replace
    // it before the request goes out.
    script_->Answer("ILobbyService/Detail_Corvel_Tour", Ranking());
    // The signed-in account: its row of the server's ranking is the player's own.
    auto account = std::make_shared<Corvel::Data::Info_User_Account>();
    account->accountUlid = "01RESULTS";
    Corvel::Data::Manager_Client_Info::Instance().SetInfo_User_Account(account);
    // The ranking marks the player's row by the profile's account.
    auto profile = rt::New<S::Profile_User>();
    // Has to match the account in Ranking(), or the player's row would not be recognised as their
    // own.
    profile->accountUlid = "01RESULTS";
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Set(profile);
    script_->Answer("ILobbyService/CorvelTourGetReward", S::Reward_Corvel_Tour{});
    // The leaderboard and its rows as the client ships them.
    Template("g-lb", "UI_Event_PrizesRanking_LB_PopUp", [] {
      // The argument is the id under which the row template is set up just below. Both strings
      // have to change together.
      return Corvel::UI::Popup::Templates::PrizesRankingLeaderboardPopup("g-lb-row");
    });
    Template("g-lb-row", "PrizesRankingBannerRow",
             &Corvel::UI::Popup::Templates::PrizesRankingRankRow);
    // The same row builder is also registered by name with the engine's registry, beside the
    // template id used above.
    eng::TemplateRegistry::Register(Corvel::UI::Popup::Templates::PrizesRankingRankRowName,
                                    &Corvel::UI::Popup::Templates::PrizesRankingRankRow);
    Template("g-guide", "Popup_UI_Common_Guide", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Common_Guide");
      root->AddComponent<eng::LayoutRect>();
      // A reduced guide with only its title, the one part the guide test reads.
      auto* guide = root->AddComponent<Popup_UI_Common_Guide>();
      guide->TitleText = eng::SceneObject::Create("Title", root)->AddComponent<eng::Label>();
      return root;
    });
    // The announcement as the client ships it.
    Template("g-entry", "UI_Event_PrizesRanking_Entry_Popup",
             &Corvel::UI::Popup::Templates::PrizesRankingEntryPopup);
    Template("g-last", "UI_Event_PrizesRanking_LastRanking",
             &Corvel::UI::Popup::Templates::PrizesRankingLastRankingPopup);
    // Leads the guide's prefab name to the template id "g-guide" set up above.
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Common_Guide": "g-guide"})");
    Start();
    for (const char* code : {"S_LEADERBOARD_LOSE", "S_LEADERBOARD_STARWIN", "UI_BUTTON_POSITIVE",
                             "UI_BUTTON_NEGATIVE"})
      Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
  }
  // A tour of that kind, ended or running, in which the player holds rank 7 of prizes up to 3.
  static S::dashboard_corvel_tour TourRecord(bool ended,
                                             S::ENTRY_FEE_TYPE type = S::ENTRY_FEE_TYPE::CASH,
                                             int32_t lastRewardRank = 3) {
    S::dashboard_corvel_tour tour;
    tour.corvel_tour_id = kTour;
    tour.type = type;
    tour.start_datetime = results_fixture::kNowUtc - rt::TimeSpan::FromHours(48);
    // The tour began two days ago and ends one hour before the fixed present or five hours after
    // it. A test that lets a running tour end has to move the clock by more than five hours.
    tour.end_datetime = results_fixture::kNowUtc + rt::TimeSpan::FromHours(ended ? -1 : 5);
    tour.rank = 7;
    // Rank 7 against a last reward rank of 3 means no prize. Passing 7 here puts the player just
    // inside the prizes.
    tour.last_reward_rank = lastRewardRank;
    tour.zq_point = rt::Decimal(70);
    return tour;
  }
  void Tour(bool ended, S::ENTRY_FEE_TYPE type = S::ENTRY_FEE_TYPE::CASH,
            int32_t lastRewardRank = 3) {
    // One record feeds both the client's container and the server's list, so asking for the tours
    // again brings back the same times and rank.
    const S::dashboard_corvel_tour tour = TourRecord(ended, type, lastRewardRank);
    Corvel::Data::Manager_Client_Info::Instance().Container_Corvel_Tour_Info()->Apply(tour);
    // The server's list of the tours holds the same tour.
    S::Info_Corvel_Tour tours;
    tours.corvelTourList = rt::NList<S::dashboard_corvel_tour>({tour});
    script_->Answer("ILobbyService/Info_Corvel_Tour", tours);
    auto own = std::make_shared<Info_Corvel_Tour_Rank>();
    own->rank = 7;
    own->IsMe = true;
    own->zq_point = rt::Decimal(70);
    // Gives the manager the player's rank directly, before any popup asks the server for the
    // ranking.
    Manager_Corvel_Tour::Instance().SetRankInfos({own});
    Manager_Corvel_Tour::RewardTable table;
    // A table with an entry for rank 1 alone, and that one empty, so rank 7 finds nothing in it.
    table[1] = {};
    Manager_Corvel_Tour::Instance().SetRewardTable(table);
  }
  // The popup, once the ranking it asked for has been answered and delivered; with held, once
  // the server has the request (its answer held back, no frame passing).
  Popup_UI_Prizes_Ranking_Leaderboard* Open(bool held = false) {
    // Counted before the popup is added, so requests from an earlier popup in the same test cannot
    // satisfy the wait.
    const std::size_t before = script_->CallsOf("Detail_Corvel_Tour").size();
    UIParams params;
    params.Set("EventIndex", kTour);
    auto* popup = UIManager::Instance()->Add<Popup_UI_Prizes_Ranking_Leaderboard>(
        "g-lb", eUILayer::BASE, &params);
    const auto asked = [&] { return script_->CallsOf("Detail_Corvel_Tour").size() > before; };
    if (held) {
      // Waits without driving frames, since a held answer would keep the other branch waiting for
      // a call that does not finish.
      EXPECT_TRUE(testing_support::WaitUntil(asked)) << "the ranking is asked for";
    } else {
      // Both conditions are needed: before the request goes out there is no call in flight either,
      // so that check alone could pass too early.
      EXPECT_TRUE(Until([&] { return asked() && wrapper_testing::NoCallInFlight(); }))
          << "the ranking is asked for and its answer delivered";
    }
    return popup;
  }
  static Popup_UI_Prizes_Ranking_Leaderboard* Shown() {
    // Null once the popup has left the base layer, which is how the tests see that it closed.
    return UIManager::Instance()->GetUIBase<Popup_UI_Prizes_Ranking_Leaderboard>(eUILayer::BASE);
  }
  // Counts the requests to play a code, not the sounds that are sounding. The sound manager lists
  // them as "play " and the code.
  static int Plays(const std::string& code) {
    int count = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      count += request == "play " + code ? 1 : 0;
    return count;
  }
  // The server's ranking of the tour: the player at rank 7 with 70 points, prizes up to rank 1.
  static S::Detail_Corvel_Tour Ranking() {
    S::Detail_Corvel_Tour ranking;
    S::tb_corvel_tour own;
    own.account_ulid = rt::NStr(std::string("01RESULTS"));
    own.rank = 7;
    own.zq_point = rt::Decimal(70);
    ranking.detailList = rt::NList<S::tb_corvel_tour>({own});
    // The dictionary is optional and has to be created before the next line reaches into it.
    ranking.rewardDictionary.emplace();
    (*ranking.rewardDictionary)[1] = rt::NList<S::ItemTypeValue>::Empty();
    return ranking;
  }
  // The tour's rankings the server was asked for (always tour 31).
  int Rankings() const {
    // Each recorded request is also checked for its argument, so every test that counts rankings
    // proves the right tour was asked for as well.
    const std::size_t asked = Received("Detail_Corvel_Tour");
    for (const auto& arguments : script_->CallsOf("Detail_Corvel_Tour")) EXPECT_EQ(arguments, "31");
    return static_cast<int>(asked);
  }
  void RecordHaptics() {
    haptics_ = std::make_shared<RecordingHaptics>();
    // Puts the recording table in place of the current one, then marks haptics as supported and
    // switched on, so that a refresh gets as far as looking up its key.
    Game::HapticPorts::SetHapticDataTable(haptics_);
    Game::Manager_Haptic::Instance().Supported = true;
    Game::Manager_Haptic::Instance().SetOn();
  }
  static eng::LayoutRect* Content(Popup_UI_Prizes_Ranking_Leaderboard* popup) {
    return popup->ScrollViewController->GetContentsRectTransform();
  }
  // A drag from the screen's middle by dy screen pixels (negative: the finger moves down),
  // leaving the content at contentY.
  static void Drag(Popup_UI_Prizes_Ranking_Leaderboard* popup, float dy, float contentY) {
    // A watching pointer, because a drag step may end in the list being destroyed. It is tested
    // again before the drag is ended.
    eng::ObjPtr<Corvel::UI::Results::Controller_UI_Prizes_Ranking_Infinity_Scroll_View> list =
        popup->ScrollViewController;
    eng::PointerEventData data;
    data.position = {540, 960};
    list->OnBeginDrag(data);
    // The content is placed by hand between the drag's start and its first move, so the pull's
    // depth comes from contentY and not from the pointer's distance.
    Content(popup)->SetAnchoredPosition({0, contentY});
    data.position = {540, 960 + dy};
    // The move is sent twice at the same position, which lets a test see that a pull past the
    // refresh point gives its haptic once per drag.
    list->OnDrag(data);
    list->OnDrag(data);
    if (list) list->OnEndDrag(data);
  }

  // Opens an ended tour with or without a prize, checks the state, button text and sound code,
  // then presses the button and checks which sound was asked for. Its ASSERT checks end this
  // helper alone, not the calling test.
  void ExpectClaimSound(bool prize, CorvelTourState state, const std::string& text,
                        const std::string& sound) {
    S::Detail_Corvel_Tour ranking = Ranking();
    // A prize needs two things to agree: 50 gems listed for rank 7 in the server's ranking, and a
    // last reward rank of 7 in the tour below.
    if (prize) {
      auto gems = rt::NList<S::ItemTypeValue>::Empty();
      gems.Add(S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(50)));
      ranking.rewardDictionary->Add(7, gems);
    }
    // Has to precede Open, which sends the request this answer is for.
    script_->Answer("ILobbyService/Detail_Corvel_Tour", ranking);
    Tour(true, S::ENTRY_FEE_TYPE::CASH, prize ? 7 : 3);
    Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
    ASSERT_NE(popup, nullptr);
    driver_.Tick(2);
    EXPECT_EQ(popup->State(), state);
    EXPECT_EQ(popup->ClaimButtonText->Text(), text);
    ASSERT_TRUE(popup->ClaimButtonPlayer_Sound);
    EXPECT_EQ(popup->ClaimButtonPlayer_Sound->SoundCode, sound);
    // The sounds asked for so far. The entry at this index is then the first one after the press,
    // whatever the result itself has played.
    const std::size_t before = Corvel::UIKit::Manager_Sound::Instance().Requests().size();
    // Pressed through the button found by name, not by calling the popup's handler, so that
    // whatever the button itself triggers takes part.
    popup->GetSceneObject()
        ->Find(Corvel::UI::Popup::Templates::PrizesRankingClaimButtonName)
        ->GetComponent<eng::Button>()
        ->Press();
    const auto& requests = Corvel::UIKit::Manager_Sound::Instance().Requests();
    // Guards the index in the next line: without a new request the entry would not exist.
    ASSERT_GT(requests.size(), before);
    EXPECT_EQ(requests[before], "play " + sound) << "the press sounds as the layout says";
  }

  std::shared_ptr<RecordingHaptics> haptics_;
};

// While the tour runs the collect button closes the popup and sends no reward request.
TEST_F(PrizesRankingLeaderboardTest, ARunningTourOnlyCloses) {
  Tour(false);
  Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
  ASSERT_NE(popup, nullptr);
  driver_.Tick();
  EXPECT_EQ(popup->State(), CorvelTourState::Progressing);
  EXPECT_TRUE(popup->ProgressingRoot->ActiveSelf());
  EXPECT_FALSE(popup->ResultRoot->ActiveSelf());
  EXPECT_EQ(popup->TournamentIdText->Text(), "leaderboard_popup_roomid 31");
  // Called as the button's handler. The frames after it give the popup time to leave the stack.
  popup->OnClickCollect();
  driver_.Tick(3);
  EXPECT_TRUE(script_->CallsOf("CorvelTourGetReward").empty());
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(PrizesRankingLeaderboardTest, AnEndedTourAboveTheLastRewardRankShowsNoPrizeAndStillClaims) {
  Tour(true);
  Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
  ASSERT_NE(popup, nullptr);
  driver_.Tick();
  // Rank 7 lies beyond the last reward rank of 3, so the rank is shown as "#7" and the reward as a
  // dash.
  EXPECT_EQ(popup->State(), CorvelTourState::NotExistsReward);
  EXPECT_EQ(popup->RankText->Text(), "#7");
  EXPECT_EQ(popup->RewardText->Text(), "-");
  EXPECT_FALSE(popup->RewardFxRoot->ActiveSelf());
  EXPECT_EQ(popup->ClaimButtonText->Text(), "leaderboard_popup_close_button");
  EXPECT_EQ(popup->ClaimButtonPlayer_Sound->SoundCode, "UI_BUTTON_NEGATIVE");
  EXPECT_EQ(Plays("S_LEADERBOARD_LOSE"), 1);
  popup->OnBackButton();  // the back key acts as the button
  // Waits for both effects, as the closing and the request need not finish in the same frame.
  ASSERT_TRUE(Until(
      [&] { return Shown() == nullptr && !script_->CallsOf("CorvelTourGetReward").empty(); }));
  EXPECT_EQ(script_->CallsOf("CorvelTourGetReward"), std::vector<std::string>{"31"})
      << "the reward request goes out all the same";
}

TEST_F(PrizesRankingLeaderboardTest, CopyPutsTheTourIdOnTheClipboardOnlyWithItsText) {
  struct Case {
    bool idText;
    std::string clipboard;
  };
  // With its id label the popup copies "31". Without the label the clipboard must keep what it
  // held.
  for (const Case& c : {Case{true, "31"}, Case{false, "kept"}}) {
    SCOPED_TRACE(c.idText);
    Tour(false);
    Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
    ASSERT_NE(popup, nullptr);
    driver_.Tick();
    if (!c.idText) popup->TournamentIdText = nullptr;
    // A known text put in beforehand, so an untouched clipboard can be told from one that was
    // written.
    eng::Clipboard::SetText("kept");
    popup->OnClickCopyTournamentId();
    EXPECT_EQ(eng::Clipboard::Text(), c.clipboard);
    // Closes this case's popup and lets some frames pass, so that the next case opens a new one.
    popup->Remove();
    driver_.Tick(3);
  }
}

TEST_F(PrizesRankingLeaderboardTest, APullDownAsksForTheRankingAgainHalfASecondAfterTheRelease) {
  RecordHaptics();
  // Frames of a tenth of a second turn the half second into a count: four frames are 0.4 s and six
  // are 0.6 s.
  driver_.SetStep(0.1);
  Tour(true);
  Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
  ASSERT_NE(popup, nullptr);
  driver_.Tick(2);
  // The one request made on opening, from which the later counts go on.
  ASSERT_EQ(Rankings(), 1);
  auto* list = popup->ScrollViewController.Get();
  // The content position at which a pull becomes a refresh. Content at or below this value is far
  // enough; the drags below use 10 above it and 40 beyond it.
  const float stop = list->GetRefreshStopPos().y;
  EXPECT_FLOAT_EQ(stop, -kIndicatorHeight);

  // Released above the refresh point: no refresh, no haptic.
  Drag(popup, -100, stop + 10.0f);
  // Eight frames are 0.8 s, longer than the half second, so a refresh started by mistake would
  // have sent its request by now.
  driver_.Tick(8);
  EXPECT_EQ(Rankings(), 1);
  EXPECT_FALSE(list->IsRefreshing());
  EXPECT_TRUE(haptics_->keys.empty());

  // Holding the answer back keeps the refresh under way, so the steps in between can be checked
  // one by one.
  auto gate = std::make_shared<results_fixture::HeldAnswer>();
  AnswerHeld("ILobbyService/Detail_Corvel_Tour", Ranking(), gate);
  Drag(popup, -300, stop - 40.0f);
  EXPECT_EQ(haptics_->keys, std::vector<std::string>{"Refreshing_Common"}) << "once per drag";
  EXPECT_TRUE(list->IsRefreshing());
  EXPECT_TRUE(popup->IsRequestRefresh());
  // 0.4 s after the release, still inside the wait.
  driver_.Tick(4);
  EXPECT_EQ(Rankings(), 1) << "the request waits half a second";
  EXPECT_FLOAT_EQ(Content(popup)->AnchoredPosition().y, stop)
      << "the content is held at the refresh point";
  // Now 0.6 s after the release, so the request has gone out.
  driver_.Tick(2);
  EXPECT_EQ(Rankings(), 2);

  // Another pull while the answer is awaited sends nothing more.
  Drag(popup, -300, stop - 40.0f);
  // Long enough for the second pull to have passed its own half second, had it been accepted.
  driver_.Tick(8);
  EXPECT_EQ(Rankings(), 2);

  gate->Release();
  ASSERT_TRUE(Until([&] { return !list->IsRefreshing(); }));
  EXPECT_FALSE(popup->IsRequestRefresh());
  // The refresh point is minus the indicator's height, so adding the height back gives zero, the
  // content's resting place.
  EXPECT_FLOAT_EQ(Content(popup)->AnchoredPosition().y, stop + kIndicatorHeight)
      << "the content moves back";
  EXPECT_EQ(popup->RankText->Text(), "#7");
}

TEST_F(PrizesRankingLeaderboardTest, AFailedPullDownLetsTheListGoAndAllowsAnother) {
  driver_.SetStep(0.1);
  Tour(true);
  Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
  ASSERT_NE(popup, nullptr);
  driver_.Tick(2);
  auto* list = popup->ScrollViewController.Get();
  // Read before the failed pull and used for both pulls and the resting position after them.
  const float stop = list->GetRefreshStopPos().y;
  // The ranking is lost on the way: the network layer tries it three times, then gives up.
  constexpr int kAttempts = Corvel::Client::Network::Filter_Post_Request::RetryCount;
  script_->None("ILobbyService/Detail_Corvel_Tour");
  Drag(popup, -300, stop - 40.0f);
  // 0.8 s takes the pull past its wait, so the first try can go out before the test waits for the
  // refresh to end.
  driver_.Tick(8);
  ASSERT_TRUE(Until([&] { return !list->IsRefreshing(); }));
  const int afterFirst = Rankings();
  // The request made on opening plus every try of the failed pull.
  EXPECT_GE(afterFirst, 1 + kAttempts);
  // The popup's own request mark has to clear after a failure too. Left set, it would block the
  // next pull.
  EXPECT_FALSE(popup->IsRequestRefresh());
  EXPECT_FLOAT_EQ(Content(popup)->AnchoredPosition().y, stop + kIndicatorHeight);
  // The same pull once more, with the server still giving no answer. It counts as accepted because
  // another full round of tries follows.
  Drag(popup, -300, stop - 40.0f);
  driver_.Tick(8);
  ASSERT_TRUE(Until([&] { return !list->IsRefreshing(); }));
  EXPECT_GE(Rankings(), afterFirst + kAttempts) << "a new pull goes out again";
}

TEST_F(PrizesRankingLeaderboardTest, APopupDestroyedWhileItsPullDownRunsStopsQuietly) {
  struct Case {
    const char* name;
    // With frames of a tenth of a second these are 0.2 s and 0.8 s after the release.
    int ticksBeforeDestroy;  // 2: within the half second; 8: while the answer is awaited
  };
  for (const Case& c : {Case{"waiting", 2}, Case{"asking", 8}}) {
    SCOPED_TRACE(c.name);
    driver_.SetStep(0.1);
    Tour(true);
    Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
    ASSERT_NE(popup, nullptr);
    driver_.Tick(2);
    auto gate = std::make_shared<results_fixture::HeldAnswer>();
    AnswerHeld("ILobbyService/Detail_Corvel_Tour", Ranking(), gate);
    // Read after the popup opened, so the opening request is not counted as part of the pull.
    const int before = Rankings();
    Drag(popup, -300, popup->ScrollViewController->GetRefreshStopPos().y - 40.0f);
    driver_.Tick(c.ticksBeforeDestroy);
    const int plays = Plays("S_LEADERBOARD_LOSE");
    // Destroyed first and released after, so an answer that was asked for arrives when there is no
    // popup left to take it.
    eng::DestroyImmediate(popup->GetSceneObject());
    gate->Release();
    driver_.Tick(8);
    EXPECT_TRUE(Delivered()) << "an answer on its way has reached the client";
    // One more request is allowed, not demanded: destroyed within the half second the popup may
    // not have sent any, and in the other case it has sent one.
    EXPECT_LE(Rankings(), before + 1);
    driver_.Tick(8);
    EXPECT_EQ(Shown(), nullptr);
    // Compared with the count taken just before the destruction, since the opening itself may have
    // played the sound.
    EXPECT_EQ(Plays("S_LEADERBOARD_LOSE"), plays) << "nothing acts on the destroyed popup";
  }
}

TEST_F(PrizesRankingLeaderboardTest, TheInformationGuideFollowsTheToursKind) {
  // A running cash tour, so the guide has to carry the cash title.
  Tour(false, S::ENTRY_FEE_TYPE::CASH);
  Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
  popup->OpenInfoPopup();
  auto* guide = UIManager::Instance()->GetUIBase<Popup_UI_Common_Guide>(eUILayer::BASE);
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->TitleText->Text(), "prizes_ranking_info_popup_cash_title");
}

TEST_F(PrizesRankingLeaderboardTest, AnswersAfterThePopupClosedAreDropped) {
  Tour(true);
  auto gate = std::make_shared<results_fixture::HeldAnswer>();
  // Set before the popup opens, because here it is the opening request whose answer is held back.
  AnswerHeld("ILobbyService/Detail_Corvel_Tour", Ranking(), gate);
  // Opened in the held way, as waiting for delivery would not end. The watching pointer lets the
  // test ask later whether the object still exists.
  eng::ObjPtr<Popup_UI_Prizes_Ranking_Leaderboard> popup(Open(true));
  ASSERT_TRUE(popup);
  // A marker text: if the late ranking were applied, it would be overwritten with the rank.
  popup->RankText->SetText("before");
  popup->Remove();
  driver_.Tick(3);
  ASSERT_EQ(Shown(), nullptr);
  ASSERT_GE(Rankings(), 1);
  gate->Release();
  ASSERT_TRUE(Delivered()) << "the held ranking reaches the client";
  driver_.Tick(2);
  // Removal may or may not have destroyed the object by now. Both are accepted, and the text is
  // read only while the object is there.
  if (popup) {
    EXPECT_EQ(popup->RankText->Text(), "before") << "a closed popup's objects are not changed";
  }
  EXPECT_EQ(Plays("S_LEADERBOARD_LOSE"), 0);

  // The same with the popup destroyed while the ranking is asked for.
  auto second = std::make_shared<results_fixture::HeldAnswer>();
  AnswerHeld("ILobbyService/Detail_Corvel_Tour", Ranking(), second);
  // A raw pointer is enough here, since it is not used after the destruction.
  Popup_UI_Prizes_Ranking_Leaderboard* doomed = Open(true);
  ASSERT_NE(doomed, nullptr);
  eng::DestroyImmediate(doomed->GetSceneObject());
  second->Release();
  ASSERT_TRUE(Delivered()) << "the held ranking reaches the client";
  driver_.Tick(2);
  EXPECT_EQ(Plays("S_LEADERBOARD_LOSE"), 0);
}

TEST_F(PrizesRankingLeaderboardTest, TheEndPassingWhileOpenSwitchesTheLayout) {
  Tour(false);
  Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
  driver_.Tick(2);
  // Confirms the running layout first. The clock then moves six hours on, one hour past the tour's
  // end.
  ASSERT_EQ(popup->State(), CorvelTourState::Progressing);
  ::Game::Manager_Time::Instance().SetTimeStamp(
      results_fixture::kNowUtc + rt::TimeSpan::FromHours(6), rt::DateTime(2026, 3, 10, 19, 0, 0));
  driver_.Tick(3);
  // Several frames have passed since the end, so a request repeated on each frame would show up
  // here as more than one.
  EXPECT_EQ(Received("Info_Corvel_Tour"), 1u) << "the tour is asked for once";
  // The result is ignored on purpose: the check on the next line fails with both states printed,
  // which says more than a timeout.
  Until([&] { return popup->State() == CorvelTourState::NotExistsReward; }, 2.0);
  EXPECT_EQ(popup->State(), CorvelTourState::NotExistsReward);
  EXPECT_FALSE(popup->ProgressingRoot->ActiveSelf());
  EXPECT_TRUE(popup->ResultRoot->ActiveSelf());
  EXPECT_TRUE(Until([&] { return popup->RankText->Text() == "#7"; }))
      << "the ranking is asked for again";
}

TEST_F(PrizesRankingLeaderboardTest, TheAnnouncementAndTheFinalRankFollowTheTour) {
  // A gem tour for the announcement. The second half of the test sets the same tour up again as an
  // ended cash tour, so both kinds are seen.
  Tour(false, S::ENTRY_FEE_TYPE::GEM);
  UIParams params;
  params.Set("EventIndex", kTour);
  auto* entry = UIManager::Instance()->Add<Corvel::UI::Popup::Popup_UI_Prizes_Ranking_Entry>(
      "g-entry", eUILayer::BASE, &params);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->TitleText->Text(), "prizes_ranking_entry_popup_gem_title");
  EXPECT_EQ(entry->DescText->Text(), "prizes_ranking_entry_popup_gem_desc_text");
  EXPECT_TRUE(entry->GemIcon->ActiveSelf());
  EXPECT_FALSE(entry->CashIcon->ActiveSelf());
  EXPECT_FALSE(entry->CashBgImage->ActiveSelf());
  // Its close button closes it from inside its own press.
  const eng::ObjPtr<Corvel::UI::Popup::Popup_UI_Prizes_Ranking_Entry> held(entry);
  entry->GetSceneObject()->Find("Button_PrizesRanking_Close")->GetComponent<eng::Button>()->Press();
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return !held || !held->IsOpened(); }, 20.0))
      << "the announcement closes";

  Tour(true, S::ENTRY_FEE_TYPE::CASH);
  auto& events = *Corvel::Outgame::Event::Manager_Event::Instance();
  // Switched on before the popup is added, so the leaderboard event that follows its closing can
  // be raised.
  events.SetCanRaiseEvent(true);
  auto* last = UIManager::Instance()->Add<Corvel::UI::Popup::Popup_UI_Prizes_Ranking_Last_Ranking>(
      "g-last", eUILayer::BASE, &params);
  ASSERT_NE(last, nullptr);
  // The plain number, unlike the leaderboard popup, which writes the same rank as "#7".
  EXPECT_EQ(last->RankText->Text(), "7");
  EXPECT_TRUE(last->CashBg->ActiveSelf());
  EXPECT_FALSE(last->GemBg->ActiveSelf());
  EXPECT_TRUE(last->CashIcon->ActiveSelf());
  EXPECT_FALSE(last->GemTitle->ActiveSelf());
  // Its collect button, pressed as a player does, closes it from inside its own press.
  last->GetSceneObject()
      ->Find("Button_PrizesRanking_Collect")
      ->GetComponent<eng::Button>()
      ->Press();
  driver_.Tick(3);
  auto stored = events.Stored();
  ASSERT_FALSE(stored.empty()) << "the leaderboard is queued once the popup has gone";
  // The queue holds events by a base type. The cast proves that the first one reserves the
  // leaderboard, and gives null for any other kind.
  auto* reserve = dynamic_cast<Corvel::Outgame::Event::Popup_Reserve_Corvel_Tour_Leaderboard*>(
      stored.front().get());
  ASSERT_NE(reserve, nullptr);
  // The reserved event has to carry the tour on, or the leaderboard would open for a different
  // one.
  EXPECT_EQ(reserve->EventIndex, kTour);
}

// The claim button sounds as its layout reads: negative over a button that only closes,
// positive over a prize to claim; its press, made as a player makes it, plays that sound.
TEST_F(PrizesRankingLeaderboardTest, TheClaimButtonSoundsNegativeOverAButtonThatOnlyCloses) {
  // Without a prize the tour keeps its last reward rank of 3, which leaves rank 7 with nothing to
  // claim.
  ExpectClaimSound(false, CorvelTourState::NotExistsReward, "leaderboard_popup_close_button",
                   "UI_BUTTON_NEGATIVE");
}

TEST_F(PrizesRankingLeaderboardTest, TheClaimButtonSoundsPositiveOverAPrizeToClaim) {
  // With a prize, rank 7 is exactly the last reward rank, so this also covers the edge where the
  // last prized rank still counts.
  ExpectClaimSound(true, CorvelTourState::ExistsReward, "prizes_ranking_result_popup_button",
                   "UI_BUTTON_POSITIVE");
}

// The result's sound is not started again over itself while it still plays.
TEST_F(PrizesRankingLeaderboardTest, AResultSoundStillPlayingIsNotStartedOverItself) {
  Tour(true);
  // Played by the test itself, so one request for this code is already listed before the popup
  // opens.
  ASSERT_TRUE(Corvel::UIKit::Manager_Sound::Instance().PlaySound("S_LEADERBOARD_LOSE"));
  // The test rests on this: if the sound had already ended, the popup would be free to start it
  // again.
  ASSERT_TRUE(Corvel::UIKit::Manager_Sound::Instance().IsPlayingSound(false, "S_LEADERBOARD_LOSE"));
  Popup_UI_Prizes_Ranking_Leaderboard* popup = Open();
  ASSERT_NE(popup, nullptr);
  driver_.Tick();
  // Shows that the popup did reach the losing result, so the missing second sound is not due to a
  // layout that was not set.
  EXPECT_EQ(popup->State(), CorvelTourState::NotExistsReward);
  EXPECT_EQ(popup->RewardText->Text(), "-");
  EXPECT_EQ(Plays("S_LEADERBOARD_LOSE"), 1) << "only the sound already playing";
}

}  // namespace prizes_ranking_leaderboard_test
