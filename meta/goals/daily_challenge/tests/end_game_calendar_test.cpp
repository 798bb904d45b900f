// The end-of-game calendar over real engine objects: its day buttons by date, the month's
// header, the std-flag day button's crowns from its own bank, and a calendar controller whose
// dismissal unloads its layouts.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/toggle.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "meta/goals/daily_challenge/controller_zvm_daily_challenges_end_game_calendar.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/tests/daily_challenge_texts.h"
#include "meta/goals/daily_challenge/tests/idle_daily_challenge_game.h"

namespace end_game_calendar_test {

using namespace ZVM::DailyChallenge;
using namespace ZVM::DailyChallenge::UI;
using Status = ZVMDailyChallengeDayStatus;
using rt::DateTime;

using CalendarManager = daily_challenge_test::IdleDailyChallengeGame;

// Each call gives a new sprite over a texture of its own, so comparing sprite pointers tells one
// bank entry from another.
eng::SpritePtr Picture() {
  return eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
}

// Holds one server clock, one manager and one crown bank per test. The tests build their layouts
// with MakeElements and read the results off the engine objects.
class EndGameCalendarTest : public daily_challenge_texts::TextsRun {
 protected:
  // The base goes first because it sets up the content folder, the language and the country. The
  // time zone and the fixed time come before the clock and the manager, so that neither starts on
  // the machine's real date.
  void SetUp() override {
    TextsRun::SetUp();
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    // With UTC as the local zone, this moment and the Local server time below are the same wall
    // time, 10:00 on 15 March.
    rt::DateTime::SetFixedNow(
        DateTime(DateTime(2024, 3, 15, 10, 0, 0).Ticks(), rt::DateTimeKind::Utc));
    clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
    clock->SetServerTime(DateTime(2024, 3, 15, 10, 0, 0, rt::DateTimeKind::Local));
    manager = eng::SceneObject::Create("DailyChallenge")->AddComponent<CalendarManager>();
    manager->Init(clock);
    bank = std::make_shared<Bank_ZVM_Crown_Std_Flag_Image>();
    bank->Initialize();
    // Initialize comes first: the loop fills the entries the bank has by then, each with a
    // different picture.
    for (auto& item : bank->items) item = Picture();
  }
  // The fixed time is set through a static call, so it is dropped here and does not reach the next
  // test.
  void TearDown() override { rt::DateTime::SetClock(nullptr); }

  // Builds the smallest layout the calendar needs: a day template, a grid and a header label. A
  // null parent leaves the root at the top level. The scene objects own the components, so the
  // returned pointer lasts as long as its object.
  Elements_ZVM_Daily_Challenges_End_Game_Calendar* MakeElements(eng::SceneObject* parent) {
    eng::SceneObject* root = eng::SceneObject::Create("EndGameCalendar", parent);
    root->AddComponent<eng::LayoutRect>();
    eng::SceneObject* dayObject = eng::SceneObject::Create("Day", root);
    auto* day = dayObject->AddComponent<Icon_ZVM_Daily_Challenge_Std_Flags_Day>();
    day->SetTargetGraphic(dayObject->AddComponent<eng::Image>());
    day->label = eng::SceneObject::Create("Number", dayObject)->AddComponent<eng::Label>();
    auto* crown =
        eng::SceneObject::Create("Crown", dayObject)->AddComponent<KVX::KVXHotSwapImage>();
    crown->targetImage = crown->GetSceneObject()->AddComponent<eng::Image>();
    crown->SetBank(bank);
    day->crownImage = crown;
    day->currentDayIndicator =
        eng::SceneObject::Create("Today", dayObject)->AddComponent<eng::Image>();
    // The template is a pattern for the day buttons and no day itself, so it is switched off.
    dayObject->SetActive(false);
    auto* elements = root->AddComponent<Elements_ZVM_Daily_Challenges_End_Game_Calendar>();
    eng::SceneObject* grid = eng::SceneObject::Create("Grid", root);
    elements->calendarGrid = grid->AddComponent<eng::GridLayoutGroup>();
    grid->AddComponent<eng::ToggleGroup>();
    elements->dayButtonTemplate = day;
    elements->headerLabel = eng::SceneObject::Create("Header", root)->AddComponent<eng::Label>();
    return elements;
  }

  KVX::KVXServerTimeManager* clock = nullptr;
  CalendarManager* manager = nullptr;
  std::shared_ptr<Bank_ZVM_Crown_Std_Flag_Image> bank;
};

TEST_F(EndGameCalendarTest, DayButtonsByDateTheHeaderAndTheStdFlagCrowns) {
  // Day 1 was solved on time, day 2 late and day 3 not at all, which gives the three crown looks
  // checked below.
  manager->archives().SetStatusForDay(DateTime(2024, 3, 1), Status::CompletedOnTime);
  manager->archives().SetStatusForDay(DateTime(2024, 3, 2), Status::CompletedLate);
  Elements_ZVM_Daily_Challenges_End_Game_Calendar* calendar = MakeElements(nullptr);
  calendar->Init(clock, manager->sharedArchives());
  // The 10th serves to pick the month: the header then reads March and the buttons run from 1 to
  // 31.
  calendar->SelectDay(DateTime(2024, 3, 10));
  EXPECT_EQ(calendar->headerLabel->Text(),
            KVX::Localization::KVXLocalization::GetMonthName(3, true));
  Icon_ZVM_Daily_Challenge_Day* first = calendar->GetDayIconForDate(DateTime(2024, 3, 1));
  ASSERT_NE(first, nullptr);
  // 1 March 2024 is a Friday, yet day 1 is the first entry: the list holds no blanks for the
  // weekdays before it.
  EXPECT_EQ(first, calendar->activeCalendarDays.front().Get());
  EXPECT_EQ(first->DayOfMonth(), 1);
  EXPECT_EQ(calendar->GetDayIconForDate(DateTime(2024, 3, 31))->DayOfMonth(), 31);
  // The lookup returns the base type, so the cast shows that copying the template kept the derived
  // class.
  EXPECT_NE(dynamic_cast<Icon_ZVM_Daily_Challenge_Std_Flags_Day*>(first), nullptr)
      << "copies keep their kind";
  // Solved on time takes entry 1 of the bank, solved late entry 0.
  EXPECT_EQ(first->crownImage->targetImage->GetSprite(), bank->items[1]) << "jeweled";
  EXPECT_EQ(calendar->GetDayIconForDate(DateTime(2024, 3, 2))->crownImage->targetImage->GetSprite(),
            bank->items[0]);
  // ActiveSelf reads the crown object's own flag, so an inactive parent could not make this pass.
  EXPECT_FALSE(calendar->GetDayIconForDate(DateTime(2024, 3, 3))
                   ->crownImage->GetSceneObject()
                   ->ActiveSelf());
}

TEST_F(EndGameCalendarTest, TheControllerHandlesTheBackKeyAndShowsItsLayoutsParameters) {
  eng::SceneObject* holder = eng::SceneObject::Create("Templates");
  // The inactive holder keeps the template out of the running scene while the template's own
  // active flag stays on.
  holder->SetActive(false);
  Elements_ZVM_Daily_Challenges_End_Game_Calendar* templ = MakeElements(holder);
  templ->presentationParams = std::make_shared<KVX::KVXPresentationParams>();
  templ->presentationTarget = templ->GetSceneObject()->GetComponent<eng::LayoutRect>();
  eng::SceneObject* object = eng::SceneObject::Create("Screen");
  object->AddComponent<eng::LayoutRect>();
  auto* screen = object->AddComponent<Controller_ZVM_Daily_Challenges_End_Game_Calendar>();
  screen->layoutPrefabs = {eng::ObjPtr<Elements_ZVM_Daily_Challenges_End_Game_Calendar>(templ)};
  screen->Init(KVX::KVXLayout(), KVX::KVXLayout());
  ASSERT_NE(screen->currentlyDisplayedElement(), nullptr);
  // The displayed copy shares the template's parameters through the shared_ptr, hence the equal
  // pointers. The target is a component inside the layout, so the copy must point at its own one
  // and not at the template's.
  EXPECT_EQ(screen->GetPresentationParams(), templ->presentationParams.get());
  EXPECT_EQ(screen->GetPresentationTarget(),
            screen->currentlyDisplayedElement()->presentationTarget.Get());
  EXPECT_NE(screen->GetPresentationTarget(), templ->presentationTarget.Get());
  EXPECT_TRUE(screen->HandleBackButtonPressed());
  screen->ViewWasDismissed();
  // Dismissal leaves the screen's own object switched on.
  EXPECT_TRUE(object->ActiveSelf());
}

}  // namespace end_game_calendar_test
