// The platform's text input field: the long press and drag tips, the limit, copy and paste,
// password fields, keyboard repositioning (with the Android stand-in bridge) and drag
// scrolling; and the input-field wrapper over the three kinds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "engine/core/log.h"
#include "engine/input/clipboard.h"
#include "engine/input/soft_keyboard.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "ui/kit/popups/clipboard_ui_tool_tip.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/e_tmp_input_field_p_2.h"
#include "ui/kit/windows/field_ui_input.h"

namespace e_tmp_input_field_test {

using Corvel::UI::Clipboard_UI_Tool_Tip;
using Corvel::UI::Field_UI_Input;
using Corvel::UI::Popup_UI_Tool_Tip;
using Corvel::UI::Component::E_Advanced_Input_Field_P_2;
using Corvel::UI::Component::E_TMP_Input_Field_P_2;

// Drives the input field component directly through its event handlers and a stepped frame driver,
// then checks text, selection, popups, logs and layout. The fixture registers both tooltip
// prefabs, maps popup names to them, starts the window system and creates a 1080 by 1920 form.
// Tests add fields through MakeField and look up an open clipboard popup through ShownClipboard.
// Because time advances just when a test ticks, the number of ticks between two calls is part of
// what is being checked. A derived fixture reuses this setup to run three kinds of field through
// one wrapper.
class TextFieldTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The first argument is the key that the settings below refer to. A key that differs between
    // the two places would leave the popup name without its prefab.
    Template("g-tooltip", "TooltipPopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {0, 0}, {200, 80});
      root->AddComponent<Popup_UI_Tool_Tip>()->Desc =
          eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
      return root;
    });
    Template("g-clip", "ClipboardTooltip", [] {
      eng::SceneObject* root = eng::SceneObject::Create("ClipboardTooltip");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {0, 0}, {200, 80});
      auto* tip = root->AddComponent<Clipboard_UI_Tool_Tip>();
      // The field tests read these two buttons' interactable state to tell whether copying and
      // pasting are offered, so both must be assigned here.
      tip->_buttonCopy = eng::SceneObject::Create("Copy", root)->AddComponent<eng::Button>();
      tip->_buttonPaste = eng::SceneObject::Create("Paste", root)->AddComponent<eng::Button>();
      return root;
    });
    Settings<Corvel::App::Path_System_Resource>(
        R"({"TooltipPopup": "g-tooltip", "ClipboardTooltipPopup": "g-clip"})");
    Start();
    // One tick is a tenth of a second, so a half-second hold takes five ticks. The press test
    // converts its durations with this ratio and must change along with it.
    driver_.SetStep(0.1);
    form_ = eng::SceneObject::Create("Form");
    // Anchors and pivot sit at the lower left corner, so positions inside the form count up from
    // the bottom of a 1920-high area, as keyboard heights do.
    form_->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {1080, 1920});
  }

  // Builds a 600 by 80 field whose lower edge is at the given height. The optional callback sets
  // options before the object becomes active.
  E_TMP_Input_Field_P_2* MakeField(
      float bottom, const std::function<void(E_TMP_Input_Field_P_2*)>& configure = {}) {
    auto* object = eng::SceneObject::Create("Name", form_);
    // Inactive while it is being assembled, so the text component and the configured options are
    // in place before activation and the first tick.
    object->SetActive(false);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0, 0}, {100, bottom},
                                                       {600, 80});
    auto* field = object->AddComponent<E_TMP_Input_Field_P_2>();
    auto* text = eng::SceneObject::Create("Text", object);
    // Anchors from 0 to 1 with a zero size stretch the label over the whole field.
    text->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    field->SetTextComponent(text->AddComponent<eng::Label>());
    if (configure) configure(field);
    object->SetActive(true);
    driver_.Tick();
    return field;
  }
  // Returns the clipboard popup on the system layer, or null when none is open. The result is
  // looked up afresh on each call, so it follows openings and closings.
  static Clipboard_UI_Tool_Tip* ShownClipboard() {
    return UIManager::Instance()->GetUIBase<Clipboard_UI_Tool_Tip>(eUILayer::SYSTEM);
  }
  eng::SceneObject* form_ = nullptr;
};

TEST_F(TextFieldTest, APressHeldHalfASecondOpensTheTipOnceAShorterOneDoesNot) {
  struct Case {
    double held;
    bool opens;
  };
  for (const Case& c : {Case{0.4, false}, Case{0.5, true}}) {
    SCOPED_TRACE(c.held);
    auto* field = MakeField(600);
    field->SetTextWithoutNotify("hello");
    eng::PointerEventData press;
    field->OnPointerDown(press);
    // Adding 0.5 before the cast rounds to the nearest tick: 0.4 gives 4.5 and so 4 ticks, 0.5
    // gives 5.5 and so 5. Plain truncation could lose a tick to floating-point error.
    driver_.Tick(static_cast<int>(c.held * 10 + 0.5));
    Clipboard_UI_Tool_Tip* first = ShownClipboard();
    if (c.opens) {
      driver_.Tick(10);  // still held: no second tip
      EXPECT_EQ(ShownClipboard(), first);
    }
    // After the release another second passes. A short press must not open the tip late, and an
    // open tip must outlast the finger being lifted.
    field->OnPointerUp(press);
    driver_.Tick(10);
    EXPECT_EQ(first != nullptr, c.opens);
    EXPECT_EQ(ShownClipboard() != nullptr, c.opens);
    if (first) {
      EXPECT_FALSE(first->_buttonCopy->Interactable());  // nothing selected
      field->ReleaseWarningTooltip();
      driver_.Tick(2);
    }
  }
}

TEST_F(TextFieldTest, ADragEndingWithASelectionOpensTheTip) {
  auto* field = MakeField(600);
  field->SetTextWithoutNotify("hello world");
  eng::PointerEventData drag;
  field->OnBeginDrag(drag);
  // Caret and anchor are both 2, an empty selection, so ending this drag opens nothing. The
  // selection is set by hand because the drag event carries no movement.
  field->SetSelection(2, 2);
  field->OnEndDrag(drag);
  EXPECT_EQ(ShownClipboard(), nullptr);
  field->OnBeginDrag(drag);
  field->SetSelection(0, 5);
  field->OnEndDrag(drag);
  // No tick comes between the end of the drag and this check: the tip opens within OnEndDrag
  // itself. Characters 0 to 5 of "hello world" give "hello".
  ASSERT_NE(ShownClipboard(), nullptr);
  EXPECT_TRUE(ShownClipboard()->_buttonCopy->Interactable());
  EXPECT_EQ(ShownClipboard()->GetSelectedText(), "hello");
  field->ReceiveText("changed");  // a text change closes it
  driver_.Tick(2);
  EXPECT_EQ(ShownClipboard(), nullptr);
  // The field must also drop its own reference, not just have the popup leave the layer, or it
  // would hold on to a closed tip.
  EXPECT_EQ(field->ClipboardTooltip(), nullptr);
}

TEST_F(TextFieldTest, TheHandlersWriteTheirNamesAndADragItsPositionsButNeverTheText) {
  auto* field = MakeField(600, [](E_TMP_Input_Field_P_2* f) {
    f->SetContentType(eng::InputField::ContentType::Password);
  });
  field->SetTextWithoutNotify("secret42");
  eng::LogCapture log;
  eng::PointerEventData tap;
  field->OnPointerClick(tap);
  // Selection events need an event system. An existing one is reused, and one is created when
  // there is none.
  eng::EventSystem* events = eng::EventSystem::Current();
  if (events == nullptr)
    events = eng::SceneObject::Create("Events")->AddComponent<eng::EventSystem>();
  ASSERT_NE(events, nullptr);
  // Selecting the field and then selecting nothing produces OnSelect followed by OnDeselect.
  events->SetSelectedGameObject(field->GetSceneObject());
  events->SetSelectedGameObject(nullptr);
  // Anchor 1 and caret 3 differ on purpose, so the log check below would notice the two positions
  // being swapped.
  field->SetSelection(1, 3);
  eng::PointerEventData drag;
  field->OnDrag(drag);
  const std::string name = "E_TMP_Input_Field_P_2";
  for (const char* handler : {".OnPointerClick", ".OnSelect", ".OnDeselect"})
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, name + handler)) << handler;
  // Without this flag the loop would pass even if no drag line had been logged.
  bool dragged = false;
  for (const auto& line : log.Entries()) {
    // A find anchored at index 0 serves as a starts-with test. The value after InsertionSide is
    // left open, and the positions are matched separately.
    if (line.message.rfind(name + ".OnDrag : MayDrag True, InsertionSide ", 0) != 0) continue;
    dragged = true;
    EXPECT_NE(line.message.find(", StringPosition 3, SelectPosition 1"), std::string::npos)
        << line.message;
  }
  EXPECT_TRUE(dragged);
  // Goes through each captured line, whatever wrote it, so the password must not slip out by way
  // of another component either.
  for (const auto& line : log.Entries())
    EXPECT_EQ(line.message.find("secret42"), std::string::npos) << line.message;
}

TEST_F(TextFieldTest, APasswordIsNeverOfferedForCopying) {
  auto* field = MakeField(600, [](E_TMP_Input_Field_P_2* f) {
    f->SetContentType(eng::InputField::ContentType::Password);
  });
  field->SetTextWithoutNotify("hunter22");
  // A known value makes an unwanted copy visible: the clipboard must still hold it at the end.
  eng::Clipboard::SetText("from elsewhere");
  eng::PointerEventData drag;
  field->OnBeginDrag(drag);
  // All eight characters are selected, so the disabled copy button comes from the content type and
  // not from an empty selection. Pasting stays available.
  field->SetSelection(0, 8);
  field->OnEndDrag(drag);
  ASSERT_NE(ShownClipboard(), nullptr);
  EXPECT_FALSE(ShownClipboard()->_buttonCopy->Interactable());
  EXPECT_TRUE(ShownClipboard()->_buttonPaste->Interactable());
  // Calls the copy handler directly, past the disabled button. The field itself must refuse, since
  // the button state alone does not protect the password.
  field->OnCopy("hunter22");
  EXPECT_EQ(eng::Clipboard::Text(), "from elsewhere");
}

TEST_F(TextFieldTest, TheLimitAlwaysEndsEditing) {
  for (bool tooltip : {false, true}) {
    SCOPED_TRACE(tooltip);
    auto* field = MakeField(600, [tooltip](E_TMP_Input_Field_P_2* f) {
      f->m_UseCharacterLimit = true;
      f->m_CharacterLimitValue = 4;
      f->m_UseTextLimitWarningTooltip = tooltip;
    });
    // Collects what the listener receives. The comparison below requires exactly one call,
    // carrying the text already cut from "abcdef" to "abcd".
    std::vector<std::string> reached;
    field->OnReachedCharacterLimit().AddListener(
        [&](const std::string& t) { reached.push_back(t); });
    field->ActivateInputField();
    field->ReceiveText("abcdef");
    // Editing ends in both passes. The option decides just whether the warning popup appears as
    // well.
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "abcd");
    EXPECT_EQ(reached, (std::vector<std::string>{"abcd"}));
    EXPECT_EQ(field->TextLimitTooltip() != nullptr, tooltip);
    // Closes the warning so that a popup from one pass does not reach the next.
    field->ReleaseWarningTooltip();
    driver_.Tick();
  }
}

TEST_F(TextFieldTest, CopyFillsTheClipboardAndPasteAppendsAtTheCaret) {
  auto* field = MakeField(600);
  field->SetTextWithoutNotify("abef");
  // Copies the string it is given, as nothing is selected at this point.
  field->OnCopy("copied");
  EXPECT_EQ(eng::Clipboard::Text(), "copied");
  // The caret stands between "ab" and "ef", so pasting "cd" gives "abcdef". The label is checked
  // without a tick because it must follow at once.
  field->SetSelection(2, 2);
  field->OnPaste("cd");
  EXPECT_EQ(field->text(), "abcdef");
  EXPECT_EQ(field->TextComponent()->Text(), "abcdef");
}

TEST_F(TextFieldTest, WithoutAnOnScreenKeyboardNothingMoves) {
  auto* field =
      MakeField(700, [](E_TMP_Input_Field_P_2* f) { f->m_UseRepositionByKeyboard = true; });
  field->ActivateInputField();
  // The height of 800 lies above the field's lower edge at 700, so the field would have to move if
  // this keyboard counted.
  eng::SoftKeyboard::Show(800);  // reported, but the device has no such keyboard
  driver_.Tick(3);
  EXPECT_FLOAT_EQ(eng::LayoutRect::Of(field->GetSceneObject())->AnchoredPosition().y, 700.0f);
  EXPECT_FALSE(field->IsKeyboardVisible());
}

// The Android stand-in: the player's view reports a visible frame 1080 x 1100 of the 1920
// high screen, so 820 pixels are keyboard.
void RegisterAndroidStandIn() {
  // The fakes form the chain the lookup walks: the player class gives the current activity, its
  // mPlayer field gives the player, getView gives the view, and the view reports its visible
  // frame.
  eng::AndroidJavaObject view = eng::AndroidJavaObject::Fake("android.view.View");
  view.OnCall("getWindowVisibleDisplayFrame", [](const eng::JavaArgs& args) {
    // The answers are attached to the rectangle the caller passed in, and nothing is returned,
    // because the Android method fills its argument.
    auto frame = args.at(0).As<eng::AndroidJavaObject>();
    frame.OnCall("width", [](const eng::JavaArgs&) { return eng::JavaValue(1080); });
    frame.OnCall("height", [](const eng::JavaArgs&) { return eng::JavaValue(1100); });
    return eng::JavaValue();
  });
  eng::AndroidJavaObject player = eng::AndroidJavaObject::Fake("com.corvel.engine.Player");
  player.OnCall("getView", [view](const eng::JavaArgs&) { return eng::JavaValue(view); });
  eng::AndroidJavaObject activity = eng::AndroidJavaObject::Fake("android.app.Activity");
  player.SetField("mSoftInputDialog", eng::JavaValue());
  activity.SetField("mPlayer", player);
  eng::FakeJavaClass playerClass{std::string(eng::kAndroidPlayerClass)};
  playerClass.SetStaticField("currentActivity", activity);
  eng::AndroidBridge::Register(playerClass);
  eng::FakeJavaClass rect{"android.graphics.Rect"};
  rect.OnConstruct([](const eng::JavaArgs&) {
    return eng::JavaValue(eng::AndroidJavaObject::Fake("android.graphics.Rect"));
  });
  eng::AndroidBridge::Register(rect);
  // Switched last, when both classes are already registered with the bridge.
  eng::Application::SetPlatform(eng::RuntimePlatform::Android);
}

TEST_F(TextFieldTest, OnAndroidTheKeyboardIsWhatLiesBelowTheVisibleFrame) {
  RegisterAndroidStandIn();
  // Support is switched on here, which is what separates this case from the one where the field
  // stays put.
  eng::SoftKeyboard::SetSupported(true);
  EXPECT_EQ(E_TMP_Input_Field_P_2::KeyboardScreenRect(), eng::Rect(0, 0, 1080, 820));
  // The field's lower edge at 700: 120 under the keyboard's top.
  auto* field =
      MakeField(700, [](E_TMP_Input_Field_P_2* f) { f->m_UseRepositionByKeyboard = true; });
  auto* rect = eng::LayoutRect::Of(field->GetSceneObject());
  eng::LogCapture log;
  field->ActivateInputField();
  eng::SoftKeyboard::Show(820);
  driver_.Tick(3);
  EXPECT_TRUE(field->IsKeyboardVisible());
  // The field rises by 820 − 700 = 120, which puts its lower edge exactly on the keyboard's top.
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 820.0f);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info,
                   "E_TMP_Input_Field_P_2.OnKeyboardVisibleChanged : Support True, Visible True"));
  eng::SoftKeyboard::Hide();
  driver_.Tick();
  EXPECT_FALSE(field->IsKeyboardVisible());
  // Visibility drops on the first tick after hiding, while the position returns on the second.
  // Checking for 700 after a single tick would fail.
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 820.0f);  // one frame later
  driver_.Tick();
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 700.0f);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info,
                   "E_TMP_Input_Field_P_2.OnKeyboardVisibleChanged : Support True, Visible False"));
}

TEST_F(TextFieldTest, AMultiLineTextTallerThanItsViewportScrollsInsteadOfSelecting) {
  auto* field = MakeField(600, [](E_TMP_Input_Field_P_2* f) {
    f->SetLineType(eng::InputField::LineType::MultiLineNewline);
    f->m_DragScrollSpeed = 2.0f;
    f->SetScrollSensitivity(1.5f);
  });
  field->SetTextWithoutNotify("one\ntwo\nthree\nfour\nfive\nsix");
  // Guards the premise: the six lines must not fit into the 80-high field, since a text that fits
  // has nothing to scroll.
  ASSERT_LT(field->VisibleFraction(), 1.0f);
  // Puts caret and anchor at the start, so a drag that wrongly selected text would show up as a
  // moved position.
  field->SetSelection(0, 0);
  eng::PointerEventData drag;
  drag.delta = {0, -10};
  field->OnDrag(drag);
  // OnDrag writes the computed scroll into the event it was given, and the offset moves from 0 by
  // the same 30.
  EXPECT_EQ(drag.scrollDelta, eng::Vector2(0, 30));  // −(−10) × 2 × 1.5
  EXPECT_FLOAT_EQ(field->ScrollOffset(), 30.0f);
  EXPECT_EQ(field->stringPosition(), 0);  // nothing selected
}

TEST_F(TextFieldTest, ALimitListenerMayDestroyTheField) {
  auto* field = MakeField(600, [](E_TMP_Input_Field_P_2* f) {
    f->m_UseCharacterLimit = true;
    f->m_CharacterLimitValue = 2;
  });
  // Observes the field without keeping it alive, so it can still be asked once the raw pointer is
  // no longer valid.
  eng::ObjPtr<E_TMP_Input_Field_P_2> alive(field);
  eng::SceneObject* object = field->GetSceneObject();
  // The object is destroyed while ReceiveText is still running, so the field must not touch its
  // own members after raising this event. The listener captures the object by value for the same
  // reason.
  field->OnReachedCharacterLimit().AddListener(
      [object](const std::string&) { eng::DestroyImmediate(object); });
  field->ReceiveText("abc");
  EXPECT_FALSE(alive.IsAlive());
}

// ---- the wrapper ----

class FieldUiInputTest : public TextFieldTest {};

TEST_F(FieldUiInputTest, EachKindAnswersThroughOneSetOfOperations) {
  auto* engine_object = eng::SceneObject::Create("Engine");
  auto* engine_field = engine_object->AddComponent<eng::InputField>();
  engine_field->SetTextComponent(
      eng::SceneObject::Create("T", engine_object)->AddComponent<eng::Label>());
  auto* text_field = MakeField(600);
  auto* advanced_object = eng::SceneObject::Create("Advanced");
  auto* advanced = advanced_object->AddComponent<E_Advanced_Input_Field_P_2>();
  advanced->SetTextComponent(
      eng::SceneObject::Create("T", advanced_object)->AddComponent<eng::Label>());
  auto* processed = eng::SceneObject::Create("P", advanced_object)->AddComponent<eng::Label>();
  advanced->SetProcessedTextComponent(processed);
  // A password makes the processed text differ from the real one: "abc" is shown as "***", while
  // the other two kinds return the text itself.
  advanced->SetContentType(eng::InputField::ContentType::Password);
  auto* foreign = eng::SceneObject::Create("Image")->AddComponent<eng::Image>();
  driver_.Tick();

  struct Case {
    const char* name;
    eng::Component* component;
    const char* processed;
  };
  const Case cases[] = {
      {"engine", engine_field, "abc"}, {"text", text_field, "abc"}, {"advanced", advanced, "***"}};
  const eng::Color red(1, 0, 0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The wrapper receives a plain component pointer and works out the kind itself.
    Field_UI_Input input(c.component);
    input.SetText("abc");
    EXPECT_EQ(input.GetText(), "abc");
    EXPECT_EQ(input.GetProcessedText(), c.processed);
    input.SetColor(red);
    EXPECT_EQ(input.GetColor(), red);
    input.SetInteractable(false);
    EXPECT_FALSE(input.GetInteractable());
    input.SetInteractable(true);
    // The limit of 7 is above the three characters present, so setting it does not cut the text.
    input.SetCharacterLimit(7);
    EXPECT_EQ(input.GetCharacterLimit(), 7);
  }
  EXPECT_EQ(processed->GetColor(), red);  // the advanced kind's processed text too
  // Giving the two labels different colours shows which one is read. Writing reaches both, but
  // reading returns the main label's red and not this green.
  processed->SetColor(eng::Color(0, 1, 0, 1));
  EXPECT_EQ(Field_UI_Input(advanced).GetColor(), red);  // reading: the main text only
  EXPECT_EQ(Field_UI_Input(engine_field).GetComponentAsInputField(), engine_field);
  EXPECT_EQ(Field_UI_Input(text_field).GetComponentAsTMP(), text_field);
  EXPECT_EQ(Field_UI_Input(advanced).GetComponentAsAIF(), advanced);
  // Asking for a kind other than the wrapped one yields null instead of a wrong cast.
  EXPECT_EQ(Field_UI_Input(advanced).GetComponentAsTMP(), nullptr);

  // An unsupported component and a null one behave alike: writes and activation are ignored, and
  // reads return empty text, false, white or 0. The casts give both list entries the same type.
  for (eng::Component* none :
       {static_cast<eng::Component*>(foreign), static_cast<eng::Component*>(nullptr)}) {
    Field_UI_Input input(none);
    input.SetText("x");
    input.Activate();
    EXPECT_EQ(input.GetText(), "");
    EXPECT_FALSE(input.GetInteractable());
    EXPECT_EQ(input.GetColor(), eng::Color::White());
    EXPECT_EQ(input.GetCharacterLimit(), 0);
    EXPECT_EQ(input.GetProcessedText(), "");
  }
}

TEST_F(FieldUiInputTest, ALimitOnAnExtendedFieldGoesThroughItsOwnLimit) {
  auto* field = MakeField(600, [](E_TMP_Input_Field_P_2* f) {
    // Starts with the limit taken from a named constant. Setting a number must store it and switch
    // the constant off, so that the key no longer decides.
    f->m_UseCharacterLimit = true;
    f->m_UseCharacterLimitConstantKey = true;
    f->m_CharacterLimitConstantKey = "Some_Key";
  });
  Field_UI_Input(field).SetCharacterLimit(5);
  EXPECT_EQ(field->m_CharacterLimitValue, 5);
  EXPECT_FALSE(field->m_UseCharacterLimitConstantKey);
}

TEST_F(FieldUiInputTest, ActivatingASelectedAdvancedFieldDoesNotRestartEditing) {
  auto* object = eng::SceneObject::Create("Advanced");
  auto* advanced = object->AddComponent<E_Advanced_Input_Field_P_2>();
  int selections = 0;
  // Counts changes to selected and ignores changes to unselected, so Deactivate does not add to
  // the total.
  advanced->OnSelectionChanged().AddListener(
      [&](bool selected) { selections += selected ? 1 : 0; });
  Field_UI_Input input(advanced);
  input.Activate();
  // The field is already selected, so this call must raise no second selection event. After
  // Deactivate, the next activation counts again and brings the total to 2.
  input.Activate();
  EXPECT_EQ(selections, 1);
  input.Deactivate();
  EXPECT_FALSE(advanced->isFocused());
  input.Activate();
  EXPECT_EQ(selections, 2);
}

}  // namespace e_tmp_input_field_test
