// The VIP lounge against the loopback game server: what its entry starts (music, tutorials,
// the open tooltip, the elements), the red dots it keeps, the instant flag of a change during
// the exchange's opening, the attendance and collection calls with their answers, and its exit.
#include <gtest/gtest.h>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_vip.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "events/queue/manager_event.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/tests/tutorial_window_bundle.h"
#include "games/session/tutorial/tutorial_port_fill.h"
#include "lobby/lobby_event_popup_ports.h"
#include "quests/reddot/helper_red_dot.h"
#include "shop/vip/lounge/button_uivip_content.h"
#include "shop/vip/lounge/rank_uivip_main.h"
#include "shop/vip/lounge/tests/vip_lounge_fixture.h"
#include "shop/vip/lounge/ui_vip_main.h"
#include "shop/vip/lounge/vip_benefit_views.h"
#include "testing/event_queue_snapshot.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tutorial_port.h"

namespace {

using namespace vip_lounge_fixture;
namespace VipUi = Corvel::UI::VIP;
namespace VipPopup = Corvel::UI::Popup::VIP;
namespace D = Corvel::Data;
using Corvel::RedDot::Helper_Red_Dot;
using RD = S::RedDotType;

// Hears the VIP records after the lounge and notes whether the lounge counted them instant.
struct InstantProbe final : D::IObserverGeneric<rt::Ref<S::VipInfo>> {
  // Checked before each use, so a record that arrives when the pointer is empty leaves no entry.
  eng::ObjPtr<VipUi::UIVIPMain> lounge;
  // One entry for each record heard while the lounge is there, in order of arrival, so a test can
  // compare the whole sequence.
  std::vector<bool> heard;
  void OnChanged(const rt::Ref<S::VipInfo>&) override {
    if (lounge) heard.push_back(lounge->IsRefresh());
  }
};

// Gives each test a connected client holding a Gold VIP record, and small templates with just the
// parts the lounge tests look at. A test sets its red dots and server answers first and then calls
// Open, because the lounge reads the dots while it is being entered.
class VipLoungeScreenTest : public VipLoungeTest {
 protected:
  // The order matters: templates, path settings, sounds and constants are registered before the
  // start, the tutorial port is filled after it, and the VIP record is applied last, once the
  // client is connected.
  void SetUp() override {
    VipLoungeTest::SetUp();
    TooltipTemplate();
    Template("g-lounge", "UIVIPMain", [] {
      eng::SceneObject* root = NewObject("Lounge");
      auto* lounge = root->AddComponent<VipUi::UIVIPMain>();
      auto* rank = NewObject("Rank", root)->AddComponent<VipUi::Rank_UIVIP_Main>();
      // The rank tab gets only its warning object. Its other references stay empty, which the tab
      // allows, since its setters skip a widget that is missing.
      rank->_warning = NewObject("Warning", rank->GetSceneObject());
      lounge->Rank = rank;
      auto* button =
          NewObject("Exchange", root)->AddComponent<VipUi::Component::Button_UIVIP_Content>();
      button->Type = VIPBenefitType::ExchangeCount;
      // The empty first entry is deliberate: the entry test expects two elements, the rank tab and
      // this one button, so the lounge has to pass over the gap.
      lounge->_VipContentButtons = {eng::ObjPtr<VipUi::Component::Button_UIVIP_Content>(), button};
      eng::SceneObject* tip = NewObject("OpenTooltip", root);
      auto* tooltip = tip->AddComponent<Corvel::UI::Popup_UI_Tool_Tip>();
      tooltip->Desc = NewLabel("Desc", tip);
      lounge->OpenTooltip = tooltip;
      lounge->EmailInputTextLink =
          NewLabel("Links", root)
              ->GetSceneObject()
              ->AddComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>();
      return root;
    });
    Template("g-maintenance", "Maintenance_UIVIP_Point", [] {
      eng::SceneObject* root = NewObject("Maintenance");
      root->AddComponent<VipPopup::Maintenance_UIVIP_Point>();
      return root;
    });
    // A bare popup of the base class is enough here, and the exchange test finds it by that base
    // type.
    Template("g-exchange", "Popup_UIVIP_Exchange", [] {
      eng::SceneObject* root = NewObject("Exchange");
      root->AddComponent<Corvel::UIKit::UICorvelPopup>();
      return root;
    });
    // These values are the template ids registered above. An id that differs from its template
    // would leave the lounge without a popup to open.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_VIP": {"UIVIPMainLounge": "g-lounge", "Maintenance_UIVIP_PointPopup": "g-maintenance",
                      "Popup_UIVIP_Exchange": "g-exchange"}})");
    for (const char* code : {"M_LOBBY", "M_VIP_MAIN"}) Music(code);
    // The tests expect exactly these indices, 71 for the tier-down warning and 70 for the VIP
    // tutorial, in the log and as the running tutorial.
    Constant("TutorialIndex_VipWarning", "71");
    Constant("TutorialIndex_Vip", "70");
    // The lounge's VIP offer opens the special-product popup of the offer's picture.
    map_.AddModify(
        "g-vip-offer",
        ::AssetDataMP{
            "Assets/Bundles/Common/Prefab_Bundle/Event_Bundle/UI_Special_Product_Popup_VipGold", "",
            "", false});
    // The tutorial window's bundle: a tutorial of the table runs; indices outside it fail to start.
    tutorial_fixture::WriteTutorialWindowBundle(
        CacheFolder(), {}, [this](const std::string& name, const tutorial_fixture::Bytes& bytes) {
          return BundlePipelineTest::Record(name, bytes);
        });
    StartWithSettings(R"({"Localize_Benefits": [], "Meta_Benefits": []})");
    // The lounge reaches the scripted tutorials through the kit's port, filled as at start-up.
    Corvel::Data::InstallTutorialPort();
    Connect();
    UIManager::Instance();
    Corvel::Outgame::Event::Manager_Event::Instance()->SetCanRaiseEvent(true);
    auto benefits = Benefits(2);
    gold_ = Vip(S::VIP_TIER::GOLD, {S::VIP_TIER::GOLD, S::VIP_TIER::PLATINUM}, benefits);
    // The points a test starts from: a call that must change nothing is checked by finding 100
    // still held.
    gold_->VipPoint = 100;
    gold_->NextTierVipPoint = 400;
    gold_->exchangeEnableCount = 1;
    ApplyVip(gold_);
  }

  static void Music(const std::string& code) {
    eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
        "Sound/" + code, std::make_shared<eng::AudioClip>(code, 10000, 1, 1000));
    auto data = std::make_shared<D::SoundData>();
    data->Code = code;
    data->Path = "Sound/" + code;
    data->Type = D::Sound::Bgm;
    data->Volume = 1.0f;
    data->IsLoop = true;
    D::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(data);
  }
  static void Constant(const std::string& key, const std::string& value) {
    auto record = std::make_shared<D::Data_Constant>();
    record->Key = key;
    record->Value = rt::NStr(value);
    D::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
  }
  static std::string Music() { return Corvel::UIKit::Manager_Sound::Instance().CurrentBgmCode(); }
  // The lounge's entry has run by the time this returns, so tests check music, dots and tutorials
  // right after it without a tick. The UI manager holds the lounge; the pointer is good only until
  // it is removed or destroyed.
  static VipUi::UIVIPMain* Open() {
    return UIManager::Instance()->Add<VipUi::UIVIPMain>("g-lounge", eUILayer::BASE, nullptr);
  }
  // A VIP answer: the held record with other points and the code.
  rt::Ref<S::VipInfo> Reply(int32_t vipPoint, S::ErrorCode code = S::ErrorCode::SUCCESS) const {
    // Works on a new record, so the points and the code set below do not reach gold_, which the
    // tests compare against.
    auto answer = rt::New<S::VipInfo>(*gold_);
    answer->dicBenefits.reset();
    answer->VipPoint = vipPoint;
    answer->errorCode = code;
    return answer;
  }
  // Reads what the client holds now, which shows whether an answer was applied and not merely
  // received.
  static int32_t HeldPoints() {
    return D::Manager_Client_Info::Instance().Info_User_Vip().Get()->VipPoint;
  }
  // A tutorial table whose tutorials each wait one second.
  void WaitingTutorials(const std::vector<int>& indices) {
    // The string starts as a lone bracket, so a size above 1 means a row is already there and a
    // comma is due. For 70 and 71 this gives two rows with one comma between them; the closing
    // bracket is added at the load.
    std::string json = "[";
    for (int index : indices) {
      if (json.size() > 1) json += ",";
      json += R"({"Index":)" + std::to_string(index) +
              R"(,"Command":"WaitForSeconds","CommandValue":"1"})";
    }
    tutorial_fixture::LoadTutorialTable(PackageFolder(), json + "]");
  }
  // Collects the tutorials the lounge asked for, in order, from the manager's complaints about
  // indices its table lacks. A failed start is thus the evidence that a start was requested. The
  // prefix must match from the message's first character, and stoi stops at the closing bracket,
  // so a message ending in "(70)" gives 70.
  static std::vector<int> TutorialStarts(const eng::LogCapture& log) {
    static const std::string prefix = "start tutorial failed, not exist data tutorial index (";
    std::vector<int> indices;
    for (const auto& entry : log.Entries()) {
      if (entry.message.rfind(prefix, 0) == 0)
        indices.push_back(std::stoi(entry.message.substr(prefix.size())));
    }
    return indices;
  }

  // The record applied at the end of SetUp. The entry test expects the rank tab to hold this very
  // record.
  rt::Ref<S::VipInfo> gold_;
};

TEST_F(VipLoungeScreenTest, EntryPlaysTheLoungesMusicAndLeavingPlaysTheEarlierMusicAgain) {
  // The lobby track has to be playing before the lounge opens, since the lounge notes the current
  // track on entry and returns to it on exit.
  Corvel::UIKit::Manager_Sound::Instance().PlaySound("M_LOBBY", 1.0f);
  SetRedDots({{RD::VIP_ATTENDANCE_CHANGE, 1},
              {RD::VIP_EXCLUSIVE_AVATAR, 2},
              {RD::VIP_AMBASSADOR, 1},
              {RD::VIP_OFFER_COUNT, 1}});
  VipUi::UIVIPMain* lounge = Open();
  ASSERT_NE(lounge, nullptr);
  EXPECT_EQ(Music(), "M_VIP_MAIN");
  EXPECT_EQ(lounge->PreBGMCode(), "M_LOBBY");
  ASSERT_EQ(lounge->Elements().size(), 2u)
      << "the rank tab and the one button; the empty entry is skipped";
  EXPECT_EQ(lounge->Rank->CurrentInfo(), gold_);
  EXPECT_FALSE(lounge->OpenTooltip->GetSceneObject()->ActiveSelf()) << "no VIP_UNLOCK dot";
  lounge->Remove();
  // The exit's effects are checked two ticks after Remove, not straight after it.
  driver_.Tick(2);
  EXPECT_EQ(Music(), "M_LOBBY");
  for (RD type : {RD::VIP_ATTENDANCE_CHANGE, RD::VIP_EXCLUSIVE_AVATAR, RD::VIP_AMBASSADOR}) {
    EXPECT_FALSE(Helper_Red_Dot::IsEnabledRedDot(type)) << static_cast<int>(type);
  }
  EXPECT_TRUE(Helper_Red_Dot::IsEnabledRedDot(RD::VIP_OFFER_COUNT))
      << "not one of the lounge's exit dots";
}

TEST_F(VipLoungeScreenTest, TheUnlockDotStartsTheTutorialAndShowsTheOpenTooltipOnce) {
  SetRedDots({{RD::VIP_UNLOCK, 1}});
  // The capture has to exist before Open, because the tutorial starts are logged during the entry.
  eng::LogCapture log;
  VipUi::UIVIPMain* lounge = Open();
  ASSERT_NE(lounge, nullptr);
  // The whole list is compared, so a start of the warning tutorial without its dot would fail
  // here.
  EXPECT_EQ(TutorialStarts(log), (std::vector<int>{70}));
  EXPECT_TRUE(lounge->OpenTooltip->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Helper_Red_Dot::IsEnabledRedDot(RD::VIP_UNLOCK));
  EXPECT_EQ(UIManager::Instance()->GetUIBase<VipPopup::Maintenance_UIVIP_Point>(eUILayer::BASE),
            nullptr);
}

TEST_F(VipLoungeScreenTest, TheWarningDotRunsTheWarningTutorialFirstThenOpensThePointMaintenance) {
  SetRedDots({{RD::VIP_WARNING_TIER_DOWN, 1}, {RD::VIP_UNLOCK, 1}});
  eng::LogCapture log;
  ASSERT_NE(Open(), nullptr);
  const std::vector<int> starts = TutorialStarts(log);
  ASSERT_FALSE(starts.empty());
  // Only the first start is pinned, as the order is the point: the warning goes before the unlock.
  // Index 71 is not in the table, so its start fails at once and the maintenance popup is already
  // there when Open returns.
  EXPECT_EQ(starts.front(), 71);
  EXPECT_NE(UIManager::Instance()->GetUIBase<VipPopup::Maintenance_UIVIP_Point>(eUILayer::BASE),
            nullptr);
  EXPECT_FALSE(Helper_Red_Dot::IsEnabledRedDot(RD::VIP_WARNING_TIER_DOWN));
  EXPECT_FALSE(Helper_Red_Dot::IsEnabledRedDot(RD::VIP_UNLOCK));
}

TEST_F(VipLoungeScreenTest, WithoutTheTutorialsTheWarningStillEndsInThePointMaintenance) {
  // Takes away the port that SetUp filled. SetUp fills it again for the next test of this fixture.
  Corvel::UIKit::TutorialPort::Set(nullptr);
  SetRedDots({{RD::VIP_WARNING_TIER_DOWN, 1}, {RD::VIP_UNLOCK, 1}});
  eng::LogCapture log;
  ASSERT_NE(Open(), nullptr);
  // The list is built from the tutorial manager's messages, so an empty one shows that no request
  // got that far. The two errors checked next carry a different text, one for each tutorial that
  // could not be asked for.
  EXPECT_TRUE(TutorialStarts(log).empty()) << "no tutorial ran";
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "tutorial 71 does not start"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "tutorial 70 does not start"));
  EXPECT_NE(UIManager::Instance()->GetUIBase<VipPopup::Maintenance_UIVIP_Point>(eUILayer::BASE),
            nullptr);
  EXPECT_FALSE(Helper_Red_Dot::IsEnabledRedDot(RD::VIP_WARNING_TIER_DOWN));
  EXPECT_FALSE(Helper_Red_Dot::IsEnabledRedDot(RD::VIP_UNLOCK));
}

TEST_F(VipLoungeScreenTest,
       ARunningWarningTutorialDropsTheVipTutorialAndHoldsThePointMaintenanceUntilItEnds) {
  // Both indices must be in the table. With 71 alone, tutorial 70 would be refused for having no
  // data, and the test would not show that a running tutorial is what turns it away.
  WaitingTutorials({70, 71});
  SetRedDots({{RD::VIP_WARNING_TIER_DOWN, 1}, {RD::VIP_UNLOCK, 1}});
  eng::LogCapture log;
  ASSERT_NE(Open(), nullptr);
  D::Manager_Tutorial* tutorial = D::Manager_Tutorial::Instance();
  ASSERT_TRUE(tutorial->IsProgressing());
  EXPECT_EQ(tutorial->CurrentTutorialIndex(), 71);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "start tutorial failed, tutorial is progressing (70)"));
  EXPECT_FALSE(Helper_Red_Dot::IsEnabledRedDot(RD::VIP_UNLOCK))
      << "the dropped tutorial's end clears its dot";
  // The warning tutorial still runs: no maintenance popup yet, its dot kept.
  driver_.Tick(5);
  // Five ticks are meant to fall inside the tutorial's one-second wait, so the popup's absence is
  // checked while the wait is really on.
  EXPECT_TRUE(tutorial->IsProgressing());
  EXPECT_EQ(UIManager::Instance()->GetUIBase<VipPopup::Maintenance_UIVIP_Point>(eUILayer::BASE),
            nullptr);
  EXPECT_TRUE(Helper_Red_Dot::IsEnabledRedDot(RD::VIP_WARNING_TIER_DOWN));
  // The limit of 300 ticks makes a tutorial that does not end fail the test instead of hanging it.
  ASSERT_TRUE(TickUntil([&] { return !tutorial->IsProgressing(); }, 300));
  EXPECT_NE(UIManager::Instance()->GetUIBase<VipPopup::Maintenance_UIVIP_Point>(eUILayer::BASE),
            nullptr);
  EXPECT_FALSE(Helper_Red_Dot::IsEnabledRedDot(RD::VIP_WARNING_TIER_DOWN));
}

TEST_F(VipLoungeScreenTest,
       TheVipOfferButtonOpensTheOffersSpecialProductPopupAndWithoutAnOfferNothing) {
  namespace LE = Corvel::Outgame::LobbyEvent;
  // Each opening is written as the popup's id and the event index, so the offer case reads
  // "g-vip-offer 42". A popup of another class would get "other " in front and fail the
  // comparison.
  std::vector<std::string> opened;
  // The opener refers to the local list above, so it must be taken out at the end of the test,
  // before that list goes out of scope.
  LE::LobbyEventPopupPorts::SetPopupOpener(
      [&](LE::LobbyEventPopupClass popupClass, const std::string& guid, const UIParams& param) {
        opened.push_back(
            std::string(popupClass == LE::LobbyEventPopupClass::BaseEvent ? "" : "other ") + guid +
            " " + std::to_string(param.Get("EventIndex").Get<int32_t>()));
      });
  struct Case {
    const char* name;
    bool offer;
    std::vector<std::string> opened;
  };
  const Case cases[] = {{"AnOffer", true, {"g-vip-offer 42"}}, {"NoOffer", false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    auto info = rt::New<S::VipInfo>(*gold_);
    // The benefit is switched on in both cases, so the presence of an offer is the one thing that
    // differs between them.
    info->dicBenefits->Get(S::VIP_TIER::GOLD)->specialOffer = 1;
    if (c.offer) {
      info->VipOffer = rt::New<S::dashboard_product>();
      info->VipOffer->product_id = 42;
      // This name is the ending of the asset that SetUp maps to g-vip-offer. That link is how the
      // expected id comes from the offer's picture.
      info->VipOffer->image_name = "VipGold";
      info->VipOffer->purchase_limit_count = 1;
    }
    ApplyVip(info);
    VipUi::UIVIPMain* lounge = Open();
    ASSERT_NE(lounge, nullptr);
    // The layout binds the offer content button's click to the lounge's OnVIPOffer.
    eng::SceneObject* object = NewObject("Offer", lounge->GetSceneObject());
    object->AddComponent<eng::Button>();
    auto* button = object->AddComponent<VipUi::Component::Button_UIVIP_Content>();
    button->Type = VIPBenefitType::SpecialOffer;
    button->OnClickEnabled().AddListener([lounge] { lounge->OnVIPOffer(); });
    // The button is added after the lounge was entered, so it is not among the lounge's elements
    // and has to be entered by hand with the held record and the lounge as its listener.
    button->OnEnter(D::Manager_Client_Info::Instance().Info_User_Vip().Get(), lounge);
    button->Click();
    EXPECT_EQ(opened, c.opened);
    lounge->Remove();
    driver_.Tick(2);
  }
  LE::LobbyEventPopupPorts::SetPopupOpener(nullptr);
}

TEST_F(VipLoungeScreenTest, AChangeDuringTheExchangesOpeningIsInstantAndAnotherIsNot) {
  auto exchange = rt::New<S::Info_Exchange>();
  exchange->enableExchangeCount = 0;
  // A value to wait for: once the held record shows a discount of 20, the exchange's answer has
  // been written into it.
  exchange->exchangeDiscount = 20;
  exchange->remainInitSec = 300;
  Answer("ILobbyService/GetInfo_Exchange", exchange);
  VipUi::UIVIPMain* lounge = Open();
  ASSERT_NE(lounge, nullptr);
  auto probe = std::make_shared<InstantProbe>();
  probe->lounge = lounge;
  // Added after Open, so the records applied earlier, among them the one from SetUp, are not part
  // of what it notes as changes.
  D::Manager_Client_Info::Instance().Info_User_Vip().AddObserver(probe);
  ApplyVip(Reply(150));
  lounge->OnExchangePopup();
  ASSERT_TRUE(TickUntil([] {
    return UIManager::Instance()->GetUIBase<Corvel::UIKit::UICorvelPopup>(eUILayer::BASE) !=
               nullptr &&
           D::Manager_Client_Info::Instance().Info_User_Vip().Get()->exchangeDiscountPer == 20;
  }));
  // The first entry is the plain change to 150 points, made before the exchange was asked for. The
  // second is the record rewritten by the exchange's answer while the opening was still under way.
  EXPECT_EQ(probe->heard, (std::vector<bool>{false, true}));
  EXPECT_FALSE(lounge->IsRefresh()) << "the window ends with the opening";
  EXPECT_EQ(Requests("ILobbyService/GetInfo_Exchange").size(), 1u);
}

TEST_F(VipLoungeScreenTest, AChangeWritesTheOfferAttendanceAndExchangeDotsFromTheServersCounts) {
  VipUi::UIVIPMain* lounge = Open();
  ASSERT_NE(lounge, nullptr);
  Helper_Red_Dot* dots = Helper_Red_Dot::Instance();
  // A local count of 5 for a dot that the list set next does not contain. After the change it must
  // be 0, while the offer and exchange dots follow their listed 2 and 1.
  dots->SetCount(Helper_Red_Dot::ToPath(RD::VIP_ATTENDANCE_CHANGE), 5, false);
  SetRedDots({{RD::VIP_OFFER_COUNT, 2}, {RD::VIP_EXCHANGE, 1}});
  ApplyVip(Reply(120));
  EXPECT_EQ(dots->GetCount(Helper_Red_Dot::ToPath(RD::VIP_OFFER_COUNT)), 2);
  EXPECT_EQ(dots->GetCount(Helper_Red_Dot::ToPath(RD::VIP_ATTENDANCE_CHANGE)), 0);
  EXPECT_EQ(dots->GetCount(Helper_Red_Dot::ToPath(RD::VIP_EXCHANGE)), 1);
}

TEST_F(VipLoungeScreenTest, AttendanceAsksTheServerOnlyWhenTheBookMustBeRenewed) {
  VipUi::UIVIPMain* lounge = Open();
  ASSERT_NE(lounge, nullptr);
  // With the flag down the held book is still good: no request goes out, yet the attendance event
  // is queued all the same.
  D::Manager_Client_Info::Instance().Info_User_Attendance().Reset = false;
  lounge->OnVipAttendance();
  driver_.Tick(2);
  EXPECT_TRUE(Requests("ILobbyService/GetAttendanceInfo").empty());
  EXPECT_EQ(testing_support::QueuedEvents(), (std::vector<std::string>{"Reward_Attendance"}));

  auto book = rt::New<S::Attendance_Basic>();
  book->bookLevel = 2;
  Answer("ILobbyService/GetAttendanceInfo", book);
  D::Manager_Client_Info::Instance().Info_User_Attendance().Reset = true;
  lounge->OnVipAttendance();
  // The first half's event is still in the queue, so the second call is done when there are two.
  ASSERT_TRUE(TickUntil([] { return testing_support::QueuedEvents().size() == 2; }));
  EXPECT_EQ(Requests("ILobbyService/GetAttendanceInfo").size(), 1u);
  EXPECT_EQ(D::Manager_Client_Info::Instance().Info_User_Attendance().Get()->bookLevel, 2);
  // The flag is cleared along with the renewal, so the next tap would again use the held book.
  EXPECT_FALSE(D::Manager_Client_Info::Instance().Info_User_Attendance().Reset);
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown()) << "the indicator comes down";
}

TEST_F(VipLoungeScreenTest, ACollectionSendsItsOwnCallOnceAndAppliesOnlyASuccess) {
  Answer("ILobbyService/VipCollectPayedEntryFee", Reply(170));
  // The refused answer carries 999 points, a number found nowhere else, so applying it by mistake
  // would show.
  Answer("ILobbyService/VipCollectAttendancePoint", Reply(999, S::ErrorCode::VIP_COLLECT_DISABLE));
  Answer("ILobbyService/VipInfo", Reply(100));
  VipUi::UIVIPMain* lounge = Open();
  ASSERT_NE(lounge, nullptr);
  // The number 5 stands for a mission type without a collection call of its own; after three ticks
  // neither call may have been sent.
  lounge->OnCollect(static_cast<D::VIPMissionType>(5), nullptr);
  driver_.Tick(3);
  EXPECT_TRUE(Requests("ILobbyService/VipCollectPayedEntryFee").empty());
  EXPECT_TRUE(Requests("ILobbyService/VipCollectAttendancePoint").empty());

  lounge->OnCollect(D::VIPMissionType::EntryFee, nullptr);
  ASSERT_TRUE(TickUntil([] { return HeldPoints() == 170; }));
  EXPECT_EQ(Requests("ILobbyService/VipCollectPayedEntryFee").size(), 1u);

  // A refusal: its box, the data as they were, then a refresh of the VIP record.
  boxes_.clear();
  lounge->OnCollect(D::VIPMissionType::Attendance, nullptr);
  ASSERT_TRUE(TickUntil([this] { return !Requests("ILobbyService/VipInfo").empty(); }));
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(Requests("ILobbyService/VipCollectAttendancePoint").size(), 1u) << "never sent again";
  // Not compared with 170, because the refresh may already have answered and put 100 in its place.
  // Either is right, and only the refused 999 is wrong.
  EXPECT_NE(HeldPoints(), 999);
  // The refresh that follows a refusal also counts as refreshing, so the test waits for that state
  // to end before it finishes.
  ASSERT_TRUE(TickUntil([lounge] { return !lounge->IsRefresh(); }));
}

TEST_F(VipLoungeScreenTest, ALostCollectionChangesNothingAndTheLoungeMayGoWhileACallIsOut) {
  Fail("ILobbyService/VipCollectAll", 14);
  VipUi::UIVIPMain* lounge = Open();
  ASSERT_NE(lounge, nullptr);
  lounge->OnCollectAll(nullptr);
  // Waits until the request is out, then gives the failure five more ticks to arrive before the
  // points are checked.
  ASSERT_TRUE(TickUntil([this] { return !Requests("ILobbyService/VipCollectAll").empty(); }));
  driver_.Tick(5);
  EXPECT_EQ(HeldPoints(), 100);
  // Destroyed while the answer is out: the answer reaches nothing.
  Answer("ILobbyService/VipCollectAll", Reply(300));
  lounge->OnCollectAll(nullptr);
  // Destroyed on the spot instead of removed, so the lounge is gone before another tick can
  // deliver the answer.
  eng::DestroyImmediate(lounge->GetSceneObject());
  // The failed call from the first half is counted too, so two requests mean that the second one
  // has gone out.
  TickUntil([this] { return Requests("ILobbyService/VipCollectAll").size() >= 2; });
  driver_.Tick(10);
  EXPECT_EQ(HeldPoints(), 100) << "a collection of a closed lounge applies nothing";
}

TEST_F(VipLoungeScreenTest,
       TheRankGuideLinkOpensThePointMaintenanceAndTheBounceBackButtonItsInformation) {
  struct Opener final : VipUi::IVipCashBounceBackInfoOpener {
    int opened = 0;
    void OpenInfo() override { ++opened; }
  };
  auto opener = std::make_shared<Opener>();
  VipUi::UIVIPMain::SetCashBounceBackInfoOpener(opener);
  VipUi::UIVIPMain* lounge = Open();
  ASSERT_NE(lounge, nullptr);
  // A link of another type goes through the same handler first, to show that the popup comes from
  // the link's type and not from any click.
  lounge->EmailInputTextLink->OnClickLink().Invoke(Corvel::UI::Component::eTextLinkType::OpenHelp);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<VipPopup::Maintenance_UIVIP_Point>(eUILayer::BASE),
            nullptr);
  lounge->EmailInputTextLink->OnClickLink().Invoke(
      Corvel::UI::Component::eTextLinkType::OpenVipRankGuide);
  EXPECT_NE(UIManager::Instance()->GetUIBase<VipPopup::Maintenance_UIVIP_Point>(eUILayer::BASE),
            nullptr);
  lounge->OnVIPCashBoundBack();
  EXPECT_EQ(opener->opened, 1);
  // Entered again, the link handler is bound once.
  auto* maintenance =
      UIManager::Instance()->GetUIBase<VipPopup::Maintenance_UIVIP_Point>(eUILayer::BASE);
  // The popup goes before the lounge, so the second opening starts without either and the final
  // count holds only what it opened itself.
  maintenance->Remove();
  lounge->Remove();
  driver_.Tick(2);
  lounge = Open();
  ASSERT_NE(lounge, nullptr);
  lounge->EmailInputTextLink->OnClickLink().Invoke(
      Corvel::UI::Component::eTextLinkType::OpenVipRankGuide);
  driver_.Tick(1);
  // A handler left over from the first entry would answer the same click as well and open a second
  // popup, making the count 3.
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 2)
      << "the lounge and one maintenance popup";
}

}  // namespace
