/*
 * Checks which loading hint is picked from the stored settings: the Hints text is split at each
 * '{', Hint_Index selects one piece, and the index for the next loading is stored. HintScene
 * writes the settings first and then creates the label and loader; ShowHintIfAble does the work
 * when a test calls it. The language port decides whether a hint may be shown at all.
 */
#include "framework/ui/widgets/loader_zvm_text_hints.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/text/label.h"
#include "framework/ui/widgets/kvx_loading_screen_ports.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

class Language final : public KVX::KVXLoadingScreenServicesPort {
 public:
  explicit Language(bool english) : english_(english) {}
  void PerformGDPRConsentLogicMigration() override {}
  void SetCurrentUserDataRightsDesignation(int32_t) override {}
  void SetIABUSPrivacyString(bool) override {}
  bool IsLanguageEnglish() const override { return english_; }

 private:
  bool english_;
};

// A small negative such as -1 would not do as the marker, since a negative stored index is itself
// a case.
constexpr int kNoIndex = INT32_MIN;

struct HintScene {
  // kNoIndex: no "Hint_Index" stored.
  HintScene(const char* hints, int storedIndex, bool english = true) {
    // The data folder is configured before StoredSettings is used below, so that the settings
    // belong to this scene's temporary folder.
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    KVX::KVXLoadingScreenServicesPort::Install(std::make_shared<Language>(english));
    if (hints != nullptr) eng::StoredSettings::Shared().SetString("Hints", hints);
    if (storedIndex != kNoIndex) eng::StoredSettings::Shared().SetInt("Hint_Index", storedIndex);
    eng::SceneObject* object = eng::SceneObject::Create("Tips");
    label = object->AddComponent<eng::Label>();
    // A marker text: finding it afterwards shows that the loader left the label's text alone.
    label->SetText("(none)");
    loader = object->AddComponent<ZVM::Loader_ZVM_Text_Hints>();
  }
  // Declared before the driver and so destroyed after it, which lets the folder outlast the frame
  // loop.
  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  eng::Label* label = nullptr;
  ZVM::Loader_ZVM_Text_Hints* loader = nullptr;
};

TEST(LoaderZVMTextHintsTest, ShowsTheStoredHintAndStoresTheNextIndex) {
  struct Case {
    const char* name;
    const char* hints;
    int storedIndex;
    bool english;
    std::string shown;
    bool labelOn;
    int nextIndex;  // stored afterwards; -1: none stored
  };
  // The stored next index is the shown one plus 1 and is not wrapped: the single hint stores 1,
  // which is past its end and restarts at 0 next time. Without hints or in another language the
  // index stays as it was.
  const Case cases[] = {
      {"index past the end restarts", "Roll{Hold{Score", 3, true, "Roll", true, 1},
      {"index 1 shows the second", "Roll{Hold{Score", 1, true, "Hold", true, 2},
      {"no index starts at 0", "Roll{Hold{Score", kNoIndex, true, "Roll", true, 1},
      {"a negative index restarts", "Roll{Hold", -4, true, "Roll", true, 1},
      {"two separators make an empty hint", "Roll{{Score", 1, true, "", true, 2},
      {"a single hint", "Only", 5, true, "Only", true, 1},
      {"no stored hints", nullptr, 2, true, "(none)", false, 2},
      {"not English", "Roll{Hold", 1, false, "(none)", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HintScene s(c.hints, c.storedIndex, c.english);
    s.loader->ShowHintIfAble();
    EXPECT_EQ(s.label->Text(), c.shown);
    EXPECT_EQ(s.loader->isShowingHint(), c.labelOn);
    eng::StoredSettings& settings = eng::StoredSettings::Shared();
    EXPECT_EQ(settings.HasKey("Hint_Index") ? settings.GetInt("Hint_Index") : -1, c.nextIndex);
  }
}

TEST(LoaderZVMTextHintsTest, EachLoadingShowsTheNextHintAndTheListWraps) {
  // One folder outlives all four passes, while the driver, label and loader are new in each, so
  // the position in the list can carry over only through the stored settings.
  testing_support::TempDataFolder folder;
  std::string seen;
  for (int loading = 0; loading < 4; ++loading) {
    testing_support::FrameDriver driver;
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    if (loading == 0) eng::StoredSettings::Shared().SetString("Hints", "A{B{C");
    KVX::KVXLoadingScreenServicesPort::Install(std::make_shared<Language>(true));
    eng::SceneObject* object = eng::SceneObject::Create("Tips");
    auto* label = object->AddComponent<eng::Label>();
    object->AddComponent<ZVM::Loader_ZVM_Text_Hints>()->ShowHintIfAble();
    seen += label->Text();
    eng::StoredSettings::Shared().Save();
  }
  // The passes find no index, then 1, 2 and 3; 3 is past the end of three hints and brings back A.
  EXPECT_EQ(seen, "ABCA");
}

TEST(LoaderZVMTextHintsTest, HideAndTextSize) {
  HintScene s("Roll", kNoIndex);
  s.loader->ShowHintIfAble();
  s.loader->SetHintTextSize(64.0f, eng::Vector4(10, 1, 20, 2));
  EXPECT_EQ(s.label->FontSize(), 64.0f);
  EXPECT_EQ(s.label->FontSizeMax(), 64.0f);
  EXPECT_EQ(s.label->Margin(), eng::Vector4(10, 1, 20, 2));
  // Hiding switches off the label component itself, and isShowingHint must agree with that.
  s.loader->HideHint();
  EXPECT_FALSE(s.loader->isShowingHint());
  EXPECT_FALSE(s.label->Enabled());
}

}  // namespace
