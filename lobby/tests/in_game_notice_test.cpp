// The lobby's notice banners: polling every 30 s but never on the shop tab or under a popup,
// one victory banner for several wins with its slide timings and the tour refresh, collect
// handing the results tab to the lobby, the common banner asking the server first and showing
// the alarm text, and push messages matching VIP patterns showing the VIP notice once per
// push; banners destroyed while their sequence waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_alarm_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "events/queue/manager_event.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_templates.h"
#include "lobby/manager_seasonal_ui.h"
#include "lobby/notice_ui_victory.h"
#include "net/protocol/lobby_records.h"
#include "services/plugins_provider.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/windows/base_ui_top_notice.h"

namespace in_game_notice_test {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;
namespace D = Corvel::Data;
using Corvel::UIKit::Manager_Sound;

// The server clock of these tests stands still at this moment. The 30 second gap between polls
// therefore has to come from the frames the driver ticks, not from this clock.
const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return kNow; }
  rt::DateTime GetCurrentTimePST() override { return kNow; }
};

// A popup with no behaviour of its own. It passes itself to Cloneable so that the "g-popup"
// template can be copied like the real popup types.
class Kept : public eng::Cloneable<Kept, Corvel::UIKit::UICorvelPopup> {};

// Makes an alarm that began a minute before the frozen clock, so it is already due when the first
// poll looks. The win alarms leave the text empty, because the victory tests look at the title.
S::Alarm_Ingame Alarm(int64_t id, S::NoticeType type, const std::string& text = "") {
  S::Alarm_Ingame alarm;
  alarm.id = id;
  alarm.alarmType = type;
  alarm.text = text;
  alarm.startTime = kNow - rt::TimeSpan::FromMinutes(1);
  return alarm;
}

class InGameNoticeTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    // Each sound needs both halves: a clip registered under a path and a table row whose Path is
    // that same string. The tests later count the requests made with the row's Code.
    for (const char* code : {"S_LEADERBOARD_BOARDOPEN", "S_VIP_ALARMRANK"}) {
      const std::string path = std::string("Sound/") + code;
      eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
          path, std::make_shared<eng::AudioClip>(code, 2000, 1, 1000));
      auto sound = std::make_shared<D::SoundData>();
      sound->Code = code;
      sound->Path = path;
      sound->Type = D::Sound::Sfx;
      sound->Volume = 1.0f;
      D::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(sound);
    }
    Template("g-victory", "Notice_UI_Victory",
             [] { return L::Templates::NoticeBanner("Victory", S::NoticeType::GAME_WIN); });
    Template("g-common", "UICommonNotice",
             [] { return L::Templates::NoticeBanner("Common", S::NoticeType::NONE); });
    // The VIP banner is put together by hand because the push tests read its _text label. The root
    // rect and the label are assigned here, since no prefab fills them in.
    Template("g-vip", "UIVIPNotice", [] {
      eng::SceneObject* root = eng::SceneObject::Create("VIP");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                       {800, 200});
      auto* notice = root->AddComponent<Corvel::UIKit::Messaging_UI_Top_Notice_Firebase>();
      notice->RootRectTransform =
          eng::SceneObject::Create("Root", root)->AddComponent<eng::LayoutRect>();
      notice->_text = eng::SceneObject::Create("Text", root)->AddComponent<eng::Label>();
      return root;
    });
    Template("g-bottom", "Bottom_Common_Menu", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Bottom");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<L::Bottom_Common_Menu>();
      return root;
    });
    Template("g-popup", "Popup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Kept>();
      return root;
    });
    // The values are the template ids registered above and the keys are the prefab names. An id
    // changed in one place has to change in the other. The VIP entry sits one level deeper, under
    // m_VIP.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"Notice_UI_Victory": "g-victory", "UICommonNotice": "g-common", "m_VIP": {"UIVIPNotice": "g-vip"}})");
    // The shipped top notice settings asset: one VIP pattern.
    Corvel::UIKit::Setting_Top_Notice::Register();
    // After JSON unescaping the pattern is VIP between two word boundaries. "Ace7 is now VIP GOLD"
    // matches it; "VIPER joined" does not, because no boundary lies between the P and the E.
    Settings<Corvel::UIKit::Setting_Top_Notice>(
        R"({"notices": [{"Type": 1, "pattern": "\\bVIP\\b"}]})");
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    // The answer is registered before the server starts and the client connects, so a banner that
    // asks early already finds a reply.
    Answer("ILobbyService/Info_Get_Notice", S::NoticeInfo{});
    Start();
    Connect();
    // The bar starts on the League tab, where banners may show. The shop test switches away from
    // it itself.
    bar_ = UIManager::Instance()->Add<L::Bottom_Common_Menu>("g-bottom", eUILayer::BASE);
    bar_->SelectTab(L::eLobbyTabType::League);
    // The callback only counts, which lets the three-wins test tell one refresh per banner from
    // one per alarm. Each SetUp puts its own callback in place of the last one.
    L::Notice_UI_Victory::SetTourRefresh([this] { ++tourRefreshes_; });
    auto& notices = L::Manager_In_Game_Notice::Instance();
    notices.Init();
    notices.AddVictoryNoticeAction([this](int tab) { tabs_.push_back(tab); });
    // One frame is 0.05 s, so a slide or hold can be placed to within a frame: TickFor(0.8) is 16
    // frames.
    driver_.SetStep(0.05);
    driver_.Tick();
  }
  // The UI is cleared first, while everything the base fixture set up still stands for the banners
  // being destroyed.
  void TearDown() override {
    UIManager::Instance()->Clear(true);
    PopupServerTest::TearDown();
  }

  // Takes the list by value because Apply wants a pointer to a list it may change. The caller's
  // own vector stays as it was.
  static void Add(std::vector<S::Alarm_Ingame> alarms) {
    D::Manager_Client_Info::Instance().Container_Alarm_Info()->Apply(&alarms);
  }
  // Asks the manager afresh on each call instead of keeping the pointer, as the manager answers
  // null once the banner has been destroyed.
  static L::Notice_UI_Victory* Victory() {
    return L::Manager_In_Game_Notice::Instance().VictoryNotice();
  }
  static L::Notice_UI_Victory* Common() {
    return L::Manager_In_Game_Notice::Instance().CommonNotice();
  }
  // The banner moves by its root rect. Its shown place is y = -230 and its hidden place lies
  // higher, so a value above -230 means that it is on its way out.
  static float Y(L::Notice_UI_Victory* banner) {
    return banner->RootRectTransform->AnchoredPosition().y;
  }
  // Counts exact "play <code>" requests since the test began. The counts add up, so a later
  // expectation is a total and not the number of new plays.
  static int Plays(const std::string& code) {
    int plays = 0;
    for (const std::string& request : Manager_Sound::Instance().Requests())
      plays += request == "play " + code ? 1 : 0;
    return plays;
  }

  L::Bottom_Common_Menu* bar_ = nullptr;
  int tourRefreshes_ = 0;
  // The tab numbers that collecting on the victory banner handed over, in order. It stays empty
  // when the common banner is closed.
  std::vector<int> tabs_;
};

// The first poll finds the shop tab and shows nothing. Going back to League does not poll by
// itself: at about 29.1 s the banner is still hidden, and at 30.3 s the next poll has shown it.
TEST_F(InGameNoticeTest, OnTheShopTabNothingShowsAndTheNextPollComesThirtySecondsLater) {
  bar_->SelectTab(L::eLobbyTabType::Shop);
  Add({Alarm(1, S::NoticeType::GAME_WIN)});
  L::Manager_In_Game_Notice::Instance().StartPooling();
  driver_.Tick(2);
  EXPECT_FALSE(Victory()->IsShowing());
  bar_->SelectTab(L::eLobbyTabType::League);
  driver_.TickFor(29.0);
  EXPECT_FALSE(Victory()->IsShowing());
  driver_.TickFor(1.2);
  EXPECT_TRUE(Victory()->IsShowing());
}

TEST_F(InGameNoticeTest, ThreeWinsGiveOneBannerThatSlidesInHoldsAndSlidesOut) {
  Add({Alarm(1, S::NoticeType::GAME_WIN), Alarm(2, S::NoticeType::GAME_WIN),
       Alarm(3, S::NoticeType::GAME_WIN)});
  L::Manager_In_Game_Notice::Instance().StartPooling();
  // Read before the first frame, while the banner still rests at its hidden place, to compare with
  // where it ends.
  const float hidden = Y(Victory());
  driver_.Tick();
  ASSERT_TRUE(Victory()->IsShowing());
  ASSERT_NE(Victory()->TitleText.Get(), nullptr);
  EXPECT_EQ(Victory()->TitleText->Text(), "Victory!");
  EXPECT_EQ(Plays("S_LEADERBOARD_BOARDOPEN"), 1);
  EXPECT_EQ(tourRefreshes_, 1);
  driver_.TickFor(0.8);
  EXPECT_FLOAT_EQ(Y(Victory()), -230.0f);
  driver_.TickFor(4.6);
  EXPECT_FLOAT_EQ(Y(Victory()), -230.0f) << "held 5 s";
  driver_.TickFor(0.4);
  EXPECT_GT(Y(Victory()), -230.0f) << "sliding back";
  driver_.TickFor(0.8);
  EXPECT_FLOAT_EQ(Y(Victory()), hidden);
  driver_.Tick();
  EXPECT_FALSE(Victory()->IsShowing());
  EXPECT_TRUE(Victory()->CanUpdate());
  EXPECT_EQ(D::Manager_Client_Info::Instance().Container_Alarm_Info()->GetAvailableAlarm(
                S::NoticeType::GAME_WIN),
            nullptr)
      << "the other two were marked used";
  // This wait reaches past the next 30 second poll. The play count staying at 1 shows that wins 2
  // and 3 were used up by the first banner.
  driver_.TickFor(31.0);
  EXPECT_EQ(Plays("S_LEADERBOARD_BOARDOPEN"), 1);
}

// The banner appears within a few seconds of the start, well before a second poll at 30 s. So the
// win found by the first poll waits for the popup to close and is not looked up again.
TEST_F(InGameNoticeTest, AnOpenPopupHoldsTheBannerUntilTheFrameAfterItCloses) {
  Add({Alarm(1, S::NoticeType::GAME_WIN)});
  Kept* popup = UIManager::Instance()->Add<Kept>("g-popup");
  ASSERT_NE(popup, nullptr);
  L::Manager_In_Game_Notice::Instance().StartPooling();
  driver_.TickFor(3.0);
  EXPECT_FALSE(Victory()->IsShowing());
  UIManager::Instance()->Remove(popup, true);
  // Closing may take several frames, hence the wait with a limit of 100. The single tick after it
  // is the frame in which the waiting banner notices.
  driver_.TickUntil([] { return !UIManager::Instance()->IsOpenedPopup(); }, 100);
  driver_.Tick();
  EXPECT_TRUE(Victory()->IsShowing());
}

TEST_F(InGameNoticeTest, CollectHandsTheResultsTabToTheLobbyAndSlidesTheBannerAway) {
  Add({Alarm(1, S::NoticeType::GAME_WIN)});
  L::Manager_In_Game_Notice::Instance().StartPooling();
  driver_.TickFor(1.0);
  ASSERT_TRUE(Victory()->IsShowing());
  // The showing flag and the button go off within the click itself, while the slide still needs
  // frames. With the button off, a second tap during the slide cannot hand over the tab again.
  Victory()->CollectButton->OnClick().Invoke();
  EXPECT_EQ(tabs_, (std::vector<int>{static_cast<int>(L::eLobbyTabType::Result)}));
  EXPECT_FALSE(Victory()->IsShowing());
  EXPECT_FALSE(Victory()->CollectButton->Interactable());
  driver_.TickFor(1.0);
  EXPECT_FLOAT_EQ(Y(Victory()), Victory()->_initPosition.y) << "back at the hidden place";
}

TEST_F(InGameNoticeTest, TheCommonBannerAsksTheServerThenShowsTheAlarmText) {
  Add({Alarm(5, S::NoticeType::NONE, "Maintenance at 09:00")});
  L::Manager_In_Game_Notice::Instance().StartPooling();
  // Waits for the text as well as the banner, since the server's answer arrives some frames after
  // the question. An alarm of type NONE goes to the common banner.
  ASSERT_TRUE(
      TickUntil([&] { return Common()->IsShowing() && !Common()->CommonText->Text().empty(); }));
  EXPECT_EQ(Requests("ILobbyService/Info_Get_Notice").size(), 1u);
  EXPECT_EQ(Common()->CommonText->Text(), "Maintenance at 09:00");
  ASSERT_NE(Common()->TitleText.Get(), nullptr);
  EXPECT_EQ(Common()->TitleText->Text(), "Notice");
  Common()->CollectButton->OnClick().Invoke();
  EXPECT_TRUE(tabs_.empty()) << "the common banner only closes";
  EXPECT_FALSE(Common()->IsShowing());
}

TEST_F(InGameNoticeTest, APushBodyMatchingTwoVipPatternsShowsTheVipNoticeOnce) {
  auto settings = std::make_shared<Corvel::UIKit::Setting_Top_Notice>();
  // Against "Ace7 reached Gold" the first and third patterns both match as VIP, and "Gold" matches
  // with type NONE. One push must still give one notice and one sound.
  settings->notices = {{Corvel::UIKit::eNoticeType::VIP, "reached"},
                       {Corvel::UIKit::eNoticeType::NONE, "Gold"},
                       {Corvel::UIKit::eNoticeType::VIP, "G.ld"}};
  L::Manager_In_Game_Notice::Instance().SetTopNoticeSettings(settings);
  auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
  // Events have to be allowed and their handling started before the push comes in. The frames
  // ticked afterwards give the notice time to show.
  events->SetCanRaiseEvent(true);
  events->StartHandleEvent();
  auto push = Corvel::Plugins::PluginsProvider::Instance()->GetPushMessageService();
  eng::LogCapture logs;
  push->ReceiveMessage({"send_event", "server",
                        eng::sdk::NotificationSdk::Notification{"VIP", "Ace7 reached Gold"}});
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "### MessageReceivedEventArgs Message Success"));
  // The push's words are the player's: the log shows their lengths only.
  EXPECT_TRUE(logs.Contains(
      eng::LogLevel::Info,
      "### MessageReceivedEventArgs Message Notification Title : title of 3 characters"));
  EXPECT_TRUE(logs.Contains(
      eng::LogLevel::Info,
      "### MessageReceivedEventArgs Message Notification Body : body of 17 characters"));
  // Goes through every captured entry, so a player name in any line fails the test, not just one
  // in the two lines checked above.
  for (const auto& entry : logs.Entries())
    EXPECT_EQ(entry.message.find("Ace7"), std::string::npos) << entry.message;
  driver_.Tick(3);
  EXPECT_EQ(Plays("S_VIP_ALARMRANK"), 1);
  auto* vip = dynamic_cast<Corvel::UIKit::Messaging_UI_Top_Notice_Firebase*>(
      L::Manager_In_Game_Notice::Instance().VIPNotice());
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(vip->_text->Text(), "Ace7 reached Gold");
  // Without a notification part: only the log lines.
  push->ReceiveMessage({"data", "server", std::nullopt});
  driver_.Tick(3);
  EXPECT_EQ(Plays("S_VIP_ALARMRANK"), 1);
  // Init again: still heard once.
  L::Manager_In_Game_Notice::Instance().Init();
  // The total goes from 1 to 2. A second subscription left by the repeated Init would have made it
  // 3.
  push->ReceiveMessage(
      {"data", "server", eng::sdk::NotificationSdk::Notification{"VIP", "reached"}});
  driver_.Tick(3);
  EXPECT_EQ(Plays("S_VIP_ALARMRANK"), 2);
}

// Nothing given at start-up: the patterns come from the settings asset.
TEST_F(InGameNoticeTest, WithoutGivenSettingsThePatternsComeFromTheSettingsAsset) {
  // Null makes the manager fall back to the asset registered in SetUp. The title "Tier" has no
  // match for its pattern, so the notice can come only from the body.
  L::Manager_In_Game_Notice::Instance().SetTopNoticeSettings(nullptr);
  auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
  events->SetCanRaiseEvent(true);
  events->StartHandleEvent();
  auto push = Corvel::Plugins::PluginsProvider::Instance()->GetPushMessageService();
  push->ReceiveMessage({"send_event", "server",
                        eng::sdk::NotificationSdk::Notification{"Tier", "Ace7 is now VIP GOLD"}});
  driver_.Tick(3);
  EXPECT_EQ(Plays("S_VIP_ALARMRANK"), 1);
  auto* vip = dynamic_cast<Corvel::UIKit::Messaging_UI_Top_Notice_Firebase*>(
      L::Manager_In_Game_Notice::Instance().VIPNotice());
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(vip->_text->Text(), "Ace7 is now VIP GOLD");
  // Not a whole word: no notice.
  push->ReceiveMessage(
      {"send_event", "server", eng::sdk::NotificationSdk::Notification{"Tier", "VIPER joined"}});
  driver_.Tick(3);
  EXPECT_EQ(Plays("S_VIP_ALARMRANK"), 1);
}

TEST_F(InGameNoticeTest, ABannerDestroyedWhileItsSequenceWaitsTouchesNothingAfter) {
  Add({Alarm(1, S::NoticeType::GAME_WIN)});
  L::Manager_In_Game_Notice::Instance().StartPooling();
  driver_.TickFor(2.0);
  ASSERT_TRUE(Victory()->IsShowing());
  // A watching pointer that turns false when the banner is destroyed, so it can be asked
  // afterwards where a plain pointer could not.
  eng::ObjPtr<L::Notice_UI_Victory> banner(Victory());
  UIManager::Instance()->Remove(banner.Get(), true);
  // Two seconds in, the banner was in its hold. Eight more cover the rest of the hold and the
  // slide back, so each later step of the sequence comes due with the banner gone.
  driver_.TickFor(8.0);
  EXPECT_FALSE(banner);
  EXPECT_EQ(L::Manager_In_Game_Notice::Instance().VictoryNotice(), nullptr);
  std::vector<S::Alarm_Ingame> more{Alarm(9, S::NoticeType::GAME_WIN)};
  Add(more);
  driver_.Tick(2);
}

}  // namespace in_game_notice_test
