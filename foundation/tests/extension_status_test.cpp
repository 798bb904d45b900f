/*
 * Exercises the helpers that switch UI members through the attributes an object reports about
 * itself: radio groups, status panels and entry hooks. Form hands its fields, methods and markers
 * to a visitor, and the Ext calls are judged by which objects stay active and by what the hooks
 * append to the shared Calls() list. That list outlives a test, so the fixture empties it in SetUp
 * and a test that reads it per case empties it again. SetStatusUpdate covers panels first and
 * hooks second, while UIStatusUpdate and EnterStatusUpdate handle one half each.
 */
#include "foundation/util/extension_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "foundation/util/ui_attributes.h"
#include "testing/frame_driver.h"

namespace {

namespace Ext = Corvel::Util::Extension;
using Corvel::Util::EnterStatusAttribute;
using Corvel::Util::UIRadioAttribute;
using Corvel::Util::UIStatusAttribute;

// Both is SignIn | SignUp (1 | 2 = 3) and Help is a separate bit, so the inclusion tests below can
// tell a partial overlap from a full one. The values 5 and 8 have no member here.
RT_FLAGS_ENUM(FormStatus, int32_t, (None, 0)(SignIn, 1)(SignUp, 2)(Both, 3)(Help, 4))
RT_ENUM(OtherStatus, int32_t, (Plain, 1))

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A form declaring a radio group of three step panels (one of them a scene object), a field
// of another type inside the group, status panels and entry hooks.
class Form : public eng::Behaviour, public eng::IDescribedMembers {
 public:
  void DescribeMembers(eng::MemberVisitor& v) override {
    // The attributes are static because the visitor receives their addresses, which must stay
    // valid after DescribeMembers returns. This group leaves out StepOne itself, names StepTwo
    // first, and includes a field of another type and a name that no member has.
    static const UIRadioAttribute kFromOne{"StepTwo", "Count", "StepThree", "Missing"};
    static const UIRadioAttribute kFromTwo{"StepOne", "StepThree", "StepTwo"};
    static const UIRadioAttribute kFromThree{"StepOne", "StepTwo"};
    static const UIStatusAttribute kSignIn{FormStatus::SignIn};
    static const UIStatusAttribute kSignUp{FormStatus::SignUp};
    static const UIStatusAttribute kBoth{FormStatus::Both};
    static const UIStatusAttribute kHelp{FormStatus::Help};
    static const EnterStatusAttribute kEnterBoth{FormStatus::Both};
    static const EnterStatusAttribute kEnterSignIn{FormStatus::SignIn};
    v.Field("StepOne", StepOne, eng::MemberAccess::Public, {&kFromOne});
    v.Field("StepTwo", StepTwo, eng::MemberAccess::Public, {&kFromTwo});
    v.Field("StepThree", StepThree, eng::MemberAccess::Public, {&kFromThree});
    v.OtherField("Count", eng::MemberAccess::Public);
    // Carries the same marker as StepOne, so its being non-public is what keeps it out of the
    // radio calls.
    v.Field("_hidden", _hidden, eng::MemberAccess::NonPublic, {&kFromOne});
    v.Field("PanelSignIn", PanelSignIn, eng::MemberAccess::Public, {&kSignIn});
    v.Field("PanelSignUp", PanelSignUp, eng::MemberAccess::Public, {&kSignUp});
    v.Field("PanelBoth", PanelBoth, eng::MemberAccess::Public, {&kBoth});
    // Two markers: the last one decides.
    v.Field("PanelLast", PanelLast, eng::MemberAccess::Public, {&kSignIn, &kHelp});
    // Described ahead of the fixed hooks, so a hook added by a test runs before "any" and "signin"
    // and can show what happens to the ones after it.
    for (auto& hook : extraHooks)
      v.Method(hook.name, hook.invoke, eng::MemberAccess::Public, {hook.marker});
    v.Method("OnEnterAny", [] { Calls().push_back("any"); }, eng::MemberAccess::Public,
             {&kEnterBoth});
    v.Method("OnEnterSignIn", [] { Calls().push_back("signin"); }, eng::MemberAccess::Public,
             {&kEnterSignIn});
    // Its flag matches the same statuses as OnEnterAny; "private" must still be absent from
    // Calls(), which proves that access is checked.
    v.Method("_onEnterPrivate", [] { Calls().push_back("private"); }, eng::MemberAccess::NonPublic,
             {&kEnterBoth});
    v.Method("Unmarked", [] { Calls().push_back("unmarked"); });
  }

  struct Hook {
    std::string name;
    std::function<void()> invoke;
    // Not owned: the marker has to outlive the form, which is why the tests below pass static
    // attributes.
    const eng::MemberAttribute* marker;
  };
  std::vector<Hook> extraHooks;

  eng::ObjPtr<eng::Image> StepOne;
  eng::ObjPtr<eng::Image> StepTwo;
  eng::ObjPtr<eng::SceneObject> StepThree;
  eng::ObjPtr<eng::Image> _hidden;
  eng::ObjPtr<eng::Image> PanelSignIn;
  eng::ObjPtr<eng::Image> PanelSignUp;
  eng::ObjPtr<eng::SceneObject> PanelBoth;
  eng::ObjPtr<eng::Image> PanelLast;
};

class ExtensionStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    form_ = eng::SceneObject::Create("Form")->AddComponent<Form>();
    form_->StepOne = Element("StepOne");
    form_->StepTwo = Element("StepTwo");
    form_->StepThree = eng::SceneObject::Create("StepThree");
    form_->_hidden = Element("Hidden");
    form_->PanelSignIn = Element("PanelSignIn");
    form_->PanelSignUp = Element("PanelSignUp");
    form_->PanelBoth = eng::SceneObject::Create("PanelBoth");
    form_->PanelLast = Element("PanelLast");
  }
  // Gives the image a scene object of its own without a parent, so hiding one element cannot
  // change the state of another.
  static eng::Image* Element(const std::string& name) {
    return eng::SceneObject::Create(name)->AddComponent<eng::Image>();
  }
  // Fields may hold a component or a scene object. A component has no active flag of its own here,
  // so its owner is asked.
  static bool Active(const eng::ObjPtr<eng::Image>& c) { return c->GetSceneObject()->ActiveSelf(); }
  static bool Active(const eng::ObjPtr<eng::SceneObject>& o) { return o->ActiveSelf(); }
  std::vector<bool> Steps() const {
    return {Active(form_->StepOne), Active(form_->StepTwo), Active(form_->StepThree)};
  }
  std::vector<bool> Panels() const {
    return {Active(form_->PanelSignIn), Active(form_->PanelSignUp), Active(form_->PanelBoth)};
  }

  testing_support::FrameDriver driver_;
  Form* form_ = nullptr;
};

TEST_F(ExtensionStatusTest, SetRadioHidesTheGroupThenShowsTheNamedField) {
  struct Case {
    const char* field;
    std::vector<bool> steps;
  };
  const Case cases[] = {
      {"StepOne", {true, false, false}},    // skips the untyped and the unknown member
      {"StepTwo", {false, true, false}},    // lists itself: hidden first, shown after
      {"StepThree", {false, false, true}},  // a scene-object field
  };
  for (const Case& c : cases) {
    Ext::SetRadio(*form_, c.field);
    EXPECT_EQ(Steps(), c.steps) << c.field;
    EXPECT_TRUE(Active(form_->_hidden)) << "non-public members are not seen";
    eng::Object* shown = Ext::GetRadio(*form_, c.field);
    // Exactly one entry of steps is true per case, and it selects the expected object. The casts
    // give the branches one common type, since StepThree is a scene object and the others are
    // images.
    const eng::Object* expected = c.steps[2]   ? static_cast<eng::Object*>(form_->StepThree.Get())
                                  : c.steps[0] ? static_cast<eng::Object*>(form_->StepOne.Get())
                                               : static_cast<eng::Object*>(form_->StepTwo.Get());
    EXPECT_EQ(shown, expected) << c.field;
  }
}

TEST_F(ExtensionStatusTest, GetRadioChecksTheGroupBeforeTheFieldAndGivesNullWhenAllAreHidden) {
  Ext::SetRadio(*form_, "StepOne");
  // Makes two members active at once, a state SetRadio does not leave behind, so the result
  // reveals the search order.
  form_->StepTwo->GetSceneObject()->SetActive(true);
  // The group of StepOne lists StepTwo first.
  EXPECT_EQ(Ext::GetRadio(*form_, "StepOne"), form_->StepTwo.Get());
  form_->StepOne->GetSceneObject()->SetActive(false);
  form_->StepTwo->GetSceneObject()->SetActive(false);
  // StepThree was already hidden by SetRadio, so now neither the group nor the field itself has an
  // active object.
  EXPECT_EQ(Ext::GetRadio(*form_, "StepOne"), nullptr);
}

TEST_F(ExtensionStatusTest, AnUnknownOrNonPublicFieldLogsAndChangesNothing) {
  Ext::SetRadio(*form_, "StepOne");
  for (const char* name : {"Nope", "_hidden"}) {
    eng::LogCapture log;
    Ext::SetRadio(*form_, name);
    EXPECT_EQ(Ext::GetRadio(*form_, name), nullptr);
    // One error comes from SetRadio and one from GetRadio, as both look the field up by name.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2u);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, std::string("Not found field named (") + name + ")"));
    EXPECT_EQ(Steps(), (std::vector<bool>{true, false, false}));
  }
}

// A panel is shown when its flag contains all bits of the status: (flag & status) == status. For
// SignUp (2), PanelBoth gives 3 & 2 = 2 and is shown, while PanelSignIn gives 1 & 2 = 0 and is
// hidden. For Both (3), PanelSignIn gives 1 & 3 = 1, which is not 3, so a partial overlap hides
// it.
TEST_F(ExtensionStatusTest, StatusVisibilityFollowsFlagInclusion) {
  struct Case {
    Corvel::Util::StatusValue status;
    std::vector<bool> panels;  // SignIn, SignUp, Both
    bool last;                 // marked SignIn then Help
  };
  const Case cases[] = {
      {FormStatus::SignIn, {true, false, true}, false},
      {FormStatus::SignUp, {false, true, true}, false},
      {FormStatus::Both, {false, false, true}, false},
      {FormStatus::Help, {false, false, false}, true},
      {FormStatus::None, {true, true, true}, true},  // a zero status is in every flag
      {2, {false, true, true}, false},               // the bare integer of a member
  };
  for (const Case& c : cases) {
    Ext::UIStatusUpdate(*form_, c.status);
    EXPECT_EQ(Panels(), c.panels) << c.status.bits;
    EXPECT_EQ(Active(form_->PanelLast), c.last) << c.status.bits;
  }
  EXPECT_TRUE(Calls().empty()) << "visibility alone calls no hooks";
}

TEST_F(ExtensionStatusTest, AStatusWithoutAMemberNameThrowsAfterTheFieldsBeforeIt) {
  Ext::UIStatusUpdate(*form_, FormStatus::SignUp);
  // 5 is SignIn | Help, a combination without a member name. The bare integer 2 passes in the test
  // above because it equals SignUp.
  EXPECT_THROW(Ext::UIStatusUpdate(*form_, 5), rt::ArgumentException);
  EXPECT_THROW(Ext::UIStatusUpdate(*form_, OtherStatus::Plain), rt::ArgumentException);
  // The exception comes out of the visibility half, which runs before the hooks, so Calls() stays
  // empty even though this call would go on to them.
  EXPECT_THROW(Ext::SetStatusUpdate(*form_, static_cast<FormStatus>(8)), rt::ArgumentException);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(ExtensionStatusTest, SetStatusUpdateCallsPublicHooksWhoseFlagIncludesTheStatus) {
  struct Case {
    FormStatus status;
    std::vector<std::string> calls;
  };
  // The hooks use the same inclusion rule as the panels and run in the order they are described.
  // SignUp (2) is in Both (3) but not in SignIn (1), so "any" runs alone; Help (4) is in neither.
  const Case cases[] = {
      {FormStatus::SignIn, {"any", "signin"}},
      {FormStatus::SignUp, {"any"}},
      {FormStatus::Help, {}},
  };
  for (const Case& c : cases) {
    Calls().clear();
    Ext::SetStatusUpdate(*form_, c.status);
    EXPECT_EQ(Calls(), c.calls) << rt::ToString(c.status);
  }
  // Left by the last case, Help, whose bit is in none of these three flags; it shows that
  // SetStatusUpdate switched the panels too.
  EXPECT_EQ(Panels(), (std::vector<bool>{false, false, false}));
}

// An exception from a hook arrives wrapped, with the original kept as the inner exception, and
// ends the walk over the hooks.
TEST_F(ExtensionStatusTest, HookFailuresAndDoubleMarkersReachTheCaller) {
  static const EnterStatusAttribute kSignIn{FormStatus::SignIn};
  form_->extraHooks.push_back(
      {"Throws", [] { throw rt::InvalidOperationException("hook failed"); }, &kSignIn});
  try {
    Ext::EnterStatusUpdate(*form_, FormStatus::SignIn);
    // Without this, a call that throws nothing would skip the catch block and go unnoticed.
    ADD_FAILURE() << "no failure";
  } catch (const Corvel::Util::TargetInvocationException& failure) {
    ASSERT_NE(failure.InnerException(), nullptr);
    EXPECT_EQ(failure.InnerException()->TypeName(), "System.InvalidOperationException");
  }
  EXPECT_TRUE(Calls().empty()) << "the hooks after the failing one are not called";

  // Two entry markers on one method are ambiguous and throw before the method is called, unlike
  // two status markers on a field, where the last one wins. The type is a plain described object,
  // since EnterStatusUpdate needs no scene component.
  struct Twice final : eng::IDescribedMembers {
    void DescribeMembers(eng::MemberVisitor& v) override {
      static const EnterStatusAttribute kA{FormStatus::SignIn};
      static const EnterStatusAttribute kB{FormStatus::SignUp};
      v.Method("Hook", [] { Calls().push_back("twice"); }, eng::MemberAccess::Public, {&kA, &kB});
    }
  } twice;
  EXPECT_THROW(Ext::EnterStatusUpdate(twice, FormStatus::SignIn),
               Corvel::Util::AmbiguousMatchException);
  EXPECT_TRUE(Calls().empty());
}

// An entry hook (listed first) that destroys its window at once: no further hook runs on it.
TEST_F(ExtensionStatusTest, AHookMayDestroyItsWindow) {
  // Immediate destruction removes the form while its own hook is still on the stack; the deferred
  // kind leaves it usable for the remaining hooks.
  for (bool immediate : {true, false}) {
    Calls().clear();
    Form* form = eng::SceneObject::Create("Doomed")->AddComponent<Form>();
    static const EnterStatusAttribute kFirst{FormStatus::SignIn};
    form->extraHooks.push_back({"Destroy",
                                [form, immediate] {
                                  Calls().push_back("destroy");
                                  if (immediate) {
                                    eng::DestroyImmediate(form->GetSceneObject());
                                  } else {
                                    eng::Destroy(form->GetSceneObject());
                                  }
                                },
                                &kFirst});
    // Visibility first: the panels of the fresh form are empty references and are skipped.
    Ext::SetStatusUpdate(*form, FormStatus::SignIn);
    // Ends the frame so that the deferred destruction takes place within its own case.
    driver_.Tick();
    // A deferred destruction leaves the window whole until the end of the frame.
    const std::vector<std::string> expected =
        immediate ? std::vector<std::string>{"destroy"}
                  : std::vector<std::string>{"destroy", "any", "signin"};
    EXPECT_EQ(Calls(), expected) << immediate;
  }
}

// A listener that destroys a group member while the group is switched.
TEST_F(ExtensionStatusTest, SwitchingAGroupSurvivesAMemberDestroyedMeanwhile) {
  // Hiding StepTwo triggers OnDisable, and StepTwo comes before StepThree in StepOne's group, so
  // StepThree disappears before SetRadio reaches it.
  struct Killer : eng::Behaviour {
    eng::SceneObject* victim = nullptr;
    void OnDisable() override {
      if (victim) eng::DestroyImmediate(victim);
      // Cleared so that a later disable, such as the one during teardown, does not destroy through
      // a dangling pointer.
      victim = nullptr;
    }
  };
  auto* killer = form_->StepTwo->GetSceneObject()->AddComponent<Killer>();
  killer->victim = form_->StepThree.Get();
  Ext::SetRadio(*form_, "StepOne");
  // The reference tests false once its object is destroyed, and that is what lets SetRadio and the
  // GetRadio call below pass over it.
  EXPECT_FALSE(form_->StepThree);
  EXPECT_TRUE(Active(form_->StepOne));
  EXPECT_EQ(Ext::GetRadio(*form_, "StepOne"), form_->StepOne.Get());
}

}  // namespace
