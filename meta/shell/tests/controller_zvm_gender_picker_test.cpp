// The shipped gender picker over a real UI manager: default and title labels, the image buttons
// reporting as the text buttons, the back key leaving it open, missing buttons logged and
// skipped, and a caller's action that destroys the picker.
#include "meta/shell/profile/controller_zvm_gender_picker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/levels/data_zvm_progression_title.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/shell/popups/template_zvm_shell_popups.h"

namespace gender_picker_test {

using KVX::KVXGender;
using ZVM::Shell::Controller_ZVM_Gender_Picker;
using ZVM::Shell::Elements_ZVM_Gender_Picker;

// Puts the picker that ships with the game on a real UI manager and checks its labels, what each
// button reports and when it closes. BuildTemplate takes the shipped template and can remove one
// button; PickerScene copies it, sets a callback that collects the picked genders, shows the
// picker and lets the scene settle. Each case builds its own PickerScene, because a pick closes
// the picker. Text translates a key through the same localization service the labels are checked
// against, so expectations hold whatever the wording.
std::string Text(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

// The shipped template, with the named button taken out (none when the name is empty).
Controller_ZVM_Gender_Picker* BuildTemplate(const std::string& missing) {
  eng::SceneObject* root = ZVM::Shell::Template_ZVM_Shell_Popups::BuildGenderPicker();
  root->SetActive(false);
  auto* controller = root->GetComponent<Controller_ZVM_Gender_Picker>();
  // at() throws if the shipped controller has no layout, so the test stops here instead of reading
  // past the end.
  Elements_ZVM_Gender_Picker* e = controller->layoutPrefabs.at(0).Get();
  // The names are compared with the missing argument and appear word for word in the expected log
  // message, so they must match the field names.
  for (auto [field, name] : std::vector<std::pair<eng::ObjPtr<KVX::KVXTMPButton>*, const char*>>{
           {&e->buttonFemale, "buttonFemale"},
           {&e->buttonMale, "buttonMale"},
           {&e->buttonImageFemale, "buttonImageFemale"},
           {&e->buttonImageMale, "buttonImageMale"}}) {
    // An empty argument matches no name, so nothing is removed.
    if (missing != name || !*field) continue;
    // Both the object and the field go, and before the template is copied, so the shown picker
    // never had the button.
    eng::DestroyImmediate((*field)->GetSceneObject());
    *field = nullptr;
  }
  return controller;
}

class GenderPickerTest : public localization_test_support::LocalizationRun {};

struct PickerScene {
  explicit PickerScene(const std::string& missing = "", bool withTitle = false) {
    // Set up before the picker is copied and shown, so the title is there when the labels are
    // filled in. Without it this scene gets no progression manager, and the default names are
    // expected.
    if (withTitle) {
      auto* progression =
          scene.root->GetSceneObject()->AddComponent<ZVM::Progression::Manager_ZVM_Progression>();
      auto titles = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Title>();
      // The female key comes before the male one; the label test would catch a swap.
      titles->AddNewTitle(1, 0, "ZVM_TITLE_ROOKIE_FEMALE", "ZVM_TITLE_ROOKIE_MALE");
      progression->titles = titles;
      progression->playerLevel = 2;
    }
    Controller_ZVM_Gender_Picker* templ = BuildTemplate(missing);
    picker = scene.ui->InstantiateMultiLayoutUI(templ, scene.root->GetTransform());
    eng::DestroyImmediate(templ->GetSceneObject());
    // The callback keeps a pointer to this PickerScene, so the object must stay where it was built
    // and not be copied or moved.
    picker->SetGenderPickedCallback([this](KVXGender gender) { picks.push_back(gender); });
    scene.ui->ShowView(picker.Get());
    scene.Settle();
  }
  Elements_ZVM_Gender_Picker* E() const { return picker->currentlyDisplayedElement(); }
  // False for a destroyed picker as well as for a dismissed one.
  bool Displayed() const { return picker && scene.ui->IsViewDisplayed(picker.Get()); }

  view_test::Scene scene;
  eng::ObjPtr<Controller_ZVM_Gender_Picker> picker;
  std::vector<KVXGender> picks;
};

TEST_F(GenderPickerTest, LabelsAreTheDefaultsWithoutATitleAndTheTitlesNamesWithOne) {
  // Each pass has a scene of its own, so the title from the second cannot leak into the first.
  for (const bool withTitle : {false, true}) {
    SCOPED_TRACE(withTitle);
    PickerScene s("", withTitle);
    EXPECT_EQ(s.E()->buttonFemale->label->Text(),
              Text(withTitle ? "ZVM_TITLE_ROOKIE_FEMALE" : "ZVM_PROGRESSION_FEMALE"));
    EXPECT_EQ(s.E()->buttonMale->label->Text(),
              Text(withTitle ? "ZVM_TITLE_ROOKIE_MALE" : "ZVM_PROGRESSION_MALE"));
  }
}

TEST_F(GenderPickerTest, EachButtonReportsItsGenderOnceAndThePickerCloses) {
  struct Case {
    const char* button;
    KVXGender gender;
  };
  for (const Case& c :
       {Case{"buttonFemale", KVXGender::Female}, Case{"buttonImageFemale", KVXGender::Female},
        Case{"buttonMale", KVXGender::Male}, Case{"buttonImageMale", KVXGender::Male}}) {
    SCOPED_TRACE(c.button);
    PickerScene s;
    const std::string name = c.button;
    Elements_ZVM_Gender_Picker* e = s.E();
    // Finds the button in the shown copy by name; the last branch takes what is left,
    // buttonImageMale.
    KVX::KVXTMPButton* button = name == "buttonFemale"        ? e->buttonFemale.Get()
                                : name == "buttonImageFemale" ? e->buttonImageFemale.Get()
                                : name == "buttonMale"        ? e->buttonMale.Get()
                                                              : e->buttonImageMale.Get();
    button->Press();
    // Read before Settle: the report is made during the press, exactly once, while the closing is
    // checked only after the scene has settled.
    EXPECT_EQ(s.picks, std::vector<KVXGender>{c.gender});
    s.scene.Settle();
    EXPECT_FALSE(s.Displayed());
  }
}

TEST_F(GenderPickerTest, TheBackKeyLeavesItOpen) {
  PickerScene s;
  // Returns true although nothing closes: the key is used up here and not passed on.
  EXPECT_TRUE(s.picker->HandleBackButtonPressed());
  EXPECT_FALSE(s.picker->clickingDimmerDismissesView());
  // Called directly even though dimmer clicks are switched off; it must neither close the picker
  // nor report a gender.
  s.picker->ViewDismissedByClickingDimmer();
  s.scene.Settle();
  EXPECT_TRUE(s.Displayed());
  EXPECT_TRUE(s.picks.empty());
}

TEST_F(GenderPickerTest, TheShownPickersDimmerIsItsOwnCopy) {
  PickerScene s;
  KVX::KVXBackgroundDimmer* dimmer = s.picker->dimmer();
  ASSERT_NE(dimmer, nullptr);
  // The parent must be the shown picker. A reference still pointing into the template would be
  // dead by now, since the template was destroyed after copying.
  EXPECT_EQ(dimmer->GetSceneObject()->Parent(), s.picker->GetSceneObject());
  // Its shade is its own picture, and the shown picker darkens what lies under it.
  ASSERT_NE(dimmer->target, nullptr) << "the dimmer has no shade to dim with";
  EXPECT_EQ(dimmer->target->GetSceneObject(), dimmer->GetSceneObject());
  EXPECT_TRUE(dimmer->isVisible());
}

TEST_F(GenderPickerTest, AMissingButtonIsLoggedAndSkipped) {
  for (const char* missing :
       {"buttonFemale", "buttonMale", "buttonImageFemale", "buttonImageMale"}) {
    SCOPED_TRACE(missing);
    // Starts before the picker is built, because the missing reference is reported while it is
    // being set up or shown.
    eng::LogCapture logs;
    PickerScene s(missing);
    EXPECT_TRUE(logs.Contains(
        eng::LogLevel::Error,
        std::string("[Elements_ZVM_Gender_Picker]: Reference to ") + missing + " Is Missing!"));
    // Counts everything logged under the element's name, so a repeated report or one about a
    // button that is present fails the test.
    size_t pickerErrors = 0;
    for (const eng::LogEntry& entry : logs.Entries())
      pickerErrors +=
          entry.message.find("[Elements_ZVM_Gender_Picker]") != std::string::npos ? 1 : 0;
    EXPECT_EQ(pickerErrors, 1u);
    // The framework logger keeps it for the log view.
    std::vector<std::string> history;
    KVX::KVXLogger::FillListWithHistory(KVX::KVXLogger::LogType::Error, history,
                                        KVX::KVXLogger::HISTORY_COUNT);
    EXPECT_NE(std::find(history.begin(), history.end(),
                        std::string("[Elements_ZVM_Gender_Picker]: Reference to ") + missing +
                            " Is Missing!"),
              history.end());
    // Empties the history, so the next case cannot find an entry left by this one.
    KVX::KVXLogger::ClearLog();
    // Skipped only in the case that removed this very button. In the other three, a press shows
    // that the remaining buttons were still hooked up after the error.
    if (s.E()->buttonImageMale) {
      s.E()->buttonImageMale->Press();
      EXPECT_EQ(s.picks, std::vector<KVXGender>{KVXGender::Male});
    }
  }
}

TEST_F(GenderPickerTest, ACallbackThatDestroysThePicker) {
  PickerScene s;
  // Takes the place of the collecting callback set by PickerScene.
  s.picker->SetGenderPickedCallback([&s](KVXGender gender) {
    // Recorded before the picker is destroyed, because the picker holds this callback and may take
    // it along.
    s.picks.push_back(gender);
    eng::DestroyImmediate(s.picker->GetSceneObject());
  });
  // The button belongs to the picker, so both are gone by the time Press returns.
  s.E()->buttonFemale->Press();
  EXPECT_EQ(s.picks, std::vector<KVXGender>{KVXGender::Female});
  EXPECT_FALSE(s.picker);
  // Lets the scene run on after the destruction, so a closing step still waiting for the picker
  // would show up.
  s.scene.Settle();
}

}  // namespace gender_picker_test
