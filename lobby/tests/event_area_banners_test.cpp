// The lobby event area's banner strip fed from the client data: banners gathered from every
// source for the lobby and sorted, the strip made under the event node from its template, and a
// cash-banned player's or an empty strip hidden and emptied.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_page_view.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/banner_ui_lobby_event.h"
#include "lobby/container_ui_lobby_event_banner.h"
#include "lobby/lobby_templates.h"
#include "lobby/manager_lobby_event.h"
#include "net/protocol/account_records.h"
#include "net/protocol/tour_records.h"
#include "net/protocol/vip_records.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace event_area_banners_test {

namespace S = Corvel::Shared;
namespace D = Corvel::Data;
namespace UI = Corvel::UI;
using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event;
using Lobby = S::LOBBY_CLASSIFICATION_TYPE;

// The records' start and end times are set around this moment, and Manager_Time is put to it in
// SetUp, so both time sources agree.
const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

// Answers with the same instant each time, so no banner starts or ends in the middle of a test.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return kNow; }
  rt::DateTime GetCurrentTimePST() override { return kNow.AddHours(-8); }
};

// A running mission with a banner template, as its resource is Candy. startHoursAgo lets two
// missions of equal order differ in their start.
S::Mission_Event Mission(int32_t index, Lobby lobby, int32_t order, int startHoursAgo = 1) {
  S::Mission_Event mission;
  mission.eventIndex = index;
  mission.eventType = S::EVENT_GOAL_TYPE::PLAY;
  mission.classification = lobby;
  mission.order = order;
  mission.resourceName = rt::NStr("Candy");
  mission.eventStartTime = kNow.AddHours(-startHoursAgo);
  mission.eventEndTime = kNow.AddDays(1);
  mission.targetValue = 10;
  return mission;
}

// Runs from a day before to a day after the clock's time. The entry fee type decides the lobby
// that lists the tour: GEM goes to the gem lobby, NONE to the list for ALL.
S::dashboard_corvel_tour Tour(int32_t id, S::ENTRY_FEE_TYPE type, int32_t order) {
  S::dashboard_corvel_tour tour;
  tour.corvel_tour_id = id;
  tour.type = type;
  tour.display_order = order;
  tour.start_datetime = kNow.AddDays(-1);
  tour.end_datetime = kNow.AddDays(1);
  return tour;
}

// A null parent makes a root object, which is how the tests build the event node.
eng::LayoutRect* Rect(eng::SceneObject* parent, const std::string& name, eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  return rect;
}

class EventAreaBannersTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    Template("g-strip", "Container_UI_Lobby_Event_Banner",
             [] { return Corvel::Lobby::Templates::EventBannerStrip(); });
    // A banner's template is found by its resource, as UI_Lobby_Event_Banner_ and the resource
    // name. Tours get no template here, so they are listed as records but make no banner in the
    // strip.
    for (const char* resource : {"Candy", "AmazingCashback"}) {
      Template(std::string("g-banner-") + resource,
               std::string("UI_Lobby_Event_Banner_") + resource,
               [] { return Corvel::Lobby::Templates::EventBanner(); });
    }
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Container_UI_Lobby_Event_Banner": "g-strip"})");
    Start();
    ::Game::Manager_Time::Instance().SetTimeStamp(kNow, kNow.AddHours(-8));
    auto& client = D::Manager_Client_Info::Instance();
    // Missions 1 and 3 share order 5 and differ in their start, two hours and one hour ago.
    // Mission 3 belongs to both lobbies through ALL.
    const rt::NList<S::Mission_Event> missions(std::vector<S::Mission_Event>{
        Mission(1, Lobby::GEM, 5, 2), Mission(2, Lobby::CASH, 9), Mission(3, Lobby::ALL, 5, 1)});
    client.Container_Lobby_Event_Mission_Info()->Apply(&missions);
    const rt::NList<S::dashboard_corvel_tour> tours(std::vector<S::dashboard_corvel_tour>{
        Tour(20, S::ENTRY_FEE_TYPE::GEM, 7), Tour(21, S::ENTRY_FEE_TYPE::NONE, 1)});
    client.Container_Corvel_Tour_Info()->Apply(&tours);
  }
  // The manager is shared between tests, so it lets go of its views before the base fixture takes
  // the window stack down.
  void TearDown() override {
    Manager_Lobby_Event::Instance().ReleaseEventUi();
    WindowStackTest::TearDown();
  }

  // Writes each banner as its type and index, in the order of the list. A null list counts as
  // empty.
  static std::vector<std::string> Listed(Lobby lobby) {
    std::vector<std::string> lines;
    const auto list = Manager_Lobby_Event::GetAllEventBannerInfoList(lobby, nullptr);
    if (!list) return lines;
    for (const auto& info : *list) {
      lines.push_back(std::string(rt::ToString(info->EventBannerType())) + " " +
                      std::to_string(info->Index()));
    }
    return lines;
  }
};

TEST_F(EventAreaBannersTest, BannersOfEverySourceAreGatheredForTheLobbyAndSorted) {
  // The higher order comes first: 9, then the two at 5, then the tour at 1. Of the equal ones,
  // mission 1 leads; it started an hour before mission 3.
  EXPECT_EQ(Listed(Lobby::ALL), (std::vector<std::string>{"Mission_Event 2", "Mission_Event 1",
                                                          "Mission_Event 3", "CorvelTour 21"}))
      << "every mission; only the tour without an entry fee";
  // The cash mission drops out, and the tour with a gem fee comes in. Its order of 7 puts it ahead
  // of both missions at 5.
  EXPECT_EQ(Listed(Lobby::GEM),
            (std::vector<std::string>{"CorvelTour 20", "Mission_Event 1", "Mission_Event 3"}));
  // The filter is asked by banner type, so the two missions fall out and tour 20 is left.
  const auto toursOnly = Manager_Lobby_Event::GetAllEventBannerInfoList(
      Lobby::GEM,
      [](D::LobbyEventBannerType type) { return type == D::LobbyEventBannerType::CorvelTour; });
  ASSERT_NE(toursOnly, nullptr);
  EXPECT_EQ(toursOnly->size(), 1u);
}

TEST_F(EventAreaBannersTest, TheStripStandsFirstUnderTheEventNodeAndHidesForACashBan) {
  eng::LayoutRect* node = Rect(nullptr, "LeagueNode", {1080, 1920});
  // This child is there before the strip is made, so the strip can be first only if it is moved or
  // inserted ahead of it.
  Rect(node->GetSceneObject(), "Other", {10, 10});
  auto& manager = Manager_Lobby_Event::Instance();
  // The league type picks the lobby whose banners are gathered. RefreshEventUi takes no lobby of
  // its own, so the type has to be set before it.
  manager.SetLeagueType(D::LeagueType::Gem);
  manager.Init(node, nullptr);
  UI::Container_UI_Lobby_Event_Banner* strip = manager.EventBannerContainer();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(node->GetSceneObject()->GetChild(0), strip->GetSceneObject());

  // Init makes the strip, and this call fills it from the client data.
  manager.RefreshEventUi();
  EXPECT_TRUE(strip->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(strip->BannerCount(), 2)
      << "the two gem-lobby missions have a template; the tour has none";

  // A block of type 3 is the cash ban. The missions stay in the client data, so the strip is
  // emptied because of the ban alone.
  auto block = std::make_shared<S::BlockInfo>();
  block->blockType = 3;
  D::Manager_Client_Info::Instance().Info_User_Block().Set(block);
  manager.RefreshEventUi();
  EXPECT_FALSE(strip->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(strip->BannerCount(), 0);

  // The ban is lifted before the data is cleared; with it still in force, the hidden strip would
  // say nothing about an empty list.
  D::Manager_Client_Info::Instance().Info_User_Block().Set(nullptr);
  D::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Clear();
  D::Manager_Client_Info::Instance().Container_Corvel_Tour_Info()->Clear();
  manager.RefreshEventUi();
  EXPECT_FALSE(strip->GetSceneObject()->ActiveSelf()) << "nothing to show";
  EXPECT_EQ(strip->BannerCount(), 0);
}

// While the league tab is selected: a cash-back offer's change updates its banner in place, its
// end (step 0) rebuilds the strip without it; released, the strip hears nothing.
TEST_F(EventAreaBannersTest, AFinishedCashbackOfferRebuildsTheStripWhileOtherChangesUpdateInPlace) {
  eng::LayoutRect* node = Rect(nullptr, "LeagueNode", {1080, 1920});
  auto& manager = Manager_Lobby_Event::Instance();
  manager.SetLeagueType(D::LeagueType::Gem);
  manager.Init(node, nullptr);
  UI::Container_UI_Lobby_Event_Banner* strip = manager.EventBannerContainer();
  ASSERT_NE(strip, nullptr);
  // Builds a new record each time under the same id 4, so the container sees changes to one offer
  // and not several offers.
  auto offer = [](int32_t step, int32_t order) {
    auto record = std::make_shared<S::Payback_User>();
    record->paybackId = 4;
    record->paybackStep = step;
    record->orderId = order;
    record->endDatetime = kNow.AddDays(1);
    record->endDisplayTime = kNow.AddDays(1);
    return record;
  };
  auto& cashbacks = D::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  // Applied before the refresh, the offer adds its banner to the two missions of the gem lobby,
  // which makes three.
  cashbacks->Apply(offer(2, 1));
  manager.RefreshEventUi();
  ASSERT_EQ(strip->BannerCount(), 3);
  // From here on the strip follows changes in the client data, without a call to RefreshEventUi.
  manager.OnSelected();
  // The order id changes and the step stays at 2, so the offer is still on and the count holds.
  cashbacks->Apply(offer(2, 99));
  EXPECT_EQ(strip->BannerCount(), 3) << "updated in place";
  cashbacks->Apply(offer(0, 99));
  EXPECT_EQ(strip->BannerCount(), 2) << "the finished offer's banner is gone";
  manager.OnReleased();
  // The offer runs again, so a strip still listening would go back to three banners.
  cashbacks->Apply(offer(2, 1));
  EXPECT_EQ(strip->BannerCount(), 2) << "not heard once released";
  EXPECT_FALSE(strip->CanUpdate());
  // The strip goes with its node before TearDown calls ReleaseEventUi, which therefore has to cope
  // with views already destroyed.
  eng::DestroyImmediate(node->GetSceneObject());
}

}  // namespace event_area_banners_test
