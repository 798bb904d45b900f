// The event popup bases on a window stack built from packed templates: an event popup with its
// remaining time and terms link, multi-round popups with their collect button and descriptions
// (one of them with its own music), a scripted advertising network and an analytics sink, and
// the claims the server received once the event popups' reader is installed.
#pragma once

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
#include "net/protocol/event_records.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "testing/servers/rpc_script.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/popups/popup_ui_base_event.h"
#include "ui/kit/tests/popup_stack_fixture.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"
namespace popup_base_event_fixture {

namespace S = Corvel::Shared;
using Corvel::UI::Popup::List_UI_Round_Prize;
using Corvel::UI::Popup::Popup_UI_Base_Event;
using Corvel::UI::Popup::Popup_UI_Base_Multi_Event;
using Corvel::UI::Popup::Prize_UI_Base_Multi_Event_Popup_Round;
using RoundState = Prize_UI_Base_Multi_Event_Popup_Round::eRoundState;

// A theme whose shortcut the tests can see.
class Shortcut_Popup : public eng::Cloneable<Shortcut_Popup, Popup_UI_Base_Multi_Event> {
 public:
  // The counter is static because the popups are built from templates and may be gone when a test
  // looks at the count. It is shared by all instances, so SetUp has to reset it.
  void GoToShortcut() override { ++shortcuts; }
  static inline int shortcuts = 0;
};

// Keeps the event names in the order of sending and drops their parameters, so tests can check
// which events were sent and how often.
class Sink final : public Corvel::Plugins::IAnalyticsSink {
 public:
  void Send(const Corvel::Plugins::AnalyticsEvent& event) override { names.push_back(event.name); }
  std::vector<std::string> names;
};

// Sets up process-wide services: the advertising plugin, the analytics sink, the clock and the
// collect reader. What a test installs in the first two and the last is taken out again in
// TearDown, so that nothing reaches the next test.
class PopupBaseTest : public popup_stack_fixture::PopupStackTest {
 protected:
  // A multi-round event popup with its collect button (text and advert mark) and its
  // point descriptions, under a root of that name.
  static Shortcut_Popup* MultiEventPopup(const char* name) {
    // Stretched takes only a name, so each part is attached in a second step. A part without its
    // SetParent call would not lie under the root that the template returns.
    eng::SceneObject* root = Stretched(name);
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
    return popup;
  }

  void SetUp() override {
    PopupStackTest::SetUp();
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
    Template("g-multi", "Multi", [] { return MultiEventPopup("Multi")->GetSceneObject(); });
    // Differs from g-multi only in its music code, so any difference between the two popups in a
    // test comes from that code.
    Template("g-music", "Music", [] {
      Shortcut_Popup* popup = MultiEventPopup("Music");
      popup->PopupBgmCode = "M_EVENT";
      return popup->GetSceneObject();
    });
    // The manager and the fixture share one plugin object, so a test can script the adverts
    // through ads_ while the popups use it through the manager.
    ads_ = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
    sink_ = std::make_shared<Sink>();
    Corvel::Plugins::Manager_Analytics::SetSink(sink_);
    // The fixed clock stands 4 days and 12 hours before the end time set in Master, so the event
    // is still running. The second time is 8 hours earlier. Moving now_ changes any remaining time
    // that a test expects.
    Corvel::App::Manager_Time::Instance().SetTimeStamp(now_, now_.AddHours(-8));
    Ready();
    UIManager::Instance();
  }
  void TearDown() override {
    // Find can return null, so the reader is cleared only when the port exists. This runs for
    // every test, including those that never call ServeClaims.
    if (auto* outgame = Corvel::UIKit::OutgameDriverPort::Find())
      outgame->SetEventPopupCollectReader(nullptr);
    // The script was built on rpc_, so it is released before the base fixture tears down.
    script_.reset();
    Corvel::Plugins::Manager_Analytics::SetSink(nullptr);
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(nullptr);
    PopupStackTest::TearDown();
  }

  // A master event of three rounds at round 2, with one sub-event per round.
  static void Master(int32_t current, int32_t target, bool grandCollected = false,
                     bool roundRewards = true) {
    // Event 50 is the index that OpenMulti opens and that Sub links to. Apply it before opening
    // the popup.
    S::Mission_Event master;
    master.eventIndex = 50;
    master.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
    master.currentValue = current;
    master.targetValue = target;
    master.multiRoundMax = 3;
    // A collected grand prize puts the event at its last round, 3 of 3, and marks it received.
    // Otherwise it stands at round 2, with one more round to come.
    master.multiRoundCurrent = grandCollected ? 3 : 2;
    master.isReceived = grandCollected;
    master.eventEndTime = rt::DateTime(2027, 1, 5, 0, 0, 0);
    S::ItemTypeValue cash;
    cash.type = S::REWARD_TYPE::CASH;
    cash.value = rt::Decimal(5);
    // Without this the round has no reward list at all, which lets a test cover a popup that has
    // nothing to show for its round.
    if (roundRewards) master.multiRoundRewards = {cash};
    Info()->Apply(master);
  }
  // Only the index, the order and the type vary; the target is 100 for all sub-events and the
  // progress keeps its default.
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
  // The press goes through the button's click event, so the popup's own wiring is tested too. The
  // g-event template sets no collect button, so this is for popups from g-multi and g-music.
  static void Press(Popup_UI_Base_Event* popup) { popup->Reward_CollectButton->OnClick().Invoke(); }
  // The collect of a popup reaches the server through the event popups' reader, as at start-up:
  // the completions the server received.
  void ServeClaims() {
    // Call this before the press that should claim. Without the reader a collect does not reach
    // the server, and the scripted success lets the popup finish its claim.
    Corvel::UI::Popup::InstallEventPopupCollectReader();
    script_ = std::make_unique<testing_support::RpcScript>(rpc_);
    S::Complete_Lobby_Event answer;
    answer.errorCode = S::ErrorCode::SUCCESS;
    script_->Answer("ILobbyService/Complete_Lobby_Event_V2", answer);
  }
  // The script exists only after ServeClaims; before that the pointer is null and this must not be
  // called.
  std::vector<std::string> Claims() const { return script_->CallsOf("Complete_Lobby_Event_V2"); }
  // Returns false when the popup is still open at the limit, so a test can assert on it. The popup
  // is read on each check and has to stay alive until the wait ends.
  bool Closes(Popup_UI_Base_Event* popup) {
    return driver_.TickUntilWithin([&] { return !popup->IsOpened(); }, 20.0);
  }
  std::unique_ptr<testing_support::RpcScript> script_;

  rt::DateTime now_ = rt::DateTime(2026, 12, 31, 12, 0, 0);
  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
  std::shared_ptr<Sink> sink_;
};

}  // namespace popup_base_event_fixture
