// The parameter-driven boxes opened through the window stack: their labels and defaults, the
// layout picked by the button count, the order of a press's callback and the box's removal, the
// close callback run once, the dim and back callbacks, and the notice closing after its clip.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/input_manager.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message.h"
#include "ui/kit/popups/box_ui_message_templates.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace {
namespace kit_boxes_test {

using Corvel::UIKit::Box_UI_Message;
using Corvel::UIKit::BoxCallback;
using Corvel::UIKit::Manager_Sound;
using Corvel::UIKit::No_UI_Message_Box_Ok;
using Corvel::UIKit::Notify_UI_Common;
using Corvel::UIKit::OK_UI_Message_Box;
using Corvel::UIKit::Popup_UI_Common;

namespace T = Corvel::UI::Templates;

// Each test opens boxes by template guid on the SYSTEM layer of a real window stack, presses or
// clicks, ticks the frames a removal needs and then reads the stack count. Most callbacks note
// that count too, which shows whether the box still stood when they ran.
class KitBoxesTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-okbox", "Box_UI_MessageOK", &T::MessageBoxOk);
    Template("g-oknobox", "Box_UI_MessageOkNo", &T::MessageBoxOkNo);
    Template("g-common", "Popup_UI_Common", &T::CommonPopup);
    Template("g-notify", "Notify_UI_Common", &T::NotifyCommon);
    // The shipped notice whose animator knows no clip of the name it plays.
    Template("g-notify-bare", "Notify_UI_Common_Bare", [] {
      // Only the animation name of the finished template is changed, so everything but the clip
      // lookup behaves as in the shipped notice.
      eng::SceneObject* root = T::NotifyCommon();
      root->GetComponent<Notify_UI_Common>()->animation = "Missing";
      return root;
    });
    Start();
    // One tick is 0.1 s from here on, which the clip timings below count on.
    driver_.SetStep(0.1);
    // HeardNegative searches the sound manager's request list for a play of this code.
    Manager_Sound::Instance().AddSound("UI_BUTTON_NEGATIVE");
  }
  // Inside this function T is the type parameter and hides the namespace alias T used for the
  // templates.
  template <class T>
  static T* Open(const std::string& guid, const UIParams& params) {
    return UIManager::Instance()->Add<T>(guid, eUILayer::SYSTEM, &params);
  }
  static int Count() { return UIManager::Instance()->GetUIStackCount(eUILayer::SYSTEM); }
  static bool HeardNegative(size_t since) {
    const auto& requests = Manager_Sound::Instance().Requests();
    // Starts at the list size taken before the press, so a sound asked for earlier does not count.
    for (size_t i = since; i < requests.size(); ++i) {
      if (requests[i] == "play UI_BUTTON_NEGATIVE") return true;
    }
    return false;
  }
};

// The OK and No buttons run their callback while the box still stands, then remove it.
TEST_F(KitBoxesTest, TheOkNoBoxShowsItsDefaultLabelsAndAPressRunsItsCallbackThenRemovesIt) {
  struct Case {
    const char* name;
    bool pressOk;
  };
  for (const Case& c : {Case{"ok", true}, Case{"no", false}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> seen;
    UIParams params;
    params.Set(Box_UI_Message::MESSAGE, rt::Box(std::string("Leave the table?")));
    // Both callbacks are set in both cases, so a button wired to the wrong one would show up in
    // the log. Each entry holds the stack count at the time of the call.
    params.Set(OK_UI_Message_Box::OK_CALLBACK,
               rt::Box(BoxCallback([&] { seen.push_back("ok " + std::to_string(Count())); })));
    params.Set(No_UI_Message_Box_Ok::NO_CALLBACK,
               rt::Box(BoxCallback([&] { seen.push_back("no " + std::to_string(Count())); })));
    auto* box = Open<No_UI_Message_Box_Ok>("g-oknobox", params);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_Message.GetText(), "Leave the table?");
    // No title was given and it stays empty, while the button labels fall back to their defaults.
    EXPECT_EQ(box->_Title.GetText(), "");
    EXPECT_EQ(box->_OkText.GetText(), "OK");
    EXPECT_EQ(box->_NoText.GetText(), "NO");
    EXPECT_EQ(Count(), 1);
    (c.pressOk ? box->_OkBtn : box->_NoBtn)->Press();
    driver_.Tick(2);
    // For the OK press the log must be exactly "ok 1": one call, made while the box was still on
    // the stack. The count reaches 0 only afterwards.
    EXPECT_EQ(seen, (std::vector<std::string>{std::string(c.pressOk ? "ok" : "no") + " 1"}));
    EXPECT_EQ(Count(), 0);
  }
}

// The title and OK keys come from the one-button box and the NO key from the two-button box. The
// two-button box must honour both sets.
TEST_F(KitBoxesTest, GivenLabelsReplaceTheDefaults) {
  UIParams params;
  params.Set(OK_UI_Message_Box::TITLE_MESSAGE, rt::Box(std::string("Quit")));
  params.Set(OK_UI_Message_Box::OK_BTN_MESSAGE, rt::Box(std::string("Sure")));
  params.Set(No_UI_Message_Box_Ok::NO_BTN_MESSAGE, rt::Box(std::string("Stay")));
  auto* box = Open<No_UI_Message_Box_Ok>("g-oknobox", params);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->_Title.GetText(), "Quit");
  EXPECT_EQ(box->_OkText.GetText(), "Sure");
  EXPECT_EQ(box->_NoText.GetText(), "Stay");
}

// Without the opener's callbacks the shipped boxes' buttons keep their own listeners, which
// close the box: no button of a first-form box leaves the player stuck.
TEST_F(KitBoxesTest, WithoutCallbacksTheShippedBoxesButtonsCloseThem) {
  struct Case {
    const char* guid;
    const char* button;
  };
  for (const Case& c : {Case{"g-okbox", "Button_Ok"}, Case{"g-oknobox", "Button_Ok"},
                        Case{"g-oknobox", "Button_No"}}) {
    SCOPED_TRACE(std::string(c.guid) + " " + c.button);
    UIParams params;
    params.Set(Box_UI_Message::MESSAGE, rt::Box(std::string("Connection lost")));
    // Opened as the one-button type for both guids, so the two-button template must also be usable
    // as an OK_UI_Message_Box.
    auto* box = Open<OK_UI_Message_Box>(c.guid, params);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_Message.GetText(), "Connection lost");
    EXPECT_EQ(box->_OkText.GetText(), "OK");
    // The button is found by its path in the template, such as "Plate/Button_No". Renaming these
    // nodes breaks the lookup.
    eng::SceneObject* pressed = box->GetSceneObject()->Find(std::string("Plate/") + c.button);
    ASSERT_NE(pressed, nullptr);
    pressed->GetComponent<eng::Button>()->Press();
    driver_.Tick(2);
    EXPECT_EQ(Count(), 0);
  }
}

TEST_F(KitBoxesTest, TheDimAndBackCallbacksRemoveTheBoxRunOnceAndSoundNegative) {
  struct Case {
    const char* name;
    bool dim;
  };
  for (const Case& c : {Case{"dim", true}, Case{"back", false}}) {
    SCOPED_TRACE(c.name);
    int runs = 0;
    UIParams params;
    // Only the callback of the case's own route is set, so a run can come from that route alone.
    params.Set(c.dim ? Box_UI_Message::DIM_CLICK_CALLBACK : Box_UI_Message::BACK_BUTTON_CALLBACK,
               rt::Box(BoxCallback([&] { ++runs; })));
    ASSERT_NE(Open<No_UI_Message_Box_Ok>("g-oknobox", params), nullptr);
    // Taken after opening, so that only sounds from the dim click or back key count.
    const size_t before = Manager_Sound::Instance().Requests().size();
    eng::PointerEventData click;
    if (c.dim) {
      // The click goes to the input manager and not to an object of the box, since the box listens
      // there for clicks on the dim.
      InputManager::Instance()->OnPointerClick(click);
    } else {
      UIManager::Instance()->SendBackButtonsUIBase();
    }
    driver_.Tick(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(HeardNegative(before));
    // Sent after the back case too. If the box left its click subscription behind, the count in
    // the dim case would rise to 2.
    InputManager::Instance()->OnPointerClick(click);  // unsubscribed at exit
    driver_.Tick(1);
    EXPECT_EQ(runs, 1);
  }
}

TEST_F(KitBoxesTest, TheButtonCountPicksTheLayoutAndEachPressRemovesThenCallsBack) {
  struct Case {
    rt::Box count;  // null: no key
    // The layout objects expected to be active: a count of 1 shows the first, 2 the second, and 5,
    // which has no layout of its own, the empty one.
    bool one, two, empty;
  };
  // Without the key the template's layout stays (the shipped one starts with two buttons).
  for (const Case& c :
       {Case{rt::Box(), false, true, false}, Case{rt::Box(int32_t{2}), false, true, false},
        Case{rt::Box(int32_t{1}), true, false, false},
        Case{rt::Box(int32_t{5}), false, false, true}}) {
    UIParams params;
    // A null count leaves the key out altogether, which tests a missing key and not a null value
    // under it.
    if (!c.count.IsNull()) params.Set(Popup_UI_Common::BUTTON_CNT, c.count);
    auto* popup = Open<Popup_UI_Common>("g-common", params);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->type1Button->ActiveSelf(), c.one);
    EXPECT_EQ(popup->type2Button->ActiveSelf(), c.two);
    EXPECT_EQ(popup->typeEmpty->ActiveSelf(), c.empty);
    // The labels of both layouts are filled whichever one shows, so these hold for every count.
    EXPECT_EQ(popup->textButton1.GetText(), "YES");
    EXPECT_EQ(popup->textButton.GetText(), "YES");
    EXPECT_EQ(popup->textButton2.GetText(), "NO");
    // Closes the popup before the next case, so that the stack is empty again when the callback
    // part below reads its counts.
    popup->Remove();
    driver_.Tick(2);
  }

  std::vector<std::string> seen;
  // The string pointer is captured by value because the parameter is gone once the helper returns.
  // The literal it points to lives on.
  auto note = [&](const char* what) {
    return rt::Box(BoxCallback(
        [&seen, what] { seen.push_back(std::string(what) + " " + std::to_string(Count())); }));
  };
  UIParams params;
  params.Set(Popup_UI_Common::BUTTON_CNT, rt::Box(int32_t{2}));
  // Set but never pressed: its absence from the log shows that only the pressed button's callback
  // runs.
  params.Set(Popup_UI_Common::BTN1_CALLBACK, note("btn1"));
  params.Set(Popup_UI_Common::BTN2_CALLBACK, note("btn2"));
  params.Set(Popup_UI_Common::ASYNC_CANCEL_CALLBACK, note("cancel"));
  params.Set(Popup_UI_Common::CLOSE_CALLBACK, note("closed"));
  auto* popup = Open<Popup_UI_Common>("g-common", params);
  ASSERT_NE(popup, nullptr);
  // The order is the reverse of the OK/No box. The close callback still sees a count of 1, and the
  // button's own callback and then the cancel callback see 0, as the popup has already gone.
  popup->button2->Press();
  driver_.Tick(2);
  // Removed first (the close callback runs during the exit, once), then the button's callbacks.
  EXPECT_EQ(seen, (std::vector<std::string>{"closed 1", "btn2 0", "cancel 0"}));
  EXPECT_EQ(Count(), 0);
}

TEST_F(KitBoxesTest, TheBackKeyClosesTheCommonPopupOnlyWhileItsCloseButtonShows) {
  UIParams params;
  auto* popup = Open<Popup_UI_Common>("g-common", params);
  ASSERT_NE(popup, nullptr);
  // With the close button hidden the popup must swallow the back key and stay. Showing the button
  // again on the same popup makes the same key close it, so the visibility alone decides.
  popup->buttonClose->GetSceneObject()->SetActive(false);
  UIManager::Instance()->SendBackButtonsUIBase();
  driver_.Tick(2);
  EXPECT_EQ(Count(), 1);
  popup->buttonClose->GetSceneObject()->SetActive(true);
  UIManager::Instance()->SendBackButtonsUIBase();
  driver_.Tick(2);
  EXPECT_EQ(Count(), 0);
}

TEST_F(KitBoxesTest, TheNoticeShowsItsTextAndClosesAfterItsClipOrAtOnceWithoutOne) {
  UIParams params;
  params.Set(Notify_UI_Common::TEXT, rt::Box(std::string("Saved")));
  auto* notify = Open<Notify_UI_Common>("g-notify", params);
  ASSERT_NE(notify, nullptr);
  EXPECT_EQ(notify->_notify.GetText(), "Saved");
  // Stops two frames before the clip's end, where the notice must still stand. The next 0.4 s run
  // two frames past it.
  driver_.TickFor(T::NotifyClipSeconds - 0.2);
  EXPECT_EQ(Count(), 1);
  driver_.TickFor(0.4);
  EXPECT_EQ(Count(), 0);

  // The pointer is not kept, because without a clip the notice is gone after a single frame.
  Open<Notify_UI_Common>("g-notify-bare", params);
  driver_.Tick(1);
  EXPECT_EQ(Count(), 0);
}

TEST_F(KitBoxesTest, ANoticeDestroyedBeforeItsClipEndsIsLeftAlone) {
  UIParams params;
  auto* notify = Open<Notify_UI_Common>("g-notify", params);
  ASSERT_NE(notify, nullptr);
  // Destroys the object directly instead of going through the stack's removal, while the notice
  // still waits for its clip. Ticking 0.5 s past the clip's end gives the waiting close its chance
  // to touch the dead object.
  eng::DestroyImmediate(notify->GetSceneObject());
  driver_.TickFor(T::NotifyClipSeconds + 0.5);
  EXPECT_EQ(Count(), 0);
}

TEST_F(KitBoxesTest, ACallbackThatDestroysItsBoxFinishesSafely) {
  for (const char* key : {OK_UI_Message_Box::OK_CALLBACK, Box_UI_Message::DIM_CLICK_CALLBACK,
                          Box_UI_Message::BACK_BUTTON_CALLBACK}) {
    SCOPED_TRACE(key);
    // Declared before the box exists and filled after Open. The callback captures it by reference
    // and so sees the box's object when it runs, and afterwards the pointer can tell that the
    // object has died.
    eng::ObjPtr<eng::SceneObject> object;
    UIParams params;
    // The object dies while the box's own handler is still on the call stack, so that handler must
    // not use the box's members after the callback returns.
    params.Set(key, rt::Box(BoxCallback([&] { eng::DestroyImmediate(object.Get()); })));
    auto* box = Open<No_UI_Message_Box_Ok>("g-oknobox", params);
    ASSERT_NE(box, nullptr);
    object = box->GetSceneObject();
    eng::PointerEventData click;
    // The key is a plain character pointer. Wrapping one side in a string compares the text and
    // not the addresses.
    if (key == std::string(OK_UI_Message_Box::OK_CALLBACK)) box->_OkBtn->Press();
    if (key == std::string(Box_UI_Message::DIM_CLICK_CALLBACK))
      InputManager::Instance()->OnPointerClick(click);
    if (key == std::string(Box_UI_Message::BACK_BUTTON_CALLBACK))
      UIManager::Instance()->SendBackButtonsUIBase();
    driver_.Tick(2);
    EXPECT_FALSE(object.IsAlive());
    EXPECT_EQ(Count(), 0);
  }
}

// OpenPopup stores the owners under "PARAM_OWNERS" beside the given parameters; without
// owners it passes the parameters as given.
TEST_F(KitBoxesTest, OpenPopupStoresItsOwnersOrPassesTheParametersAsGiven) {
  using Corvel::UIKit::Manager_UI_Popup;
  using Corvel::UIKit::UICorvel;
  using Corvel::UIKit::UIOwners;
  auto* bare = Manager_UI_Popup::OpenPopup<Popup_UI_Common>("g-common", eUILayer::SYSTEM);
  ASSERT_NE(bare, nullptr);
  // Opened without parameters, the popup holds none at all, which is not the same as an empty set.
  EXPECT_FALSE(bare->Params.has_value());
  EXPECT_FALSE(bare->GetOwners().has_value());

  UIParams given;
  given.Set(Popup_UI_Common::TITLE, rt::Box(std::string("Rules")));
  auto* plain = Manager_UI_Popup::OpenPopup<Popup_UI_Common>("g-common", eUILayer::SYSTEM, &given);
  ASSERT_NE(plain, nullptr);
  ASSERT_TRUE(plain->Params.has_value());
  // Still the single title entry: without owners nothing is added under the owners key.
  EXPECT_EQ(plain->Params->Count(), 1);
  EXPECT_EQ(plain->textTitle.GetText(), "Rules");

  // The owners are the two popups opened above, and the order given here is the order GetOwners
  // must return.
  auto* owned = Manager_UI_Popup::OpenPopup<Popup_UI_Common>(
      "g-common", eUILayer::SYSTEM, &given,
      UIOwners{eng::ObjPtr<UICorvel>(bare), eng::ObjPtr<UICorvel>(plain)});
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(owned->textTitle.GetText(), "Rules");
  const auto owners = owned->GetOwners();
  ASSERT_TRUE(owners.has_value());
  ASSERT_EQ(owners->size(), 2u);
  EXPECT_EQ((*owners)[0].Get(), bare);
  EXPECT_EQ((*owners)[1].Get(), plain);
  EXPECT_EQ(given.Count(), 1) << "the caller's parameters are left alone";
  EXPECT_EQ(Count(), 3);
  // Takes down the popup and both its owners in one call, so the count falls from 3 to 0.
  owned->RemoveWithOwners();
  driver_.Tick(2);
  EXPECT_EQ(Count(), 0);
}

}  // namespace kit_boxes_test
}  // namespace
