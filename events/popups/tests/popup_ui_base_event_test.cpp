// The event popup bases on a window stack built from packed templates: the collect button
// (its text, its advert mark, its advert and reward flow, its shortcut), the current sub-event,
// the event-point description, the round states, the back key, the offer port, and popups
// destroyed while their advert plays. The base's own remaining time and terms link are
// tested with the UI kit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "events/popups/offer_popup_port_events.h"
#include "events/popups/popup_ui_base_multi_event.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "net/protocol/event_records.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "testing/servers/rpc_script.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/popup_ui_base_event.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace popup_ui_base_event_test {

namespace S = Corvel::Shared;
using Corvel::Outgame::Process_Outgame;
using Corvel::UI::Popup::List_UI_Round_Prize;
using Corvel::UI::Popup::Popup_UI_Base_Event;
using Corvel::UI::Popup::Popup_UI_Base_Multi_Event;
using Corvel::UI::Popup::Prize_UI_Base_Multi_Event_Popup_Round;
using RoundState = Prize_UI_Base_Multi_Event_Popup_Round::eRoundState;

// A theme whose shortcut the tests can see.
class Shortcut_Popup : public eng::Cloneable<Shortcut_Popup, Popup_UI_Base_Multi_Event> {
 public:
  void GoToShortcut() override { ++shortcuts; }
  static inline int shortcuts = 0;
};

class Sink final : public Corvel::Plugins::IAnalyticsSink {
 public:
  void Send(const Corvel::Plugins::AnalyticsEvent& event) override { names.push_back(event.name); }
  std::vector<std::string> names;
};

class PopupBaseTest : public minigame_popup_fixture::MiniGamePopupTest {
 protected:
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    Shortcut_Popup::shortcuts = 0;
    Template("g-event", "Event", [] {
      eng::SceneObject* root = Stretched("Event");
      auto* popup = root->AddComponent<Popup_UI_Base_Event>();
      popup->RemainTimeText =
          eng::ObjPtr<eng::Label>(Stretched("Time")->AddComponent<eng::Label>());
      popup->RemainTimeText->GetSceneObject()->SetParent(root);
      popup->TermsLinkText =
          eng::ObjPtr<eng::Label>(Stretched("Terms")->AddComponent<eng::Label>());
      popup->TermsLinkText->GetSceneObject()->SetParent(root);
      popup->UseTimeLimitAlarmAnimation = true;
      return root;
    });
    Template("g-multi", "Multi", [] {
      eng::SceneObject* root = Stretched("Multi");
      auto* popup = root->AddComponent<Shortcut_Popup>();
      eng::SceneObject* button = Stretched("Collect");
      button->SetParent(root);
      popup->Reward_CollectButton = eng::ObjPtr<eng::Button>(button->AddComponent<eng::Button>());
      eng::SceneObject* text = Stretched("CollectText");
      text->SetParent(button);
      popup->CollectButtonText = eng::ObjPtr<eng::Label>(text->AddComponent<eng::Label>());
      popup->CollectButtonWatchAd = eng::ObjPtr<eng::SceneObject>(Stretched("WatchAd"));
      popup->CollectButtonWatchAd->SetParent(button);
      popup->PlayLeagueDescRoot = eng::ObjPtr<eng::SceneObject>(Stretched("PlayDesc"));
      popup->PlayLeagueDescRoot->SetParent(root);
      popup->EventPointRatioDescRoot = eng::ObjPtr<eng::SceneObject>(Stretched("RatioDesc"));
      popup->EventPointRatioDescRoot->SetParent(root);
      popup->EventPointDescText =
          eng::ObjPtr<eng::Label>(Stretched("PointDesc")->AddComponent<eng::Label>());
      popup->EventPointDescText->GetSceneObject()->SetParent(root);
      return root;
    });
    Template("g-music", "Music", [] {
      eng::SceneObject* root = Stretched("Music");
      auto* popup = root->AddComponent<Shortcut_Popup>();
      eng::SceneObject* button = Stretched("Collect");
      button->SetParent(root);
      popup->Reward_CollectButton = eng::ObjPtr<eng::Button>(button->AddComponent<eng::Button>());
      eng::SceneObject* text = Stretched("CollectText");
      text->SetParent(button);
      popup->CollectButtonText = eng::ObjPtr<eng::Label>(text->AddComponent<eng::Label>());
      popup->CollectButtonWatchAd = eng::ObjPtr<eng::SceneObject>(Stretched("WatchAd"));
      popup->CollectButtonWatchAd->SetParent(button);
      popup->PlayLeagueDescRoot = eng::ObjPtr<eng::SceneObject>(Stretched("PlayDesc"));
      popup->PlayLeagueDescRoot->SetParent(root);
      popup->EventPointRatioDescRoot = eng::ObjPtr<eng::SceneObject>(Stretched("RatioDesc"));
      popup->EventPointRatioDescRoot->SetParent(root);
      popup->EventPointDescText =
          eng::ObjPtr<eng::Label>(Stretched("PointDesc")->AddComponent<eng::Label>());
      popup->EventPointDescText->GetSceneObject()->SetParent(root);
      popup->PopupBgmCode = "M_EVENT";
      return root;
    });
    ads_ = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
    sink_ = std::make_shared<Sink>();
    Corvel::Plugins::Manager_Analytics::SetSink(sink_);
    Corvel::App::Manager_Time::Instance().SetTimeStamp(now_, now_.AddHours(-8));
    Ready();
    UIManager::Instance();
  }
  void TearDown() override {
    Process_Outgame::SetEventPopupCollectReader(nullptr);
    script_.reset();
    Corvel::Plugins::Manager_Analytics::SetSink(nullptr);
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(nullptr);
    MiniGamePopupTest::TearDown();
  }

  // A master event of three rounds at round 2, with one sub-event per round.
  static void Master(int32_t current, int32_t target, bool grandCollected = false,
                     bool roundRewards = true) {
    S::Mission_Event master;
    master.eventIndex = 50;
    master.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
    master.currentValue = current;
    master.targetValue = target;
    master.multiRoundMax = 3;
    master.multiRoundCurrent = grandCollected ? 3 : 2;
    master.isReceived = grandCollected;
    master.eventEndTime = rt::DateTime(2027, 1, 5, 0, 0, 0);
    S::ItemTypeValue cash;
    cash.type = S::REWARD_TYPE::CASH;
    cash.value = rt::Decimal(5);
    if (roundRewards) master.multiRoundRewards = {cash};
    Info()->Apply(master);
  }
  static void Sub(int32_t index, int32_t order, S::EVENT_GOAL_TYPE type) {
    S::Mission_Event sub;
    sub.eventIndex = index;
    sub.masterEvent = 50;
    sub.multiOrder = order;
    sub.eventType = type;
    sub.targetValue = 100;
    Info()->Apply(sub);
  }
  static const std::shared_ptr<Corvel::Data::Container_Lobby_Event_Mission_Info>& Info() {
    return Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  }
  template <class T>
  static T* Open(const std::string& guid, int32_t eventIndex) {
    UIParams params;
    params.Set("EventIndex", rt::Box(eventIndex));
    return UIManager::Instance()->Add<T>(guid, eUILayer::BASE, &params);
  }
  static Shortcut_Popup* OpenMulti() { return Open<Shortcut_Popup>("g-multi", 50); }
  static void Press(Popup_UI_Base_Event* popup) { popup->Reward_CollectButton->OnClick().Invoke(); }
  // The collect of a popup reaches the server through the event popups' reader, as at start-up:
  // the completions the server received.
  void ServeClaims() {
    Corvel::UI::Popup::InstallEventPopupCollectReader();
    script_ = std::make_unique<testing_support::RpcScript>(rpc_);
    S::Complete_Lobby_Event answer;
    answer.errorCode = S::ErrorCode::SUCCESS;
    script_->Answer("ILobbyService/Complete_Lobby_Event_V2", answer);
  }
  std::vector<std::string> Claims() const { return script_->CallsOf("Complete_Lobby_Event_V2"); }
  bool Closes(Popup_UI_Base_Event* popup) {
    return driver_.TickUntilWithin([&] { return !popup->IsOpened(); }, 20.0);
  }
  std::unique_ptr<testing_support::RpcScript> script_;

  rt::DateTime now_ = rt::DateTime(2026, 12, 31, 12, 0, 0);
  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
  std::shared_ptr<Sink> sink_;
};

TEST_F(PopupBaseTest, NothingToCollectReadsGoAndItsPressClosesThePopupAndRunsTheShortcut) {
  struct Case {
    const char* name;
    int32_t current, target;
    bool grandCollected, roundRewards;
  };
  const Case cases[] = {
      {"BelowTheTarget", 9, 10, false, true},
      {"GrandPrizeCollected", 10, 10, true, true},
      {"NoRoundRewards", 10, 10, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shortcut_Popup::shortcuts = 0;
    Master(c.current, c.target, c.grandCollected, c.roundRewards);
    Shortcut_Popup* popup = OpenMulti();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CompleteEventIndex, 0);
    EXPECT_EQ(popup->CollectButtonText->Text(), "<mission_repeat_popup_button_01>");
    EXPECT_FALSE(popup->CollectButtonWatchAd->ActiveSelf());
    Press(popup);
    Press(popup);
    ASSERT_TRUE(driver_.TickUntil([&] { return !popup->IsOpened(); }, 30)) << popup->IsOpened();
    driver_.Tick(2);
    EXPECT_EQ(Shortcut_Popup::shortcuts, 1);
    EXPECT_TRUE(ads_->rewardedPlacementsRequested.empty());
  }
}

TEST_F(PopupBaseTest, AtTheTargetTheCollectWatchesAnAdvertThenClaimsOnceAndLogsTheClaim) {
  ServeClaims();
  Master(10, 10);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CompleteEventIndex, 50);
  EXPECT_EQ(popup->GetCollectableRewardList().size(), 1u);
  EXPECT_EQ(popup->CollectButtonText->Text(), "<mission_common_button_collect>");
  EXPECT_TRUE(popup->CollectButtonWatchAd->ActiveSelf());
  ads_->holdRequests = true;
  Press(popup);
  Press(popup);  // a second tap while the advert plays
  driver_.Tick(2);
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{16});
  ads_->Release(true);
  ASSERT_TRUE(Closes(popup));
  EXPECT_EQ(Claims(), std::vector<std::string>{"50,false,0"});
  // The advertising manager logs the advert's request and completed view before the claim.
  EXPECT_EQ(sink_->names, (std::vector<std::string>{"advertisement", "complete_ad",
                                                    "claim_DivedadaCashoutreward"}));
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 1u);
}

// With the event popups' reader installed and the server connected, the collect sends the
// popup's completed event and closes the popup; a popup with nothing completed sends nothing.
TEST_F(PopupBaseTest, TheCollectFlowCompletesThePopupsEventOnTheServerThenClosesIt) {
  struct ReaderInstalled {
    ReaderInstalled() { Corvel::UI::Popup::InstallEventPopupCollectReader(); }
    ~ReaderInstalled() { Process_Outgame::SetEventPopupCollectReader(nullptr); }
  } reader;
  testing_support::RpcScript script(rpc_);
  S::Complete_Lobby_Event answer;
  answer.errorCode = S::ErrorCode::SUCCESS;
  script.Answer("ILobbyService/Complete_Lobby_Event_V2", answer);
  struct Case {
    const char* name;
    int32_t current;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {"Completed", 10, {"50,false,0"}},
      {"NothingCompleted", 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.ClearCalls();
    Master(c.current, 10);
    Shortcut_Popup* popup = OpenMulti();
    ASSERT_NE(popup, nullptr);
    const eng::ObjPtr<Shortcut_Popup> alive(popup);
    auto collect = Process_Outgame::Instance().OnCollectEventReward(
        eng::ObjPtr<Corvel::UIKit::UICorvelPopup>(popup), true, 0);
    ASSERT_TRUE(driver_.TickUntil([&] { return collect.IsCompleted(); }, 200));
    EXPECT_EQ(script.CallsOf("Complete_Lobby_Event_V2"), c.sent);
    driver_.Tick(2);
    EXPECT_TRUE(!alive || !alive->IsOpened());
  }
}

TEST_F(PopupBaseTest, AnUnwatchedAdvertLogsItsFailureAndLetsTheButtonBePressedAgain) {
  ServeClaims();
  Master(12, 10);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  eng::LogCapture logs;
  ads_->rewardedResults = {false, true};
  Press(popup);
  driver_.Tick(3);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "播放广告失败"));
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(Claims().empty());
  Press(popup);
  ASSERT_TRUE(Closes(popup));
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 2u);
  EXPECT_EQ(Claims(), std::vector<std::string>{"50,false,0"});
}

TEST_F(PopupBaseTest, AZeroTargetIsAReachedGoal) {
  Master(0, 0);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CompleteEventIndex, 50);
}

// Owners gone while the advert plays: the popup destroyed, or closed. Neither claims.
struct AdvertTeardown {
  const char* name;
  bool destroy;
};

class AdvertTeardownTest : public PopupBaseTest,
                           public ::testing::WithParamInterface<AdvertTeardown> {};

TEST_P(AdvertTeardownTest, APopupGoneWhileItsAdvertPlaysClaimsNothing) {
  ServeClaims();
  Master(10, 10);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  ads_->holdRequests = true;
  Press(popup);
  driver_.Tick(2);
  if (GetParam().destroy) {
    eng::DestroyImmediate(popup->GetSceneObject());
  } else {
    popup->Remove();
  }
  driver_.Tick(2);
  ads_->Release(true);
  driver_.Tick(5);
  driver_.TickUntilWithin([] { return false; }, 0.2);  // a claim sent would have arrived
  if (GetParam().destroy) {
    EXPECT_TRUE(Claims().empty());
    // Only the advertising manager's own request and view; no claim.
    EXPECT_EQ(sink_->names, (std::vector<std::string>{"advertisement", "complete_ad"}));
  }
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Owners, AdvertTeardownTest,
                         ::testing::Values(AdvertTeardown{"Destroyed", true},
                                           AdvertTeardown{"Closed", false}),
                         [](const ::testing::TestParamInfo<AdvertTeardown>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PopupBaseTest, TheSubEventOfEveryRoundWinsElseTheLastOfTheCurrentRound) {
  Master(3, 10);
  Sub(61, 2, S::EVENT_GOAL_TYPE::PLAY);
  Sub(62, 2, S::EVENT_GOAL_TYPE::ENTRY_FEE_CASH);
  Sub(63, 3, S::EVENT_GOAL_TYPE::PLAY);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->GetSubMission(), nullptr);
  EXPECT_EQ(popup->GetSubMission()->eventIndex, 62);
  // The entry-fee sub-event: the ratio description with the entry-fee key.
  EXPECT_FALSE(popup->PlayLeagueDescRoot->ActiveSelf());
  EXPECT_TRUE(popup->EventPointRatioDescRoot->ActiveSelf());
  EXPECT_EQ(popup->EventPointDescText->Text(), "<mission_multi_event_point_desc_entry_fee>");
  popup->Remove();
  driver_.Tick(2);

  Sub(64, 0, S::EVENT_GOAL_TYPE::LEAGUEPLAY);
  popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetSubMission()->eventIndex, 64);
  EXPECT_TRUE(popup->PlayLeagueDescRoot->ActiveSelf());
  EXPECT_FALSE(popup->EventPointRatioDescRoot->ActiveSelf());
}

TEST_F(PopupBaseTest, AnotherGoalTypeGivesAnEmptyKeyAndTheBackKeyNeverClosesThePopup) {
  Master(3, 10);
  Sub(71, 0, S::EVENT_GOAL_TYPE::MULTI_EVENT);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->EventPointDescText->Text(), "<>");
  EXPECT_FALSE(popup->IsBackButton());
}

TEST_F(PopupBaseTest, ThePopupsMusicPlaysWhileItIsOpenAndTheEarlierMusicReturnsAfter) {
  Music("M_LOBBY");
  Music("M_EVENT");
  Master(3, 10);
  Corvel::UIKit::Manager_Sound::Instance().PlaySound("M_LOBBY", 1.0f);
  ASSERT_EQ(PlayingMusic(), "M_LOBBY");
  struct Case {
    const char* name;
    const char* guid;
    const char* whileOpen;
  };
  const Case cases[] = {{"NoMusicOfItsOwn", "g-multi", "M_LOBBY"},
                        {"ItsOwnMusic", "g-music", "M_EVENT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* popup = Open<Shortcut_Popup>(c.guid, 50);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PlayingMusic(), c.whileOpen);
    popup->Remove();
    driver_.Tick(2);
    EXPECT_EQ(PlayingMusic(), "M_LOBBY");
  }
}

TEST_F(PopupBaseTest, RoundsBelowAtAndAboveTheCurrentAreReceivedCurrentAndLocked) {
  EXPECT_EQ(List_UI_Round_Prize::GetState(1, 2), RoundState::Received);
  EXPECT_EQ(List_UI_Round_Prize::GetState(2, 2), RoundState::Current);
  EXPECT_EQ(List_UI_Round_Prize::GetState(3, 2), RoundState::Lock);
}

TEST_F(PopupBaseTest, AnUnknownEventLeavesTheTemplateAsItIsWithAWarning) {
  eng::LogCapture logs;
  Shortcut_Popup* popup = Open<Shortcut_Popup>("g-multi", 999);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Warning, "[Popup_UI_Base_Multi_Event] no event mission 999"));
  EXPECT_EQ(popup->CollectButtonText->Text(), "");
  EXPECT_EQ(popup->CompleteEventIndex, 0);
}

// The charge popup's offer port: the banner opener's event popup is awaited until it closes,
// bought or not; no event popup answers none; a popup destroyed while awaited answers not bought.
TEST_F(PopupBaseTest, TheOfferPortAwaitsTheBannersEventPopupAndAnswersByItsPurchase) {
  struct Case {
    const char* name;
    bool opens;
    bool buys;
    bool destroy;
  };
  const Case cases[] = {{"bought", true, true, false},
                        {"closed without buying", true, false, false},
                        {"destroyed while awaited", true, false, true},
                        {"no event popup", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int32_t> asked;
    Corvel::UI::Popup::EventPopupOfferPort port(
        [&](const std::shared_ptr<Corvel::Data::ILobbyEventBannerInfo>& banner) {
          asked.push_back(banner->Index());
          if (c.opens) UIManager::Instance()->Add<Popup_UI_Base_Event>("g-event");
        });
    auto banner = std::make_shared<Corvel::Data::Info_User_Rakeback>();
    auto waiting = port.OpenAndAwaitPurchase(banner);
    EXPECT_EQ(asked, std::vector<int32_t>{-1});
    driver_.Tick(2);
    auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Base_Event>(eUILayer::BASE);
    if (c.opens) {
      ASSERT_NE(popup, nullptr);
      EXPECT_FALSE(waiting.IsCompleted()) << "waits for the popup to close";
      if (c.buys) {
        auto product = std::make_shared<S::dashboard_product>();
        product->product_id = 12;
        popup->PurchasedProduct = product;
      }
      UIManager::Instance()->Remove(popup, c.destroy);
    }
    ASSERT_TRUE(driver_.TickUntil([&] { return waiting.IsCompleted(); }, 30));
    const auto outcome = waiting.GetResult();
    ASSERT_EQ(outcome.has_value(), c.opens);
    if (!outcome) continue;
    EXPECT_EQ(outcome->purchased, c.buys);
    EXPECT_EQ(outcome->product ? outcome->product->ProductID() : 0, c.buys ? 12 : 0);
  }
}

}  // namespace popup_ui_base_event_test
