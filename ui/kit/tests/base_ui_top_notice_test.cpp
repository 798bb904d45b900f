// The top notice on the window stack: the slide in, the wait for its tasks, the slide out,
// an entry's cancellation ending the wait, the notice destroyed while it shows, and which
// push messages the settings pick.
#include "ui/kit/windows/base_ui_top_notice.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace base_ui_top_notice_test {

namespace K = Corvel::UIKit;

// A notice whose showing waits for a completion source the test holds.
class HeldNotice : public eng::Cloneable<HeldNotice, K::Base_UI_Top_Notice> {
 public:
  // Borrowed from the test, which sets it between Add and OnShow; the source has to stay alive for
  // as long as the notice may wait on it. While it is null, RegisterTask adds no task.
  eng::task::TaskCompletionSource<void>* hold = nullptr;
  void RegisterTask() override {
    if (hold) AddTask(hold->Task());
  }
};

// The notice component sits on the outer object, while the rect that slides belongs to the child
// Root. A test can therefore place the notice through its own rect without disturbing the slide's
// coordinates.
template <class T>
eng::SceneObject* BuildNotice(const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080, 200});
  auto* notice = object->AddComponent<T>();
  eng::SceneObject* root = eng::SceneObject::Create("Root", object);
  notice->RootRectTransform = root->AddComponent<eng::LayoutRect>();
  // Decided at compile time: for the other notice types this branch is dropped, so they need no
  // _text member.
  if constexpr (std::is_same_v<T, K::Messaging_UI_Top_Notice_Firebase>) {
    notice->_text = eng::SceneObject::Create("Text", root)->AddComponent<eng::Label>();
  }
  return object;
}

class BaseUITopNoticeTest : public window_stack_fixture::WindowStackTest {
 protected:
  // Each guid is tied to the component type its builder adds, and a test passes both to Add, so
  // guid and type have to change together.
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-vip-notice", "Messaging_UI_Top_Notice_Firebase", [] {
      return BuildNotice<K::Messaging_UI_Top_Notice_Firebase>("Messaging_UI_Top_Notice_Firebase");
    });
    Template("g-plain-notice", "Base_UI_Top_Notice",
             [] { return BuildNotice<K::Base_UI_Top_Notice>("Base_UI_Top_Notice"); });
    Template("g-held-notice", "HeldNotice", [] { return BuildNotice<HeldNotice>("HeldNotice"); });
    Start();
  }

  static eng::Vector2 Banner(K::Base_UI_Top_Notice* notice) {
    return notice->RootRectTransform->AnchoredPosition();
  }
  // Compares within half a unit on each axis, since the position comes out of float tweening; the
  // text names the moment in a failure.
  static void ExpectAt(K::Base_UI_Top_Notice* notice, eng::Vector2 at, const char* when) {
    EXPECT_NEAR(Banner(notice).x, at.x, 0.5f) << when;
    EXPECT_NEAR(Banner(notice).y, at.y, 0.5f) << when;
  }
};

// The expected timeline is 0.75 s sliding in, 2 s standing and 0.75 s sliding out. The ticks add
// up to samples at 0.4, 0.8, 2.6, 3.0 and 3.6 s, one on either side of each change.
TEST_F(BaseUITopNoticeTest, AMessageSlidesInStaysTwoSecondsAndSlidesOut) {
  auto* notice = UIManager::Instance()->Add<K::Messaging_UI_Top_Notice_Firebase>("g-vip-notice",
                                                                                 eUILayer::BASE);
  ASSERT_NE(notice, nullptr);
  // A banner 200 high whose top edge sits 100 below the canvas's.
  eng::LayoutRect* own = notice->NoticeRectTransform();
  // Both anchors lie on the parent's top edge and the pivot on the notice's own top edge, so the
  // anchored y of -100 is exactly the gap between the two edges. With stretched anchors a width
  // delta of 0 means the parent's full width.
  own->SetAnchorMin({0, 1});
  own->SetAnchorMax({1, 1});
  own->SetPivot({0.5f, 1});
  own->SetSizeDelta({0, 200});
  own->SetAnchoredPosition({0, -100});
  driver_.Tick();
  notice->OnShow({std::string("Jane reached VIP 3")});
  EXPECT_EQ(notice->_text->Text(), "Jane reached VIP 3");
  const eng::Vector2 hidden = notice->InitPosition();
  EXPECT_NEAR(hidden.y, 100, 0.5f) << "from the notice's top edge up to the canvas's";
  ExpectAt(notice, hidden, "at the start");
  driver_.TickFor(0.4);
  // Halfway in, the banner has to be strictly between its hidden y of 100 and its resting y of
  // -230, which rules out a jump to either end.
  EXPECT_LT(Banner(notice).y, hidden.y);
  EXPECT_GT(Banner(notice).y, -230);
  driver_.TickFor(0.4);
  ExpectAt(notice, {0, -230}, "shown after 0.75 s");
  driver_.TickFor(1.8);
  ExpectAt(notice, {0, -230}, "still shown before 2.75 s");
  driver_.TickFor(0.4);
  EXPECT_GT(Banner(notice).y, -230) << "leaving after 2.75 s";
  driver_.TickFor(0.6);
  ExpectAt(notice, hidden, "hidden again after 3.5 s");
}

// With nothing to wait for, the slide out follows the slide in directly: 0.75 s in, then 0.75 s
// out. The sample at 0.8 s catches the first moments of leaving, the one at 1.6 s the end.
TEST_F(BaseUITopNoticeTest, ANoticeWithoutTasksSlidesInAndStraightOut) {
  auto* notice =
      UIManager::Instance()->Add<K::Base_UI_Top_Notice>("g-plain-notice", eUILayer::BASE);
  driver_.Tick();
  notice->OnShow({});
  const eng::Vector2 hidden = notice->InitPosition();
  driver_.TickFor(0.8);
  EXPECT_GT(Banner(notice).y, -230) << "already leaving";
  driver_.TickFor(0.8);
  ExpectAt(notice, hidden, "hidden after 1.5 s");
  EXPECT_TRUE(notice->IgnoreTransparentBack());
}

TEST_F(BaseUITopNoticeTest, ANewEntryScopeEndsTheWaitEarly) {
  eng::task::TaskCompletionSource<void> hold;
  auto* notice = UIManager::Instance()->Add<HeldNotice>("g-held-notice", eUILayer::BASE);
  notice->hold = &hold;
  driver_.Tick();
  notice->OnShow({});
  const eng::Vector2 hidden = notice->InitPosition();
  // Far longer than the 3.5 s a message notice takes in all, so only the pending task can still be
  // holding the banner in place.
  driver_.TickFor(5.0);
  ExpectAt(notice, {0, -230}, "waits while its task runs");
  // Called for its side effect: asking for a new entry token cancels the previous one, on which
  // the wait depends. The returned token is not used.
  notice->GetCancellationTokenOnEnter();
  driver_.TickFor(0.8);
  ExpectAt(notice, hidden, "the cancelled wait lets it slide out");
  // Completed only after the position check, so that the slide out can be put down to the
  // cancellation and not to the task finishing.
  hold.TrySetResult();
}

TEST_F(BaseUITopNoticeTest, DestroyingTheNoticeWhileItShowsEndsTheShowing) {
  struct Case {
    const char* name;
    double after;
  };
  // The times fall inside the three phases of a message's showing: 0.3 is before 0.75, 1.5 lies
  // between 0.75 and 2.75, and 3.0 between 2.75 and 3.5.
  const std::vector<Case> cases = {
      {"while sliding in", 0.3}, {"while waiting", 1.5}, {"while sliding out", 3.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    auto* notice = UIManager::Instance()->Add<K::Messaging_UI_Top_Notice_Firebase>("g-vip-notice",
                                                                                   eUILayer::BASE);
    notice->OnShow({std::string("hello")});
    driver_.TickFor(c.after);
    EXPECT_EQ(notice->_text->Text(), "hello");
    // Taken before the destruction because the raw pointer can't be used afterwards; this handle
    // turns false once the object is gone.
    eng::ObjPtr<K::Messaging_UI_Top_Notice_Firebase> shown(notice);
    eng::Destroy(notice->GetSceneObject());
    driver_.Tick();
    EXPECT_FALSE(shown) << "the notice is gone at the end of the frame";
    EXPECT_EQ(UIManager::Instance()->GetUIBase<K::Messaging_UI_Top_Notice_Firebase>(eUILayer::BASE),
              nullptr)
        << "the window stack holds it no more";
    driver_.Tick();
    EXPECT_EQ(eng::TweenManager::PlayingCount(), 0) << "its slide stopped at the next update";
    // Longer than a whole showing of 3.5 s, so a step left over from any of the three phases would
    // have come due by now and shown up as a tween or a logged error.
    driver_.TickFor(4.0);
    EXPECT_EQ(eng::TweenManager::PlayingCount(), 0) << "no later slide started";
    EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Exception), 0u)
        << "the showing's steps never touched the gone notice";
  }
}

TEST_F(BaseUITopNoticeTest, TheSettingsPickEveryMatchingEntryOfTheType) {
  K::Setting_Top_Notice settings;
  // Against "Jane reached VIP 3" the first and third entries count. The second matches the text
  // but has another type, and the last is a malformed expression, which must count as no match and
  // not throw or spoil the other entries.
  settings.notices = {{K::eNoticeType::VIP, "VIP [0-9]+"},
                      {K::eNoticeType::NONE, "VIP"},
                      {K::eNoticeType::VIP, "reached"},
                      {K::eNoticeType::VIP, "([unclosed"}};
  EXPECT_EQ(settings.Matches("Jane reached VIP 3", K::eNoticeType::VIP).size(), 2u);
  EXPECT_EQ(settings.Matches("Jane joined", K::eNoticeType::VIP).size(), 0u);
  EXPECT_EQ(settings.Matches("", K::eNoticeType::VIP).size(), 0u);
  const auto parsed =
      rt::JsonDeserialize<K::Setting_Top_Notice>(R"({"notices": [{"Type": 1, "pattern": "VIP"}]})");
  ASSERT_EQ(parsed.notices.size(), 1u);
  EXPECT_EQ(parsed.notices[0].Type, K::eNoticeType::VIP);
}

}  // namespace base_ui_top_notice_test
