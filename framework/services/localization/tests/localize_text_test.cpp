/*
 * Checks the component that writes a translation into a label: when it does so, when it leaves the
 * label alone, and how overrides, size tags and copies behave. Most tests build their object
 * through Make, which keeps the object and its label in the fixture, and then compare the label's
 * text. The device is English in US unless a test sets another before calling Make.
 */
#include "framework/services/localization/localize_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "framework/services/localization/tests/localization_fixture.h"

namespace {

using KVX::Localization::LocalizeText;
using KVX::Localization::LocKeyFromName;
using localization_test_support::LocalizationRun;

class LocalizeTextTest : public LocalizationRun {
 protected:
  // A label with its authored text and, once configured, the component beside it.
  LocalizeText* Make(const std::string& authored, const char* key, bool activeAtStart = true) {
    object_ = eng::SceneObject::Create("Title");
    // Kept inactive while the label and the key are set up, so that activation finds both in
    // place.
    object_->SetActive(false);
    label_ = object_->AddComponent<eng::Label>();
    label_->SetText(authored);
    auto* text = object_->AddComponent<LocalizeText>();
    // Without a name, a number that is no valid key is stored, and the label keeps its authored
    // text.
    text->localizeId = key == nullptr ? 987654 : static_cast<int32_t>(LocKeyFromName(key));
    if (activeAtStart) object_->SetActive(true);
    return text;
  }

  eng::SceneObject* object_ = nullptr;
  eng::Label* label_ = nullptr;
};

TEST_F(LocalizeTextTest, ShowsTheTranslationWhenItsObjectBecomesActive) {
  SetDevice(eng::SystemLanguage::German, "DE");
  Make("authored", "ZVM_PLAY_NOW");
  EXPECT_EQ(label_->Text(), "Jetzt spielen");
}

TEST_F(LocalizeTextTest, AnUnknownKeyKeepsTheAuthoredText) {
  LocalizeText* text = Make("authored", nullptr);
  EXPECT_FALSE(text->HasValidKey());
  EXPECT_EQ(label_->Text(), "authored");
}

TEST_F(LocalizeTextTest, OverridesFormatWithTheLanguagesCulture) {
  SetDevice(eng::SystemLanguage::German, "DE");
  LocalizeText* text = Make("authored", "ZVM_PLAY_NOW");
  // Unlike Get and Format on a key, an override groups digits by the language's culture: "12.345"
  // in German, not "12,345".
  text->SetOverrideId(LocKeyFromName("ZVM_YOUR_SCORE"), 12345);
  EXPECT_EQ(label_->Text(), "Deine Punkte: 12.345");
  text->SetOverrideId(LocKeyFromName("ZVM_TOP_NUM"));  // placeholder without argument
  EXPECT_EQ(label_->Text(), "Top {0}");
  // Goes back to the component's own key, not to the override before the last one.
  text->RevertOverride();
  EXPECT_EQ(label_->Text(), "Jetzt spielen");
}

TEST_F(LocalizeTextTest, TextWrittenByCodeStaysUntilAnOverride) {
  // Left inactive so that isSetInCode is set before the first activation, which would otherwise
  // write the translation.
  LocalizeText* text = Make("authored", "ZVM_PLAY_NOW", false);
  text->isSetInCode = true;
  object_->SetActive(true);
  EXPECT_EQ(label_->Text(), "authored");
  label_->SetText("by code");
  // Switching off and on again runs the activation a second time; it must not replace the text
  // written by code.
  object_->SetActive(false);
  object_->SetActive(true);
  EXPECT_EQ(label_->Text(), "by code");
  text->SetOverrideId(KVX::Localization::LocString(LocKeyFromName("ZVM_NO_THANKS")));
  EXPECT_EQ(label_->Text(), "No Thanks");
}

TEST_F(LocalizeTextTest, AuthoredSizeTagsAndCaseModifiers) {
  struct Case {
    const char* name;
    const char* authored;
    const char* translation;
    LocalizeText::StringModification mod;
    const char* shown;
  };
  using Mod = LocalizeText::StringModification;
  // Size tags are paired by position: the first authored size replaces the first in the
  // translation (30 becomes 40), the second the second (20 becomes 24). A translated tag without
  // an authored partner keeps its size, as <size=2> does, and "<size=30" without its ">" is not
  // taken for a tag. Tags match in either case, and the case modifier leaves the sizes in place.
  const Case cases[] = {
      {"two tags", "<size=40>A</size> <size=24>b", "x <size=30>Big</size><size=20>small", Mod::None,
       "x <size=40>Big</size><size=24>small"},
      {"tag first, upper case after", "<SIZE=40>A", "<size=30>big", Mod::ToUpper, "<SIZE=40>BIG"},
      {"more tags than authored", "<size=40>A", "<size=1>a<size=2>b", Mod::ToLower,
       "<size=40>a<size=2>b"},
      {"no authored tags", "plain", "<size=30>t", Mod::None, "<size=30>t"},
      {"unterminated translation tag", "<size=40>A", "<size=30", Mod::None, "<size=30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The unknown key keeps activation from replacing the authored text, whose tags supply the
    // sizes.
    LocalizeText* text = Make(c.authored, nullptr);
    text->stringMod = c.mod;
    text->SetTextWithModifiers(c.translation);
    EXPECT_EQ(label_->Text(), c.shown);
    // The label goes with its object, so both pointers are stale until Make sets them for the next
    // case.
    eng::DestroyImmediate(object_);
  }
}

TEST_F(LocalizeTextTest, WithoutALabelNothingIsShown) {
  auto* object = eng::SceneObject::Create("Bare");
  auto* text = object->AddComponent<LocalizeText>();
  text->localizeId = static_cast<int32_t>(LocKeyFromName("ZVM_PLAY_NOW"));
  // Gives the component a valid key, so the missing label is the only reason that nothing is
  // shown.
  text->OnAfterDeserialize();
  EXPECT_NO_THROW(text->ApplyLocalizationChange());
  EXPECT_FALSE(text->targetText);
}

TEST_F(LocalizeTextTest, LanguageChangeHandlersEmptyAndRefill) {
  LocalizeText* text = Make("authored", "ZVM_PLAY_NOW");
  // Called directly, in the order of a language change: the label is emptied first and filled
  // again from the key afterwards.
  text->HandleLocalizationWillChange();
  EXPECT_EQ(label_->Text(), "");
  text->HandleLocalizationChanged();
  EXPECT_EQ(label_->Text(), "Play Now");
  // Writing the key back must give the number it was read from, or saving would change the stored
  // key.
  text->OnBeforeSerialize();
  EXPECT_EQ(text->localizeId, static_cast<int32_t>(LocKeyFromName("ZVM_PLAY_NOW")));
}

// A copied screen's text, its label on a child named by the component: the copy writes to its
// own label and leaves the original's as it was.
TEST_F(LocalizeTextTest, ACopyShowsItsTextOnItsOwnLabel) {
  SetDevice(eng::SystemLanguage::German, "DE");
  eng::SceneObject* original = eng::SceneObject::Create("Bar");
  eng::SceneObject* labelObject = eng::SceneObject::Create("Level", original);
  eng::Label* originalLabel = labelObject->AddComponent<eng::Label>();
  originalLabel->SetText("authored");
  auto* text = original->AddComponent<LocalizeText>();
  // The label sits on a child, so the reference is set by hand; in the copy it has to point to the
  // copied child, which the last two expectations check.
  text->targetText = originalLabel;
  text->isSetInCode = true;
  eng::SceneObject* copy = eng::Instantiate(original);
  auto* copied = copy->GetComponent<LocalizeText>();
  ASSERT_NE(copied, nullptr);
  copied->SetOverrideId(LocKeyFromName("ZVM_YOUR_SCORE"), 12345);
  eng::Label* copyLabel = copy->FindChild("Level")->GetComponent<eng::Label>();
  EXPECT_EQ(copyLabel->Text(), "Deine Punkte: 12.345");
  EXPECT_EQ(originalLabel->Text(), "authored");
  eng::DestroyImmediate(copy);
  eng::DestroyImmediate(original);
}

}  // namespace
