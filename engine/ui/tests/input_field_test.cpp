#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"
#include "testing/ui_driver.h"

namespace {

using eng::InputField;

class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    ui_test_tree::MakeEventSystem();
    eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
    eng::LayoutRect* rect = ui_test_tree::Centered(canvas->GetSceneObject(), "Name", {0, 0}, {400, 80});
    field = rect->GetSceneObject()->AddComponent<InputField>();
    eng::LayoutRect* textRect = ui_test_tree::Stretched(rect->GetSceneObject(), "Text");
    label = textRect->GetSceneObject()->AddComponent<eng::Label>();
    field->SetTextComponent(label);
    field->OnValueChanged().AddListener([this](const std::string& text) { changes.push_back(text); });
  }

  testing_support::FrameDriver frames;
  testing_support::UiDriver ui{frames};
  InputField* field = nullptr;
  eng::Label* label = nullptr;
  std::vector<std::string> changes;
};

TEST_F(InputFieldTest, TypedTextPassesTheContentTypeOrTheValidatorThenTheLimit) {
  const auto lettersAndSpace = [](const std::u16string&, int, char16_t c) -> char16_t {
    return (c >= u'a' && c <= u'z') || c == u' ' ? c : 0;
  };
  struct Case {
    const char* name;
    InputField::ContentType type;
    bool withValidator;
    int limit;
    std::string typed;
    std::string shown;
  };
  const Case cases[] = {
      {"standard keeps everything", InputField::ContentType::Standard, false, 0, "a-b é!", "a-b é!"},
      {"alphanumeric drops the rest", InputField::ContentType::Alphanumeric, false, 0, "Ab 1-é!", "Ab1"},
      {"integer takes a leading minus only", InputField::ContentType::IntegerNumber, false, 0, "-1-2x3", "-123"},
      {"a validator replaces the content check", InputField::ContentType::Alphanumeric, true, 0, "ab c1D", "ab c"},
      {"the limit stops typing", InputField::ContentType::Standard, false, 4, "abcdef", "abcd"},
      {"dropped characters do not count", InputField::ContentType::Alphanumeric, false, 3, "a!!b!!c!!d", "abc"},
      {"empty", InputField::ContentType::Standard, false, 2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field->SetTextWithoutNotify("");
    field->SetContentType(c.type);
    field->SetValidator(c.withValidator ? InputField::Validator(lettersAndSpace) : InputField::Validator());
    field->SetCharacterLimit(c.limit);
    ASSERT_TRUE(ui.TypeText("Name", c.typed));
    EXPECT_EQ(field->text(), c.shown);
    EXPECT_EQ(label->Text(), c.shown);
  }
}

TEST_F(InputFieldTest, ChangeEventsFollowRealChangesAndSettingMaySkipThem) {
  ASSERT_TRUE(ui.TypeText("Name", "abc"));
  ASSERT_TRUE(ui.TypeText("Name", "abc"));  // the same text: no change
  field->SetTextWithoutNotify("quiet");
  field->SetCharacterLimit(3);
  field->SetText("loud");
  EXPECT_EQ(changes, (std::vector<std::string>{"abc", "lou"}));
  EXPECT_EQ(label->Text(), "lou");
  field->SetInteractable(false);
  ASSERT_TRUE(ui.TypeText("Name", "xyz"));
  EXPECT_EQ(field->text(), "lou");
}

TEST_F(InputFieldTest, AListenerMayDestroyTheFieldItListensTo) {
  struct Case {
    const char* name;
    bool bySubmit;
  };
  for (const Case c : {Case{"on change", false}, Case{"on submit", true}}) {
    SCOPED_TRACE(c.name);
    eng::ObjPtr<eng::SceneObject> owner(field->GetSceneObject());
    std::vector<std::string> seen;
    auto destroy = [owner, &seen](const std::string& text) {
      seen.push_back(text);
      eng::DestroyImmediate(owner.Get());
    };
    if (c.bySubmit) {
      field->OnEndEdit().AddListener(destroy);
      field->SetTextWithoutNotify("done");
      field->SubmitText();
    } else {
      field->OnValueChanged().AddListener(destroy);
      field->OnValueChanged().AddListener([&seen](const std::string& text) { seen.push_back(text + "!"); });
      field->ReceiveText("gone");
    }
    EXPECT_FALSE(owner.IsAlive());
    const std::vector<std::string> expected =
        c.bySubmit ? std::vector<std::string>{"done"} : std::vector<std::string>{"gone", "gone!"};
    EXPECT_EQ(seen, expected);
    SetUp();
  }
}

}  // namespace
