// The message boxes as windows of the window stack: the builders open the templates the
// system-resource catalogue names on the system layer, a press takes the box off the stack and
// the awaiting caller resumes at the next frame check, a closed box is pooled and opened again
// with its resets, and button callbacks that destroy the box, clear the stack or destroy the
// stack itself finish safely.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/input_manager.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace box_ui_message2_test {

namespace K = Corvel::UIKit;
using Result = K::eBox_UI_Message2_Result;

eng::Label* Text(eng::SceneObject* parent, const char* name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::Label>();
}
eng::Button* Button(eng::SceneObject* parent, const char* name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::Button>();
}

template <class T>
T* BuildBox(eng::SceneObject* root) {
  root->AddComponent<eng::LayoutRect>();
  auto* box = root->AddComponent<T>();
  box->_textTitle.SetComponent(Text(root, "Title"));
  box->_textMessage.SetComponent(Text(root, "Message"));
  box->_buttonClose = Button(root, "Close");
  box->_buttonOk = Button(root, "Ok");
  box->_textOkButton.SetComponent(Text(box->_buttonOk->GetSceneObject(), "Label"));
  return box;
}

class BoxOnStackTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-ok2", "Box_UI_MessageOk2", [] {
      return BuildBox<K::Ok_UI_Message_Box_2>(eng::SceneObject::Create("Box_UI_MessageOk2"))
          ->GetSceneObject();
    });
    Template("g-okno2", "Box_UI_MessageOkNo2", [] {
      auto* box =
          BuildBox<K::No_UI_Message_Box_2_Ok>(eng::SceneObject::Create("Box_UI_MessageOkNo2"));
      box->_buttonNo = Button(box->GetSceneObject(), "No");
      box->_textNoButton.SetComponent(Text(box->_buttonNo->GetSceneObject(), "Label"));
      return box->GetSceneObject();
    });
    Settings<Corvel::App::Path_System_Resource>(
        R"({"Box_UI_MessageOk2": "g-ok2", "Box_UI_MessageOkNo2": "g-okno2"})");
    Start();
    UIManager::Instance();  // the stack is up before the first box, as at start-up
    driver_.SetStep(0.1);
  }
  template <class T>
  static T* OnStack() {
    return UIManager::Instance()->GetUIBase<T>(eUILayer::SYSTEM);
  }
};

TEST_F(BoxOnStackTest,
       TheBuildersOpenTheCataloguesTemplatesOnTheSystemLayerAndAPressTakesTheBoxOff) {
  auto* ok = K::Manager_UI_Popup::GetMessageBox2_Ok(false);
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->IsOffStack());
  EXPECT_EQ(OnStack<K::Ok_UI_Message_Box_2>(), ok);
  EXPECT_EQ(ok->TemplateGuid(), "g-ok2");
  EXPECT_FALSE(ok->UseClose());
  ok->SetTitle("Hello").SetMessage("World").SetOkButtonText("Fine");
  EXPECT_EQ(ok->_textTitle.GetText(), "Hello");
  EXPECT_EQ(ok->_textOkButton.GetText(), "Fine");

  auto* okNo = K::Manager_UI_Popup::GetMessageBox2_OkNo();
  EXPECT_EQ(OnStack<K::No_UI_Message_Box_2_Ok>(), okNo);
  EXPECT_EQ(okNo->TemplateGuid(), "g-okno2");
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::SYSTEM), 2);

  auto answer = okNo->GetResultAsync();
  okNo->PressNo();
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::SYSTEM), 1)
      << "off the stack at the press";
  EXPECT_FALSE(answer.IsCompleted()) << "the caller resumes at the next frame check";
  driver_.Tick(2);
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_EQ(answer.GetResult(), Result::No);

  // The pooled box opened again: a new showing with its resets.
  auto* again = K::Manager_UI_Popup::GetMessageBox2_OkNo(false);
  EXPECT_EQ(again, okNo);
  EXPECT_EQ(again->CurrentResult(), Result::None);
  EXPECT_TRUE(again->NoButtonCloses());
  EXPECT_FALSE(again->UseClose());
  EXPECT_TRUE(again->PressBack());
  driver_.Tick(2);
  EXPECT_EQ(again->CurrentResult(), Result::Close);
  ok->PressOk();
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::SYSTEM), 0);
}

// Button callbacks (run at the box's exit, inside the stack's removal) that destroy the box,
// clear the stack or destroy the stack itself; the help button's callback (run at once) too.
TEST_F(BoxOnStackTest, ACallbackThatDestroysTheBoxOrTheStackFinishesSafely) {
  struct Case {
    const char* name;
    bool help;
    void (*act)(K::No_UI_Message_Box_2_Ok* box);
  };
  for (const Case& c : std::vector<Case>{
           {"destroy the box", false,
            [](K::No_UI_Message_Box_2_Ok* box) { eng::DestroyImmediate(box->GetSceneObject()); }},
           {"clear the stack", false,
            [](K::No_UI_Message_Box_2_Ok*) { UIManager::Instance()->Clear(true); }},
           {"help destroys the box", true,
            [](K::No_UI_Message_Box_2_Ok* box) { eng::DestroyImmediate(box->GetSceneObject()); }},
           // Last: the stack stays gone for the rest of the run.
           {"destroy the stack", false,
            [](K::No_UI_Message_Box_2_Ok*) {
              eng::DestroyImmediate(UIManager::Instance()->GetSceneObject());
            }},
       }) {
    SCOPED_TRACE(c.name);
    eng::ObjPtr<K::Ok_UI_Message_Box_2> other = K::Manager_UI_Popup::GetMessageBox2_Ok();
    auto otherAnswer = other->GetResultAsync();
    eng::ObjPtr<K::No_UI_Message_Box_2_Ok> box = c.help
                                                     ? K::Manager_UI_Popup::GetMessageBox2_OkHelp()
                                                     : K::Manager_UI_Popup::GetMessageBox2_OkNo();
    ASSERT_FALSE(box->IsOffStack());
    auto answer = box->GetResultAsync();
    int runs = 0;
    K::No_UI_Message_Box_2_Ok* raw = box.Get();
    box->SetOnNo([&runs, raw, &c] {
      ++runs;
      c.act(raw);
    });
    box->PressNo();
    EXPECT_EQ(runs, 1);
    driver_.Tick(2);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.GetResult(), c.help ? Result::None : Result::No);
    if (other && other->IsOpened()) other->PressOk();
    driver_.Tick(2);
    EXPECT_TRUE(otherAnswer.IsCompleted());
  }
}

// A tap on the backdrop answers only the top box that asked for dim taps: the covered box and
// a box without a dim callback stay open; the top one closes with Close and runs its callback,
// which may destroy the box.
TEST_F(BoxOnStackTest, ADimTapClosesOnlyTheTopBoxThatAskedForIt) {
  auto* plain = K::Manager_UI_Popup::GetMessageBox2_Ok(false);
  int coveredDims = 0;
  auto* covered = K::Manager_UI_Popup::GetMessageBox2_OkNo(false);
  covered->SetOnDim([&] { ++coveredDims; });
  auto coveredAnswer = covered->GetResultAsync();
  eng::ObjPtr<K::Ok_UI_Message_Box_2> top = K::Manager_UI_Popup::GetErrorMessageBox_OK(
      "error_popup_title", "", eUILayer::SYSTEM, {}, [] {}, true);
  ASSERT_FALSE(top->IsOffStack());
  int topDims = 0;
  K::Ok_UI_Message_Box_2* raw = top.Get();
  top->SetOnDim([&topDims, raw] {
    ++topDims;
    eng::DestroyImmediate(raw->GetSceneObject());
  });
  auto topAnswer = top->GetResultAsync();

  eng::PointerEventData tap;
  InputManager::Instance()->OnPointerClick(tap);
  driver_.Tick(2);
  EXPECT_EQ(topDims, 1);
  EXPECT_FALSE(top) << "destroyed by its own dim callback";
  ASSERT_TRUE(topAnswer.IsCompleted());
  EXPECT_EQ(topAnswer.GetResult(), Result::Close);
  EXPECT_EQ(coveredDims, 0);
  EXPECT_TRUE(covered->IsOpen());
  EXPECT_TRUE(plain->IsOpen());

  // Now on top, the covered box answers the next tap; the plain one still waits for its button.
  InputManager::Instance()->OnPointerClick(tap);
  driver_.Tick(2);
  EXPECT_EQ(coveredDims, 1);
  ASSERT_TRUE(coveredAnswer.IsCompleted());
  EXPECT_EQ(coveredAnswer.GetResult(), Result::Close);
  InputManager::Instance()->OnPointerClick(tap);
  driver_.Tick(2);
  EXPECT_TRUE(plain->IsOpen());
  plain->PressOk();
}

// A showing closed by the back key, then a showing the stack takes off without any button:
// that second showing answers None. Awaiting a box that has already closed completes at the
// next frame check with the stored answer.
TEST_F(BoxOnStackTest, AShowingTakenOffByTheStackAnswersNoneAndAClosedBoxAnswersAtTheNextCheck) {
  auto* box = K::Manager_UI_Popup::GetMessageBox2_OkNo(false);
  auto first = box->GetResultAsync();
  EXPECT_TRUE(box->PressBack());
  driver_.Tick(2);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.GetResult(), Result::Close);

  auto* again = K::Manager_UI_Popup::GetMessageBox2_OkNo(false);
  ASSERT_EQ(again, box);
  auto second = again->GetResultAsync();
  UIManager::Instance()->Remove(again);
  driver_.Tick(2);
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.GetResult(), Result::None);

  auto late = again->GetResultAsync();  // already closed
  EXPECT_FALSE(late.IsCompleted());
  driver_.Tick();
  ASSERT_TRUE(late.IsCompleted());
  EXPECT_EQ(late.GetResult(), Result::None);
}

// A No that does not close runs its callback on every press and leaves the box open with no
// answer; the next showing closes on No again unless the caller says otherwise once more.
TEST_F(BoxOnStackTest, ANonClosingNoRunsItsCallbackEachPressAndIsResetOnTheNextShowing) {
  auto* box = K::Manager_UI_Popup::GetMessageBox2_OkNo(false);
  int presses = 0;
  box->SetEnableCloseButton(true, false).SetOnNo([&] { ++presses; });
  box->PressNo();
  box->PressNo();
  EXPECT_EQ(presses, 2);
  EXPECT_TRUE(box->IsOpen());
  EXPECT_EQ(box->CurrentResult(), Result::None);
  box->PressDim();  // nothing, silently
  EXPECT_TRUE(box->IsOpen());
  box->PressOk();
  driver_.Tick(2);

  auto* again = K::Manager_UI_Popup::GetMessageBox2_OkNo(false);
  ASSERT_EQ(again, box);
  EXPECT_TRUE(again->NoButtonCloses());
  auto answer = again->GetResultAsync();
  again->PressNo();
  driver_.Tick(2);
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_EQ(answer.GetResult(), Result::No);
  EXPECT_EQ(presses, 2);  // the earlier showing's callback was cleared at its exit
}

// A catalogue without the boxes' entries, the window stack up: the box cannot open on the stack,
// so the kit's own layout opens off it, warning which template it lacked; the box still answers
// its caller and closing it leaves the stack as it was.
class BoxWithoutTemplateTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Settings<Corvel::App::Path_System_Resource>(R"({"Box_UI_MessageOk2": ""})");
    Start();
    UIManager::Instance();
    driver_.SetStep(0.1);
  }
};

TEST_F(BoxWithoutTemplateTest, TheBoxOpensOffTheStackWithAWarningAndStillAnswers) {
  eng::LogCapture logs;
  auto* box = K::Manager_UI_Popup::GetMessageBox2_Ok(false);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsOffStack());
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::SYSTEM), 0);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning,
                            "[Manager_UI_Popup] No template \"Box_UI_MessageOk2\" for the window "
                            "stack: the box opens off the stack"));
  auto answer = box->SetTitle("Offline").GetResultAsync();
  box->PressOk();
  driver_.Tick(2);
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_EQ(answer.GetResult(), Result::Ok);
  EXPECT_FALSE(box->IsOpen());
}

}  // namespace box_ui_message2_test
