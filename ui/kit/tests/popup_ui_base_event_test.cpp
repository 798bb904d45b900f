// The base of the event and offer popups on a window stack built from packed templates: the
// remaining time and its alarm, and the terms link.
#include "ui/kit/popups/popup_ui_base_event.h"

#include <gtest/gtest.h>

#include <string>

#include "appcore/services/manager_time.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace popup_ui_base_event_test {

using Corvel::UI::Popup::Popup_UI_Base_Event;

// Creates an object whose rectangle fills its parent. It serves for the popup's root and for both
// of its labels.
eng::SceneObject* Stretched(const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return object;
}

class PopupUIBaseEventTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    Template("g-event", "Event", [] {
      eng::SceneObject* root = Stretched("Event");
      auto* popup = root->AddComponent<Popup_UI_Base_Event>();
      // The popup finds its labels through these fields, so the template fills them by hand and
      // then parents each label to the root, making it part of the popup.
      popup->RemainTimeText =
          eng::ObjPtr<eng::Label>(Stretched("Time")->AddComponent<eng::Label>());
      popup->RemainTimeText->GetSceneObject()->SetParent(root);
      popup->TermsLinkText =
          eng::ObjPtr<eng::Label>(Stretched("Terms")->AddComponent<eng::Label>());
      popup->TermsLinkText->GetSceneObject()->SetParent(root);
      // Switched on for both tests. The Alarm states expected below are checked with this setting.
      popup->UseTimeLimitAlarmAnimation = true;
      return root;
    });
    Start();
    // Sets the clock from fixed times, the second 8 hours before the first (04:00 on the same
    // day), so that the results do not depend on the real date.
    Corvel::App::Manager_Time::Instance().SetTimeStamp(now_, now_.AddHours(-8));
    ASSERT_NE(UIManager::Instance(), nullptr);
  }

  // Noon on the last day of a year: the three-day case ends on 3 January 2027, so it also crosses
  // a month and a year.
  rt::DateTime now_ = rt::DateTime(2026, 12, 31, 12, 0, 0);
};

TEST_F(PopupUIBaseEventTest,
       TheRemainingTimeShowsDaysADayOrAClockAndTheAlarmStartsBelowItsSeconds) {
  using State = Popup_UI_Base_Event::TimeLimitState;
  struct Case {
    const char* name;
    // Added to the manager's current time to give the end time. A negative value is an offer that
    // has already ended.
    rt::TimeSpan left;
    bool wrapped;  // the clock inside "offer_global_timer" (the test's texts show the key only)
    const char* shows;
    State state;
  };
  // 25 hours is one day and an hour, which takes the single-day text. 3723 s is 3600 + 120 + 3,
  // shown as 01:02:03. Exactly 600 s is still Idle, while 599.9 s is Alarm and shows 00:09:59, the
  // fraction being cut off rather than rounded. Thirty seconds past the end the clock stays at
  // 00:00:00 instead of going negative.
  const Case cases[] = {
      {"ThreeDays", rt::TimeSpan::FromDays(3), true, "<lobby_banner_timer_days_text>", State::Idle},
      {"OneDay", rt::TimeSpan::FromHours(25), true, "<lobby_banner_timer_day_text>", State::Idle},
      {"ClockInItsKey", rt::TimeSpan::FromSeconds(3723), true, "<offer_global_timer>", State::Idle},
      {"Clock", rt::TimeSpan::FromSeconds(3723), false, "01:02:03", State::Idle},
      {"AtTheAlarm", rt::TimeSpan::FromSeconds(600), false, "00:10:00", State::Idle},
      {"JustBelow", rt::TimeSpan::FromMilliseconds(599900), false, "00:09:59", State::Alarm},
      {"Ended", rt::TimeSpan::FromSeconds(-30), false, "00:00:00", State::Alarm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* popup = UIManager::Instance()->Add<Popup_UI_Base_Event>("g-event");
    ASSERT_NE(popup, nullptr);
    // With an empty key the label shows the bare clock, and with a key the clock goes through that
    // localised text.
    popup->RemainTimeLocalKey = c.wrapped ? "offer_global_timer" : "";
    popup->SetEndTime(Corvel::App::Manager_Time::Instance().GetCurrentTime() + c.left);
    // Called directly with no time elapsed, so the text and state are refreshed without waiting
    // for a frame.
    popup->OnUpdate(0.0f);
    EXPECT_EQ(popup->RemainTimeText->Text(), c.shows);
    EXPECT_EQ(popup->CurrentTimeLimitState(), c.state);
    popup->Remove();
    driver_.Tick(2);
    EXPECT_EQ(popup->CurrentTimeLimitState(), State::None);
  }
}

TEST_F(PopupUIBaseEventTest, TheTermsLinkPutsTheUrlFirstAndHidesWithoutTextOrUrl) {
  struct Case {
    const char* name;
    const char* text;
    const char* url;
    bool shown;
  };
  // The link needs both parts: leaving out either the text or the URL must hide the label.
  const Case cases[] = {
      {"Both", "Terms", "https://example.com/terms", true},
      {"NoText", "", "https://example.com/terms", false},
      {"NoUrl", "Terms", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* popup = UIManager::Instance()->Add<Popup_UI_Base_Event>("g-event");
    ASSERT_NE(popup, nullptr);
    popup->SetTermsLink(c.text, c.url);
    eng::Label* terms = popup->TermsLinkText.Get();
    // Reads the label object's own active flag, which is what hides the link while the popup
    // itself stays open.
    EXPECT_EQ(terms->GetSceneObject()->ActiveSelf(), c.shown);
    const bool linked =
        terms->GetSceneObject()->GetComponent<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>() !=
        nullptr;
    // Checked only for the shown case. A hidden label is free to have the link component or not.
    if (c.shown) {
      EXPECT_TRUE(linked);
    }
    if (c.shown) {
      // The URL goes inside the tag and the visible text between the tags. Without rich text the
      // tag would be displayed as plain characters, and without the raycast target the label would
      // receive no clicks.
      EXPECT_EQ(terms->Text(), "<link=https://example.com/terms>Terms</link>");
      EXPECT_TRUE(terms->RichText());
      EXPECT_TRUE(terms->RaycastTarget());
    }
    popup->Remove();
    // Lets the removal run its course before the next case opens the same popup.
    driver_.Tick(2);
  }
}

}  // namespace popup_ui_base_event_test
