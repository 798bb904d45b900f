// The sort button's cycle, and the status markers a tabbed form declares.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/util/extension_status.h"
#include "foundation/util/ui_attributes.h"
#include "testing/frame_driver.h"
#include "ui/kit/meta_corvel_image.h"
#include "ui/kit/windows/button_ui_sort.h"

namespace button_ui_sort_test {

using Corvel::UI::Button_UI_Sort;

// A sprite table that records the names looked up.
class RecordingTable : public Corvel::Util::ISpritePathTable {
 public:
  // Lookups arrive through a const method, which is why the list of names is mutable.
  std::string GetGUID(std::string_view name) const override {
    asked.emplace_back(name);
    return "";
  }
  mutable std::vector<std::string> asked;
};

class ButtonUiSortTest : public ::testing::Test {
 protected:
  // The table hangs on the arrow's own object, next to its image, so each arrow change shows up as
  // a lookup by sprite name. The fixture shares ownership of the table and can read the names even
  // after the button is destroyed.
  void SetUp() override {
    auto* object = eng::SceneObject::Create("Sort");
    sort_ = object->AddComponent<Button_UI_Sort>();
    sort_->Text = eng::SceneObject::Create("Label", object)->AddComponent<eng::Label>();
    auto* arrow = eng::SceneObject::Create("Arrow", object);
    sort_->Arrow = arrow->AddComponent<eng::Image>();
    arrow->AddComponent<Corvel::UIKit::Meta_Corvel_Image>()->scriptableObject = table_;
  }

  testing_support::FrameDriver frames_;
  std::shared_ptr<RecordingTable> table_ = std::make_shared<RecordingTable>();
  Button_UI_Sort* sort_ = nullptr;
  std::vector<std::string> runs_;
};

TEST_F(ButtonUiSortTest, SetDataStartsDescendingAndClicksAlternate) {
  // The up action comes before the down action in the argument list, yet down is the one that runs
  // first. SetData itself sets the arrow and runs that action, before any click.
  sort_->SetData(
      "Prize", [this] { runs_.push_back("up"); }, [this] { runs_.push_back("down"); });
  EXPECT_EQ(sort_->Text->Text(), "Prize");
  EXPECT_FALSE(sort_->IsUp());
  EXPECT_EQ(table_->asked, (std::vector<std::string>{"SZ_common_icon_down"}));
  EXPECT_EQ(runs_, (std::vector<std::string>{"down"}));

  // Each click flips the direction, then looks up one sprite and runs one action, so two clicks
  // after SetData leave three entries in both lists.
  sort_->OnClicked();
  EXPECT_TRUE(sort_->IsUp());
  sort_->OnClicked();
  EXPECT_FALSE(sort_->IsUp());
  EXPECT_EQ(runs_, (std::vector<std::string>{"down", "up", "down"}));
  EXPECT_EQ(table_->asked, (std::vector<std::string>{"SZ_common_icon_down", "SZ_common_icon_up",
                                                     "SZ_common_icon_down"}));
}

// Null actions are allowed and skipped: the arrow is still looked up once for SetData and once for
// the click.
TEST_F(ButtonUiSortTest, WithoutActionsOnlyTheArrowChanges) {
  sort_->SetData("Rank", nullptr, nullptr);
  sort_->OnClicked();
  EXPECT_EQ(table_->asked, (std::vector<std::string>{"SZ_common_icon_down", "SZ_common_icon_up"}));
}

TEST_F(ButtonUiSortTest, AnActionMayDestroyTheButton) {
  eng::ObjPtr<Button_UI_Sort> sort(sort_);
  // The destroying action is the up one and down is null, so SetData leaves the button alive and
  // the first click destroys it from inside its own handler.
  sort_->SetData(
      "Prize", [this] { eng::DestroyImmediate(sort_->GetSceneObject()); }, nullptr);
  sort_->OnClicked();
  // Read through the handle, since sort_ dangles from here on.
  EXPECT_FALSE(sort.IsAlive());
}

// Tabs is SignIn and SignUp combined (1 | 2 = 3), so a marker with Tabs covers both tabs. Verify
// has a bit of its own.
RT_FLAGS_ENUM(LoginStep, int32_t, (None, 0)(SignIn, 1)(SignUp, 2)(Tabs, 3)(Verify, 4))

// A tabbed form: a tab row on both tabs, one panel per tab, a panel with two markers, an
// entry hook per marker and a radio pair.
class TabbedForm : public eng::Behaviour, public eng::IDescribedMembers {
 public:
  // The visitor receives the addresses of the markers. Being static, they outlive the call and are
  // shared by all forms of this type.
  void DescribeMembers(eng::MemberVisitor& v) override {
    using Corvel::Util::EnterStatusAttribute;
    using Corvel::Util::UIRadioAttribute;
    using Corvel::Util::UIStatusAttribute;
    static const UIStatusAttribute kTabs{LoginStep::Tabs};
    static const UIStatusAttribute kSignIn{LoginStep::SignIn};
    static const UIStatusAttribute kSignUp{LoginStep::SignUp};
    static const UIStatusAttribute kVerify{LoginStep::Verify};
    static const EnterStatusAttribute kEnterTabs{LoginStep::Tabs};
    static const EnterStatusAttribute kEnterVerify{LoginStep::Verify};
    static const UIRadioAttribute kPair{"Second"};
    v.Field("TabRow", TabRow, eng::MemberAccess::Public, {&kTabs});
    v.Field("SignInPanel", SignInPanel, eng::MemberAccess::Public, {&kSignIn});
    // The order of the two markers matters: each one sets the panel's visibility in turn, so
    // SignUp has the final say.
    v.Field("VerifyThenSignUp", Twice, eng::MemberAccess::Public, {&kVerify, &kSignUp});
    v.Field("First", First, eng::MemberAccess::Public, {&kPair});
    v.Method("OnEnterTabs", [this] { entered.push_back("tabs"); }, eng::MemberAccess::Public,
             {&kEnterTabs});
    v.Method("OnEnterVerify", [this] { entered.push_back("verify"); }, eng::MemberAccess::Public,
             {&kEnterVerify});
  }
  // First stays null in the test; it carries a radio marker and no status marker.
  eng::ObjPtr<eng::SceneObject> TabRow, SignInPanel, Twice, First;
  std::vector<std::string> entered;
};

TEST(KitStatusFormTest, StatusesShowTheirChildrenAndRunTheirHooks) {
  testing_support::FrameDriver frames;
  auto* form = eng::SceneObject::Create("Form")->AddComponent<TabbedForm>();
  form->TabRow = eng::SceneObject::Create("TabRow");
  form->SignInPanel = eng::SceneObject::Create("SignIn");
  form->Twice = eng::SceneObject::Create("Twice");
  struct Case {
    LoginStep status;
    bool tabs, signIn, twice;
    std::vector<std::string> entered;
  };
  // A marker applies when it contains all bits of the status. For SignIn (1), Tabs (3) contains
  // it, while Verify (4) and SignUp (2) don't. For Verify, the Twice panel is first shown by its
  // Verify marker and then hidden again by SignUp.
  const Case cases[] = {
      {LoginStep::None, true, true, true, {"tabs", "verify"}},  // None is in every flag
      {LoginStep::SignIn, true, true, false, {"tabs"}},
      {LoginStep::SignUp, true, false, true, {"tabs"}},  // the last marker decides
      {LoginStep::Verify, false, false, false, {"verify"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.status));
    // The hooks append, so the list is emptied to hold the calls of this case alone.
    form->entered.clear();
    Corvel::Util::Extension::SetStatusUpdate(*form, c.status);
    EXPECT_EQ(form->TabRow->ActiveSelf(), c.tabs);
    EXPECT_EQ(form->SignInPanel->ActiveSelf(), c.signIn);
    EXPECT_EQ(form->Twice->ActiveSelf(), c.twice);
    EXPECT_EQ(form->entered, c.entered);
  }
  eng::LogCapture log;
  // A radio name that no field carries is reported as an error in the log and doesn't throw.
  Corvel::Util::Extension::SetRadio(*form, "Nowhere");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Not found field named (Nowhere)"));
}

}  // namespace button_ui_sort_test
