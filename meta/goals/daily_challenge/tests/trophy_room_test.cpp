// The trophy room over real engine objects: which months of a year show and in what order, the
// year buttons, the month chosen on a year change, the overview's texts for playable, expired
// and gold months, the scroll position, the banner question, and a screen destroyed from its
// own dismiss callback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/goals/daily_challenge/controller_zvm_trophy_room.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/tests/daily_challenge_texts.h"
#include "meta/goals/daily_challenge/tests/idle_daily_challenge_game.h"
#include "testing/frame_driver.h"

namespace trophy_room_test {

using namespace ZVM::DailyChallenge;
using namespace ZVM::DailyChallenge::UI;
using Status = ZVMDailyChallengeDayStatus;
using Trophy = ZVMDailyChallengeTrophyType;
using rt::DateTime;
using Layout = KVX::KVXLayout;
namespace loc = KVX::Localization;

using RoomManager = daily_challenge_test::IdleDailyChallengeGame;

// Builds a named child carrying a layout rect and a T on the same object, rect first. Callers rely
// on that: the scroll view's own rect can be fetched from its object and used as the viewport.
template <class T>
T* Part(const char* name, eng::SceneObject* parent, eng::Vector2 size = {100, 100}) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta(size);
  return object->AddComponent<T>();
}

// Expected names go through the same localization call for tiles and overview, so the tests
// compare months without spelling out any language's words.
std::string Month(int m) {
  return loc::KVXLocalization::GetMonthName(m, true);
}

// Fixture with the date held at 15 March 2024. The tests put days into the manager's archives,
// open a room on them, then press its buttons or call its parts directly and read back the texts,
// active flags and sprites.
class TrophyRoomTest : public daily_challenge_texts::TextsRun {
 protected:
  void SetUp() override {
    TextsRun::SetUp();
    // With the local zone set to UTC, the fixed UTC time and the server's local time below name
    // the same moment, so the current month is March 2024 on any machine.
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    rt::DateTime::SetFixedNow(
        DateTime(DateTime(2024, 3, 15, 10, 0, 0).Ticks(), rt::DateTimeKind::Utc));
    clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
    clock->SetServerTime(DateTime(2024, 3, 15, 10, 0, 0, rt::DateTimeKind::Local));
    manager = eng::SceneObject::Create("DailyChallenge")->AddComponent<RoomManager>();
    manager->Init(clock);
    // Each trophy gets a material object of its own, so comparing pointers is enough to tell which
    // trophy is drawn.
    manager->trophies = std::make_shared<Config_ZVM_Trophy_Month>();
    manager->trophies->bronzeMaterial = std::make_shared<eng::Material>();
    manager->trophies->silverMaterial = std::make_shared<eng::Material>();
    manager->trophies->goldMaterial = std::make_shared<eng::Material>();
    // The manager owns the archives, while the room is given a shared pointer. The empty deleter
    // lets both use one object without the last shared pointer deleting it, so this pointer must
    // not be used after the manager is gone.
    archives = std::shared_ptr<Archives_ZVM_Daily_Challenge>(&manager->archives(), [](auto*) {});
    // Layout and tile templates hang under this inactive object, apart from the rooms that the
    // tests open.
    holder = eng::SceneObject::Create("Templates");
    holder->SetActive(false);
  }
  void TearDown() override {
    // The current layout is static and outlives a test. The banner test changes it, so it goes
    // back to the default here, and the fixed clock is taken away as well.
    KVX::KVXUIManager::currentLayout = Layout();
    rt::DateTime::SetClock(nullptr);
  }

  // Builds one phone layout with every part the room and its overview are given in these tests.
  // Open calls it once for each orientation, so each room gets fresh templates.
  Elements_ZVM_Trophy_Room* LayoutTemplate(Layout::LayoutOrientations orientation) {
    eng::SceneObject* root = eng::SceneObject::Create("Layout", holder);
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 1500});
    auto* layout = root->AddComponent<Elements_ZVM_Trophy_Room>();
    layout->_layoutType =
        Layout(Layout::LayoutDevices::Phone, orientation, Layout::LayoutAspectRatios::Any);
    layout->_areBannerAdsSupported = true;
    auto* scroll = Part<eng::ScrollView>("Scroll", root, {900, 600});
    auto* content = eng::SceneObject::Create("Content", scroll->GetSceneObject())
                        ->AddComponent<eng::LayoutRect>();
    // The content is 2400 high inside a view 600 high, which leaves a distance to scroll. Without
    // it, the scroll test could not tell the bottom position from the top one.
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, 2400});
    scroll->SetContent(content);
    scroll->SetViewport(scroll->GetSceneObject()->GetComponent<eng::LayoutRect>());
    scroll->SetVertical(true);
    scroll->SetHorizontal(false);
    layout->scrollRect = scroll;
    // The month tiles end up under this content, and ShownMonths reads its children in order.
    layout->monthTrophyParent = content;
    auto* overview = Part<Overview_ZVM_Selected_Trophy>("Overview", root);
    // The trophy image is a child of this object, so one active flag covers the whole trophy. The
    // empty view is its counterpart: the overview test expects exactly one of the two to be
    // active.
    overview->trophyAnimVisibility = eng::SceneObject::Create("Trophy", overview->GetSceneObject());
    overview->trophyMonthImage =
        Part<eng::Image>("TrophyImage", overview->trophyAnimVisibility.Get());
    overview->trophyEmptyView = eng::SceneObject::Create("Empty", overview->GetSceneObject());
    overview->monthYearText = Part<eng::Label>("MonthYear", overview->GetSceneObject());
    overview->solvedText = Part<eng::Label>("Solved", overview->GetSceneObject());
    overview->numberUntilNextText = Part<eng::Label>("UntilNext", overview->GetSceneObject());
    layout->selectedTrophyOverview = overview;
    layout->yearText = Part<eng::Label>("Year", root);
    layout->previousYearButton = Part<eng::Button>("PreviousYear", root);
    layout->nextYearButton = Part<eng::Button>("NextYear", root);
    layout->closeButton = Part<eng::Button>("Close", root);
    layout->helpButton = Part<eng::Button>("Help", root);
    return layout;
  }

  // Returns the image variant of the month tile. The tests cast the room's tiles back to this type
  // to reach trophyImage, so the template's type must stay in step with those casts.
  Button_ZVM_Trophy_Room_Image* TileTemplate() {
    auto* tile = Part<Button_ZVM_Trophy_Room_Image>("Tile", holder, {900, 200});
    eng::SceneObject* object = tile->GetSceneObject();
    tile->button = object->AddComponent<eng::Button>();
    tile->headerLabel = Part<eng::Label>("Name", object);
    tile->countLabel = Part<eng::Label>("Count", object);
    tile->bgImage = Part<eng::Image>("Background", object);
    // Two separate sprites, so that a pointer comparison shows whether a tile wears its selected
    // or its unselected background.
    tile->bgSelected =
        eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
    tile->bgNotSelected =
        eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
    tile->trophyImage = Part<eng::Image>("Trophy", object);
    // A month without a trophy has two looks, one for a selected tile and one for an unselected
    // tile. A tile with a trophy shows its image instead.
    tile->noTrophySelected = eng::SceneObject::Create("NoTrophySelected", object);
    tile->noTrophyNotSelected = eng::SceneObject::Create("NoTrophy", object);
    tile->headerLabelColorSelected = eng::Color(1, 1, 0, 1);
    tile->headerLabelColorNotSelected = eng::Color(0.5f, 0.5f, 0.5f, 1);
    return tile;
  }

  // Takes the room through the calls it needs, in order: templates first, then Init, then the two
  // view notifications. The returned pointer is raw, and the room may be destroyed while a test
  // still holds it.
  Controller_ZVM_Trophy_Room* Open() {
    eng::SceneObject* object = eng::SceneObject::Create("TrophyRoom");
    object->AddComponent<eng::LayoutRect>();
    auto* room = object->AddComponent<Controller_ZVM_Trophy_Room>();
    // One template for each orientation, so a test can check that a year change reaches both
    // layouts and not just the displayed one.
    room->layoutPrefabs = {
        eng::ObjPtr<Elements_ZVM_Trophy_Room>(LayoutTemplate(Layout::LayoutOrientations::Portrait)),
        eng::ObjPtr<Elements_ZVM_Trophy_Room>(
            LayoutTemplate(Layout::LayoutOrientations::Landscape))};
    room->monthTileTemplate = eng::ObjPtr<Button_ZVM_Trophy_Room_Month>(TileTemplate());
    const Layout portrait(Layout::LayoutDevices::Phone, Layout::LayoutOrientations::Portrait,
                          Layout::LayoutAspectRatios::Any);
    // The room gets the same clock and archives as the manager, so whatever a test stores through
    // the manager is what the room reads.
    room->Init(portrait, Layout(), clock, archives, [this] { ++dismissed; });
    room->ViewWillBeShown();
    room->ViewWasShown();
    return room;
  }
  // The month names of the shown tiles, top to bottom.
  static std::vector<std::string> ShownMonths(Controller_ZVM_Trophy_Room* room) {
    std::vector<std::string> names;
    eng::Transform* parent = room->currentlyDisplayedElement()->monthTrophyParent.Get();
    for (int i = 0; i < parent->ChildCount(); ++i) {
      eng::SceneObject* child = parent->GetChild(i)->GetSceneObject();
      // Tiles of months that are not shown stay under the parent but are inactive, so counting the
      // children would give the wrong answer.
      if (!child->ActiveSelf()) continue;
      names.push_back(child->GetComponent<Button_ZVM_Trophy_Room_Month>()->headerLabel->Text());
    }
    return names;
  }
  // Returns a list and not a single month, so that no selection at all, or two tiles selected at
  // once, also fails the comparison.
  static std::vector<int> Selected(Controller_ZVM_Trophy_Room* room) {
    std::vector<int> months;
    for (const auto& tile : room->trophyMonthButtons()) {
      if (tile->selected()) months.push_back(static_cast<int>(tile->month()));
    }
    return months;
  }
  Button_ZVM_Trophy_Room_Month* Tile(Controller_ZVM_Trophy_Room* room, int month) {
    // The buttons are held in calendar order with hidden months included, whatever order the
    // screen shows: March is at index 2. The month must be from 1 to 12, as nothing checks it
    // here.
    return room->trophyMonthButtons()[static_cast<std::size_t>(month - 1)].Get();
  }
  // Gives the status to days 1 to count, so count is also the month's number of crowns. It must
  // not exceed the month's length: 29 works for February 2024 because that is a leap year.
  void Crown(int year, int month, int count, Status status = Status::CompletedLate) {
    for (int d = 1; d <= count; ++d)
      manager->archives().SetStatusForDay(DateTime(year, month, d), status);
  }
  static std::string Format(const char* key, const std::string& a, const std::string& b) {
    return loc::LocStringExtentions::Format(loc::LocKeyFromName(key), a, b);
  }

  testing_support::FrameDriver driver;
  KVX::KVXServerTimeManager* clock = nullptr;
  RoomManager* manager = nullptr;
  // Does not own the archives; see the empty deleter in SetUp.
  std::shared_ptr<Archives_ZVM_Daily_Challenge> archives;
  eng::SceneObject* holder = nullptr;
  int dismissed = 0;
};

TEST_F(TrophyRoomTest, AYearShowsItsArchivedAndPlayableMonthsNewestFirst) {
  // A single viewed day is enough to start the archive in November 2023. December and January then
  // show as well, though nothing is stored in them.
  manager->archives().SetStatusForDay(DateTime(2023, 11, 20), Status::Viewed);
  Controller_ZVM_Trophy_Room* room = Open();
  Elements_ZVM_Trophy_Room* shown = room->currentlyDisplayedElement();
  EXPECT_EQ(ShownMonths(room), (std::vector<std::string>{Month(3), Month(2), Month(1)}));
  // The room opens on the current month, which is March.
  EXPECT_EQ(Selected(room), std::vector<int>{3});
  EXPECT_EQ(Tile(room, 3)->headerLabel->GetColor(), eng::Color(1, 1, 0, 1));
  EXPECT_EQ(Tile(room, 2)->headerLabel->GetColor(), eng::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(shown->yearText->Text(), "2024");
  // The year of the current date is the last one, so there is no next year, while the stored day
  // makes 2023 reachable.
  EXPECT_FALSE(shown->nextYearButtonEnabled());
  EXPECT_TRUE(shown->previousYearButtonEnabled());

  shown->previousYearButton->Press();
  EXPECT_EQ(room->currDisplayedYear(), 2023);
  EXPECT_EQ(ShownMonths(room), (std::vector<std::string>{Month(12), Month(11)}));
  // The choice falls on November, which holds the stored day, and not on December, the newest
  // month in the list.
  EXPECT_EQ(Selected(room), std::vector<int>{11});
  EXPECT_EQ(shown->selectedTrophyOverview->monthYearText->Text(),
            Format("ZVM_TROPHY_OVERVIEW_DATE_FORMAT", Month(11), "2023"));
  // The layout that is not displayed must follow the year too, otherwise its label and buttons
  // would be stale when it comes into use.
  for (const auto& layout : room->GetInstancedLayouts()) {
    EXPECT_EQ(layout->yearText->Text(), "2023");
    EXPECT_TRUE(layout->nextYearButtonEnabled());
    EXPECT_FALSE(layout->previousYearButtonEnabled());
  }
  shown->nextYearButton->Press();
  // Coming back to the current year selects the current month again, not the month that was chosen
  // before leaving.
  EXPECT_EQ(Selected(room), std::vector<int>{3});
  EXPECT_EQ(ShownMonths(room).size(), 3u);
}

TEST_F(TrophyRoomTest, WithoutArchivesOnlyThePlayableWindowShows) {
  Controller_ZVM_Trophy_Room* room = Open();
  // With nothing stored, the current month and the one before it remain. Both lie in 2024, so the
  // button for the previous year is disabled.
  EXPECT_EQ(ShownMonths(room), (std::vector<std::string>{Month(3), Month(2)}));
  EXPECT_FALSE(room->currentlyDisplayedElement()->previousYearButtonEnabled());
}

TEST_F(TrophyRoomTest, TheOverviewTellsWhatTheNextTrophyNeeds) {
  // Twelve crowns are past bronze, and silver comes at 20, which gives the "8 more for Silver"
  // expected below.
  Crown(2024, 3, 12);
  Crown(2024, 2, 29, Status::CompletedOnTime);  // gold, still playable
  Crown(2024, 1, 5);                            // expired, no trophy
  Crown(2023, 12, 10);                          // expired bronze
  Controller_ZVM_Trophy_Room* room = Open();
  Overview_ZVM_Selected_Trophy* overview =
      room->currentlyDisplayedElement()->selectedTrophyOverview.Get();
  struct Case {
    int year;
    int month;
    std::string solved;
    bool untilShown;
    std::string until;
    bool trophy;
  };
  // March is playable and names the next trophy. February has gold, so nothing is left to name.
  // January is over with 5 crowns, too few for bronze, and says so, while December is over with
  // bronze and hides the line.
  const std::vector<Case> cases{
      {2024, 3, "Solved 12 of 31", true, "8 more for Silver", true},
      {2024, 2, Format("ZVM_TROPHY_OVERVIEW_SOLVED_TEXT_FORMAT", "29", "29"), false, "", true},
      {2024, 1, Format("ZVM_TROPHY_OVERVIEW_SOLVED_TEXT_FORMAT", "5", "31"), true, "No trophy",
       false},
      {2023, 12, Format("ZVM_TROPHY_OVERVIEW_SOLVED_TEXT_FORMAT", "10", "31"), false, "", true},
  };
  // One overview goes through all the cases, so each also checks that the last one's state is
  // undone: February hides the second text and January must bring it back.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    // This sets the overview alone and leaves the room's tiles as they were, so March is still the
    // selected tile in the checks after the loop. It also accepts a month of a year the room is
    // not displaying.
    overview->SetSelectedMonth(c.year, static_cast<KVX::KVXMonth>(c.month));
    EXPECT_EQ(overview->solvedText->Text(), c.solved);
    EXPECT_EQ(overview->numberUntilNextText->GetSceneObject()->ActiveSelf(), c.untilShown);
    if (c.untilShown) {
      EXPECT_EQ(overview->numberUntilNextText->Text(), c.until);
    }
    EXPECT_EQ(overview->trophyAnimVisibility->ActiveSelf(), c.trophy);
    EXPECT_EQ(overview->trophyEmptyView->ActiveSelf(), !c.trophy);
  }
  // The last case left the overview on December, so February is chosen again before its material
  // is read.
  overview->SetSelectedMonth(2024, KVX::KVXMonth::February);
  EXPECT_EQ(overview->trophyMonthImage->GetMaterial(), manager->trophies->goldMaterial);
  // The tiles draw the same trophies.
  EXPECT_EQ(Tile(room, 2)->currTrophy(), Trophy::Gold);
  EXPECT_EQ(Tile(room, 2)->completedDays(), 29);
  // January has no trophy: the not-selected look, then the selected one.
  EXPECT_FALSE(Tile(room, 1)->noTrophySelected->ActiveSelf());
  EXPECT_TRUE(Tile(room, 1)->noTrophyNotSelected->ActiveSelf());
  EXPECT_FALSE(static_cast<Button_ZVM_Trophy_Room_Image*>(Tile(room, 1))
                   ->trophyImage->GetSceneObject()
                   ->ActiveSelf());
  EXPECT_FALSE(Tile(room, 3)->noTrophyNotSelected->ActiveSelf());
  // Setting a tile directly does not deselect the others, so March stays selected meanwhile.
  // January is put back before the backgrounds are compared.
  Tile(room, 1)->SetSelected(true);
  EXPECT_TRUE(Tile(room, 1)->noTrophySelected->ActiveSelf());
  EXPECT_FALSE(Tile(room, 1)->noTrophyNotSelected->ActiveSelf());
  Tile(room, 1)->SetSelected(false);
  EXPECT_EQ(Tile(room, 3)->bgImage->GetSprite(), Tile(room, 3)->bgSelected);
  EXPECT_EQ(Tile(room, 1)->bgImage->GetSprite(), Tile(room, 1)->bgNotSelected);
  EXPECT_EQ(static_cast<Button_ZVM_Trophy_Room_Image*>(Tile(room, 2))->trophyImage->GetMaterial(),
            manager->trophies->goldMaterial);
}

TEST_F(TrophyRoomTest, ATileKeepsTheScrollAndAYearChangeGoesToTheTop) {
  // Gives the room a previous year to change to, and makes January 2024 show as a tile that can be
  // pressed.
  manager->archives().SetStatusForDay(DateTime(2023, 1, 20), Status::Viewed);
  Controller_ZVM_Trophy_Room* room = Open();
  Elements_ZVM_Trophy_Room* shown = room->currentlyDisplayedElement();
  eng::ScrollView* scroll = shown->scrollRect.Get();
  // 0 is the bottom of the list and 1 is the top. Starting from the bottom makes an unwanted jump
  // to the top visible.
  scroll->SetVerticalNormalizedPosition(0.0f);
  Tile(room, 1)->button->Press();
  EXPECT_EQ(Selected(room), std::vector<int>{1});
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
  EXPECT_EQ(shown->selectedTrophyOverview->monthYearText->Text(),
            Format("ZVM_TROPHY_OVERVIEW_DATE_FORMAT", Month(1), "2024"));
  shown->previousYearButton->Press();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(TrophyRoomTest, NoBannerOnATabletInLandscape) {
  Controller_ZVM_Trophy_Room* room = Open();
  EXPECT_TRUE(room->ShouldShowBannerAd());
  // The same open room is asked again without being rebuilt, so its answer has to follow the
  // current layout at the time of the call.
  KVX::KVXUIManager::currentLayout =
      Layout(Layout::LayoutDevices::Tablet, Layout::LayoutOrientations::Landscape,
             Layout::LayoutAspectRatios::Any);
  EXPECT_FALSE(room->ShouldShowBannerAd());
}

TEST_F(TrophyRoomTest, TheDismissCallbackMayDestroyTheRoom) {
  // The first round closes the room with its button and the second with the back action, because
  // both end in the dismiss callback.
  for (int viaBack = 0; viaBack < 2; ++viaBack) {
    Controller_ZVM_Trophy_Room* room = Open();
    // This pointer notices when the object is destroyed and then tests false, whereas the raw
    // pointer would simply dangle.
    const eng::ObjPtr<Controller_ZVM_Trophy_Room> alive(room);
    // The callback is held by the very room it destroys, so the code that calls it must not touch
    // the room afterwards.
    room->dismissCallback = [room] { eng::DestroyImmediate(room->GetSceneObject()); };
    if (viaBack != 0) {
      // The back action must still report that it was handled, although the room no longer exists
      // when it returns.
      EXPECT_TRUE(room->HandleBackButtonPressed());
    } else {
      room->currentlyDisplayedElement()->closeButton->Press();
    }
    EXPECT_FALSE(alive);
  }
  // A tile whose callback destroys the room.
  Controller_ZVM_Trophy_Room* room = Open();
  const eng::ObjPtr<Controller_ZVM_Trophy_Room> alive(room);
  // Here the pressed button and its tile go down with the room in the middle of the press, so
  // neither may use its members once the callback has run.
  Tile(room, 2)->SetSelectedCallback(
      [room](KVX::KVXMonth) { eng::DestroyImmediate(room->GetSceneObject()); });
  Tile(room, 2)->button->Press();
  EXPECT_FALSE(alive);
}

}  // namespace trophy_room_test
