// The score warning over the view test scene: a warning template with one phone layout holding
// the six category icons, its title, text, "never show again" box and close button.
#include "games/dice/screens/flow/controller_roll_mere_warning.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/toggle.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"

namespace flow_warning_popup_test {

using KVX::KVXLayout;
using Rollmere::Controller_Roll_Mere_Warning;
using Rollmere::Elements_Roll_Mere_Warning;
using S = Rollmere::Slot_Roll_Mere_ScoreType;

// The template's only layout has this type and Init asks for the same one.
const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);

// The LayoutRect goes on ahead of the wanted component, and the component is what the caller gets
// back.
template <class C>
C* Part(eng::SceneObject* parent, const char* name) {
  auto* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<C>();
}

// Sets up a complete warning box that has been through Init but is not yet shown. The view scene
// is a member, so it is ready before the constructor body uses its canvas.
struct Scene {
  Scene() {
    auto* root = eng::SceneObject::Create("Warning", scene.canvas);
    root->AddComponent<eng::LayoutRect>();
    root->AddComponent<eng::CanvasGroup>();
    auto* templ = root->AddComponent<Controller_Roll_Mere_Warning>();
    auto* layouts = eng::SceneObject::Create("Layouts", root);
    layouts->SetActive(false);
    auto* layoutObject = eng::SceneObject::Create("Phone", layouts);
    layoutObject->AddComponent<eng::LayoutRect>();
    auto* layout = layoutObject->AddComponent<Elements_Roll_Mere_Warning>();
    layout->_layoutType = kPhonePortrait;
    layout->titleText = Part<eng::Label>(layoutObject, "Title");
    layout->mainText = Part<eng::Label>(layoutObject, "Main");
    layout->checkBoxToggle = Part<eng::Toggle>(layoutObject, "Check");
    layout->checkBoxText = Part<eng::Label>(layoutObject, "CheckText");
    auto* close = Part<KVX::KVXTMPButton>(layoutObject, "Close");
    close->label = Part<eng::Label>(close->GetSceneObject(), "Caption");
    // The close button is the layout's button2; its caption is a separate label that the box fills
    // in.
    layout->button2 = close;
    // The list holds the addresses of the layout's icon fields, so the loop assigns a new object
    // to each field directly.
    for (auto* icon :
         {&layout->FullHouseIcon, &layout->SmallStraightIcon, &layout->LargeStraightIcon,
          &layout->SmallFlushIcon, &layout->LargeFlushIcon, &layout->QuintzoIcon}) {
      *icon = eng::SceneObject::Create("Icon", layoutObject);
    }
    // The template's own look: the full-house icon shows.
    layout->SmallStraightIcon->SetActive(false);
    // Leaving one icon on gives the template a recognisable state, which the Chance row relies on
    // to show that nothing was changed.
    layout->LargeStraightIcon->SetActive(false);
    layout->SmallFlushIcon->SetActive(false);
    layout->LargeFlushIcon->SetActive(false);
    layout->QuintzoIcon->SetActive(false);
    templ->layoutPrefabs.emplace_back(layout);
    box = templ;
    // The layout is complete and registered by now, icons' states included, so what Init sets up
    // starts from this look.
    box->Init(kPhonePortrait, KVXLayout());
  }

  // Also usable before the box is shown: the text test reads and writes the displayed element
  // straight after Init.
  Elements_Roll_Mere_Warning* Shown() const {
    return dynamic_cast<Elements_Roll_Mere_Warning*>(box->currentlyDisplayedElement());
  }
  // The order of the icons here must stay the same as in the test table's icons lists, because the
  // two are compared position by position.
  std::vector<bool> Icons() const {
    Elements_Roll_Mere_Warning* shown = Shown();
    std::vector<bool> on;
    for (auto* icon : {&shown->FullHouseIcon, &shown->SmallStraightIcon, &shown->LargeStraightIcon,
                       &shown->SmallFlushIcon, &shown->LargeFlushIcon, &shown->QuintzoIcon}) {
      on.push_back((*icon)->ActiveSelf());
    }
    return on;
  }

  view_test::Scene scene;
  eng::ObjPtr<Controller_Roll_Mere_Warning> box;
};

// Goes from the key's name to a key and from there to the text of the current language.
std::string Loc(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// On the shipped tables: the player reads the texts, never their keys.
class WarningPopupTextsTest : public localization_test_support::LocalizationRun {};

// Each row builds its own Scene, so icons switched on for one category cannot carry over into the
// next.
TEST_F(WarningPopupTextsTest, EachCategoryShowsItsIconsAndTextAndOtherTypesChangeNeither) {
  struct Case {
    S kind;
    std::vector<bool>
        icons;  // full house, small and large straight, small and large flush, five of a kind
    const char* body;
  };
  // The small and large variants share a result: either straight shows both straight icons and one
  // common body, and the flushes do likewise. A null body marks the type for which the template's
  // text has to stay.
  const Case cases[] = {
      {S::FullHouse, {true, false, false, false, false, false}, "ROLLMERE_WARNING_FULL_HOUSE_BODY"},
      {S::SmallStraight,
       {false, true, true, false, false, false},
       "ROLLMERE_WARNING_STRAIGHT_BODY"},
      {S::LargeStraight,
       {false, true, true, false, false, false},
       "ROLLMERE_WARNING_STRAIGHT_BODY"},
      {S::SmallFlush, {false, false, false, true, true, false}, "ROLLMERE_WARNING_FLUSH_BODY"},
      {S::LargeFlush, {false, false, false, true, true, false}, "ROLLMERE_WARNING_FLUSH_BODY"},
      {S::Quintzo, {false, false, false, false, false, true}, "ROLLMERE_WARNING_POPUP_BODY"},
      // As the template has them, and its text.
      {S::Chance, {true, false, false, false, false, false}, nullptr},
  };
  // A fixed English text proves that the tables are loaded. Comparing with Loc alone would also
  // succeed if both sides fell back to the key, which is why the texts are checked against their
  // keys too.
  EXPECT_EQ(Loc("ROLLMERE_WARNING_POPUP_TITLE"), "Are you sure?") << "the shipped English";
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.kind));
    Scene s;
    // A marker text: the Chance row must still find it after the set-up, the other rows must have
    // replaced it.
    s.Shown()->mainText->SetText("Template text");
    // No action is needed, as this test does not press Close.
    s.box->SetUpForSlot(c.kind, nullptr);
    EXPECT_EQ(s.Icons(), c.icons);
    EXPECT_EQ(s.Shown()->mainText->Text(), c.body ? Loc(c.body) : "Template text");
    if (c.body) {
      EXPECT_NE(s.Shown()->mainText->Text(), c.body) << "the text, not its key";
    }
    EXPECT_EQ(s.Shown()->titleText->Text(), "Are you sure?");
    EXPECT_EQ(s.Shown()->checkBoxText->Text(), Loc("ROLLMERE_WARNING_POPUP_NEVER_SHOW_AGAIN"));
    EXPECT_NE(s.Shown()->checkBoxText->Text(), "ROLLMERE_WARNING_POPUP_NEVER_SHOW_AGAIN");
    EXPECT_FALSE(s.Shown()->checkBoxToggle->IsOn());
    EXPECT_EQ(s.Shown()->button2->label->Text(), Loc("ZVM_CLOSE"));
    EXPECT_NE(s.Shown()->button2->label->Text(), "ZVM_CLOSE");
  }
}

// The action given to SetUpForSlot is the "never again" one, so it has to run once when the box is
// ticked and not at all otherwise. The popup closes in both cases.
TEST(WarningPopupTest, CloseWithTheBoxTickedStopsFurtherWarningsAndUntickedDoesNot) {
  struct Case {
    const char* name;
    bool tick;
    bool destroyInAction;
    int expected;
  };
  const Case cases[] = {
      {"ticked", true, false, 1},
      {"unticked", false, false, 0},
      {"ticked, the action destroys the box", true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    int neverAgain = 0;
    eng::ObjPtr<Controller_Roll_Mere_Warning> handle = s.box;
    // In the last row the action destroys the box while its close press is still being handled, so
    // the box must not be used after the action returns.
    s.box->SetUpForSlot(S::FullHouse, [&] {
      ++neverAgain;
      if (c.destroyInAction && handle) eng::DestroyImmediate(handle->GetSceneObject());
    });
    s.scene.ui->ShowView(s.box.Get());
    s.scene.Settle();
    // The tick comes after the set-up and the showing, so a choice read any earlier would still be
    // unticked.
    if (c.tick) s.Shown()->checkBoxToggle->SetIsOn(true);
    s.Shown()->button2->Press();
    s.scene.Frames(20);
    EXPECT_EQ(neverAgain, c.expected);
    // The handle is asked first, since in the last row there is no box left to look up.
    EXPECT_FALSE(handle && s.scene.ui->IsViewDisplayed(handle.Get()));
  }
}

}  // namespace flow_warning_popup_test
