/*
 * Checks the haptic manager, the vibration manager and the haptic component of UI controls against
 * fakes. Haptic requests on Android end in a fake vibrator that writes to record_, requests of
 * Manager_Vibration are read back from VibrationSdk::PlayedVibrations, and the default vibration
 * is counted by eng::Handheld. The fixture sets up the platform, the table and the vibrator before
 * a test first calls a manager's Instance(). Tests that need another device or option change it
 * before that call too, because the managers settle their starting state when they are created.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/services/haptic_patterns.h"
#include "appcore/services/manager_game_option.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_vibration.h"
#include "appcore/ui/component_ui_haptic.h"
#include "data/tables/haptic_ports.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/handheld.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/vibration_sdk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "foundation/util/extension_components.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;
using Game::HapticDataRow;
using Game::HapticPatterns;
using Game::Manager_Haptic;
using PresetType = HapticPatterns::PresetType;
using eng::sdk::VibrationSdk;
using Played = VibrationSdk::Played;

// Has to match the logged line word for word; {0} stands for the preset's number.
constexpr const char* kInvalidPreset =
    "[Manager_Haptic] Haptic PresetType [{0}] is invalid. play default preset.";

// Wraps a list as a present optional, so that an empty array can be told apart from std::nullopt,
// the absent one.
std::optional<std::vector<float>> Floats(std::initializer_list<float> values) {
  return std::vector<float>(values);
}

std::string InvalidPresetLine(const std::string& preset) {
  std::string line = kInvalidPreset;
  // The 3 is the length of the placeholder: with "9" the line reads "Haptic PresetType [9] is
  // invalid."
  line.replace(line.find("{0}"), 3, preset);
  return line;
}

// The haptic data table as the tests fill it.
class RowsTable : public Game::IHapticDataTable {
 public:
  void Add(std::string key, int32_t type) {
    HapticDataRow row;
    // The key is copied here because it is moved into the map below. Adding a key again replaces
    // its row, which the loop over the row types relies on.
    row.Key = key;
    row.Type = type;
    rows_[std::move(key)] = row;
  }
  // Sees every key looked up.
  std::function<void(std::string_view)> onLookup;
  std::optional<HapticDataRow> GetData(std::string_view key) override {
    // Runs before the search, so keys without a row are reported as well.
    if (onLookup) onLookup(key);
    auto it = rows_.find(key);
    if (it == rows_.end()) return std::nullopt;
    return it->second;
  }

 private:
  // The transparent comparator lets GetData search with a string_view without building a string.
  std::map<std::string, HapticDataRow, std::less<>> rows_;
};

// What the Android vibrator service was asked, in order.
struct VibratorRecord {
  std::vector<std::string> calls;
  // Entry i of patterns and entry i of repeats are the two arguments of the same vibrate call.
  std::vector<std::vector<int64_t>> patterns;
  std::vector<int32_t> repeats;
  bool has_vibrator = true;
  // When set, "hasVibrator" fails with this message.
  std::string failure;
  // Runs inside "vibrate", after it is recorded.
  std::function<void()> while_vibrating;
};

// Provides the default surroundings: an Android device that supports vibration, a working vibrator
// service, an empty haptic table and a temporary data folder. Tests change single parts of this.
class HapticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    // Options saved during a test land in the temporary folder, which is where the check for
    // Data_Game_Option looks.
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    UseDevice(eng::RuntimePlatform::Android, true);
    table_ = std::make_shared<RowsTable>();
    Game::HapticPorts::SetHapticDataTable(table_);
    InstallVibrator();
  }

  void UseDevice(eng::RuntimePlatform platform, bool supports_vibration) {
    eng::Application::SetPlatform(platform);
    eng::Handheld::SetSupportsVibration(supports_vibration);
  }

  void InstallVibrator() {
    // The callbacks share ownership of the record that is current now. After record_ is replaced,
    // this fake goes on writing to the old record, so the vibrator must be installed again.
    std::shared_ptr<VibratorRecord> record = record_;
    eng::AndroidJavaObject vibrator = eng::AndroidJavaObject::Fake("android.os.Vibrator");
    vibrator.OnCall("hasVibrator", [record](const eng::JavaArgs&) {
      record->calls.push_back("hasVibrator");
      // Thrown after the call has been recorded, so a failing service still shows "hasVibrator" in
      // calls.
      if (!record->failure.empty()) throw eng::AndroidJavaException(record->failure);
      return eng::JavaValue(record->has_vibrator);
    });
    vibrator.OnCall("vibrate", [record](const eng::JavaArgs& args) {
      record->calls.push_back("vibrate");
      record->patterns.push_back(args.at(0).As<std::vector<int64_t>>());
      record->repeats.push_back(args.at(1).As<int32_t>());
      // Comes after the three entries are stored, so a hook that destroys objects still leaves a
      // complete record.
      if (record->while_vibrating) record->while_vibrating();
      return eng::JavaValue();
    });
    eng::AndroidJavaObject activity = eng::AndroidJavaObject::Fake("android.app.Activity");
    activity.OnCall("getSystemService", [record, vibrator](const eng::JavaArgs& args) {
      record->calls.push_back("getSystemService " + args.at(0).As<std::string>());
      return eng::JavaValue(vibrator);
    });
    // The route starts at the player class, goes through its static currentActivity to
    // getSystemService and ends at the vibrator. Unregistering this class cuts it at the start.
    eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                     .SetStaticField("currentActivity", eng::JavaValue(activity)));
  }

  void SetVibrationOption(bool on) {
    // Writes to the live options object. Manager_Vibration copies the value at creation, so a
    // change made after its first Instance() does not reach it.
    Corvel::Manager_Game_Option::Instance()->GameOption()->VIBRATE = on;
  }

  // The lengths the vibrator service was asked to play, each as the pattern [0, length] once.
  std::vector<int64_t> PlayedLengths() const {
    std::vector<int64_t> lengths;
    for (size_t i = 0; i < record_->patterns.size(); ++i) {
      const auto& pattern = record_->patterns[i];
      EXPECT_EQ(pattern.size(), 2u);
      // EXPECT does not stop the function, so the accesses here guard themselves. A pattern of the
      // wrong size fails the check above and enters the result as -1, which keeps the lengths
      // lined up with the calls.
      EXPECT_EQ(pattern.empty() ? -1 : pattern[0], 0);
      EXPECT_EQ(record_->repeats[i], -1);
      lengths.push_back(pattern.size() == 2 ? pattern[1] : -1);
    }
    return lengths;
  }
  // Empties the three lists only; has_vibrator, failure and while_vibrating stay as the test set
  // them.
  void ClearRecord() {
    record_->calls.clear();
    record_->patterns.clear();
    record_->repeats.clear();
  }

  // Declared first, so it is built before the folder, the table and the record and destroyed after
  // them.
  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
  std::shared_ptr<RowsTable> table_;
  std::shared_ptr<VibratorRecord> record_ = std::make_shared<VibratorRecord>();
};

// Follows one key along the whole route: table row, service lookup, the check for a vibrator, then
// a single vibrate call. The order in calls matters, since the check has to come before the
// vibration.
TEST_F(HapticsTest, AMediumImpactRowAsksTheVibratorServiceForTenMillisecondsOnce) {
  table_->Add("Card_Move", 6);  // Preset_MediumImpact
  eng::LogCapture log;
  Manager_Haptic::Instance().PlayHapticData("Card_Move");
  EXPECT_EQ(record_->calls,
            (std::vector<std::string>{"getSystemService vibrator", "hasVibrator", "vibrate"}));
  EXPECT_EQ(PlayedLengths(), std::vector<int64_t>{10});
  // Zero shows that the service played alone and the default vibration was not added on top.
  EXPECT_EQ(eng::Handheld::vibrationCount(), 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
}

TEST_F(HapticsTest, EveryRowTypeOfTheTablePlaysTenMillisecondsAndOtherTypesOrKeysPlayNothing) {
  struct Case {
    int32_t type;
    std::vector<int64_t> lengths;
  };
  // Types 0 to 10 play. 11 and -1 are the nearest values outside that range, and 100 lies far from
  // it.
  const Case cases[] = {{0, {10}},  {1, {10}}, {2, {10}}, {3, {10}}, {4, {10}},
                        {5, {10}},  {6, {10}}, {7, {10}}, {8, {10}}, {9, {10}},
                        {10, {10}}, {11, {}},  {-1, {}},  {100, {}}};
  for (const Case& c : cases) {
    ClearRecord();
    eng::LogCapture log;
    table_->Add("Row", c.type);
    Manager_Haptic::Instance().PlayHapticData("Row");
    EXPECT_EQ(PlayedLengths(), c.lengths) << "type " << c.type;
    EXPECT_TRUE(log.Entries().empty()) << "type " << c.type;  // a type outside the table is silent
  }
  ClearRecord();
  eng::LogCapture log;
  // The table compares keys exactly, so "row" does not find the row stored as "Row".
  for (const char* key : {"Missing", "", "row"}) Manager_Haptic::Instance().PlayHapticData(key);
  Game::HapticPorts::SetHapticDataTable(nullptr);
  Manager_Haptic::Instance().PlayHapticData("Row");
  EXPECT_TRUE(record_->calls.empty());
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(HapticsTest, PresetsInsideTheTablesPlayTheirLengthAndOthersLogAndPlayTheDefault) {
  struct Case {
    int32_t preset;
    const char* logged;  // nullptr: no line
  };
  // 8 and 9 lie on either side of the upper end of the range, 0 and -1 on either side of the lower
  // one. An invalid preset still has to play 10 ms, because the default takes its place after the
  // log line.
  const Case cases[] = {{0, nullptr}, {4, nullptr}, {5, nullptr},  {8, nullptr},
                        {9, "9"},     {-1, "-1"},   {1000, "1000"}};
  for (const Case& c : cases) {
    ClearRecord();
    eng::LogCapture log;
    HapticPatterns::PlayPreset(static_cast<PresetType>(c.preset));
    EXPECT_EQ(PlayedLengths(), std::vector<int64_t>{10}) << c.preset;
    if (c.logged != nullptr) {
      // ASSERT leaves the test here when the log is empty, before Entries()[0] is read.
      ASSERT_EQ(log.Entries().size(), 1u) << c.preset;
      EXPECT_EQ(log.Entries()[0].level, eng::LogLevel::Info);
      EXPECT_EQ(log.Entries()[0].message, InvalidPresetLine(c.logged));
    } else {
      EXPECT_TRUE(log.Entries().empty()) << c.preset;
    }
  }
  EXPECT_EQ(HapticPatterns::PresetName(PresetType::RigidImpact), "RigidImpact");
}

TEST_F(HapticsTest, AConstantRequestIsHeldToOneAndRoundedToWholeMillisecondsHalvesToEven) {
  struct Case {
    float amplitude;
    int64_t milliseconds;
  };
  // The amplitude becomes the length after being held to at most 1: 0.5 is a tie and goes to the
  // even 0, 0.51 goes to 1, and 2 and infinity are cut to 1. Negative values and NaN give 0.
  const Case cases[] = {{0.5f, 0},
                        {2.0f, 1},
                        {1.0f, 1},
                        {0.51f, 1},
                        {0.49f, 0},
                        {0.0f, 0},
                        {-3.0f, 0},
                        {std::numeric_limits<float>::quiet_NaN(), 0},
                        {std::numeric_limits<float>::infinity(), 1}};
  for (const Case& c : cases) {
    ClearRecord();
    // The other two arguments stay at 100 and 5, lengths that no row expects, so the result would
    // show it if one of them were used.
    HapticPatterns::PlayConstant(c.amplitude, 100.0f, 5.0f);
    EXPECT_EQ(PlayedLengths(), std::vector<int64_t>{c.milliseconds}) << c.amplitude;
  }
  // Called directly, the manager does not cut values to 1. The ties 2.5 and 3.5 go to their even
  // neighbours 2 and 4, while 10.4 and 10.6 round to the nearest whole number. Negative values and
  // NaN again give 0.
  const Case direct[] = {{2.5f, 2},   {3.5f, 4},  {10.4f, 10},
                         {10.6f, 11}, {-2.5f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : direct) {
    ClearRecord();
    Manager_Haptic::Instance().PlayVibration(c.amplitude, 99.0f);
    EXPECT_EQ(PlayedLengths(), std::vector<int64_t>{c.milliseconds}) << c.amplitude;
  }
}

TEST_F(HapticsTest, WithoutTheVibratorServiceItLogsAndFallsBackToTheDefaultVibrationButNotOnIos) {
  struct Case {
    const char* name;
    eng::RuntimePlatform platform;
    std::function<void(VibratorRecord&)> arrange;
    const char* error;  // nullptr: no error line
    std::vector<std::string> calls;
    int32_t default_vibrations;
  };
  // Each row breaks the route at another point, and calls shows how far it came. A missing
  // vibrator and a failing call stop after "hasVibrator"; a missing class and another platform
  // never reach the service. These four log one error and use the default vibration once, whereas
  // iOS expects no call, no line and no fallback.
  const std::vector<Case> cases = {
      {"no vibrator",
       eng::RuntimePlatform::Android,
       [](VibratorRecord& r) { r.has_vibrator = false; },
       "[Vibration] vibratorService do not have Vibrator!, plan B",
       {"getSystemService vibrator", "hasVibrator"},
       1},
      {"failing call",
       eng::RuntimePlatform::Android,
       [](VibratorRecord& r) {
         r.failure = "java.lang.SecurityException: Requires VIBRATE permission";
       },
       "[Vibration] failed: java.lang.SecurityException: Requires VIBRATE permission",
       {"getSystemService vibrator", "hasVibrator"},
       1},
      {"no bridge class",
       eng::RuntimePlatform::Android,
       [](VibratorRecord&) { eng::AndroidBridge::Unregister(eng::kAndroidPlayerClass); },
       "[Vibration] failed: java.lang.ClassNotFoundException",
       {},
       1},
      {"other platform",
       eng::RuntimePlatform::LinuxPlayer,
       [](VibratorRecord&) {},
       "[Vibration] platform not supported, plan C",
       {},
       1},
      {"iOS", eng::RuntimePlatform::IPhonePlayer, [](VibratorRecord&) {}, nullptr, {}, 0},
  };
  for (const Case& c : cases) {
    // Singletons outlive a row, so the statics are reset to make the managers anew for the next
    // platform. The new record has to exist before SetUp, because InstallVibrator ties the fake to
    // the record it finds.
    rt::StaticReset::ResetAll();
    record_ = std::make_shared<VibratorRecord>();
    SetUp();
    // Has to follow SetUp, which selects Android again.
    UseDevice(c.platform, true);
    // Also after SetUp: a bridge class unregistered earlier would simply be registered again.
    c.arrange(*record_);
    eng::LogCapture log;
    HapticPatterns::PlayPreset(PresetType::Success);
    EXPECT_EQ(record_->calls, c.calls) << c.name;
    EXPECT_TRUE(record_->patterns.empty()) << c.name;
    EXPECT_EQ(eng::Handheld::vibrationCount(), c.default_vibrations) << c.name;
    if (c.error == nullptr) {
      EXPECT_TRUE(log.Entries().empty()) << c.name;
    } else {
      // Exactly one error is required, and leaving here keeps the message below from reading an
      // empty log.
      ASSERT_EQ(log.Count(eng::LogLevel::Error), 1u) << c.name;
      EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.error))
          << c.name << ": " << log.Entries()[0].message;
    }
  }
}

TEST_F(HapticsTest, WithVibrationOffInTheOptionsNoCallOfEitherManagerVibrates) {
  table_->Add("OutGame_Button", 1);
  // Switched off before either manager exists, so both are expected to start disabled.
  SetVibrationOption(false);
  eng::LogCapture log;
  Manager_Haptic& haptic = Manager_Haptic::Instance();
  Corvel::Manager_Vibration& vibration = Corvel::Manager_Vibration::Instance();
  EXPECT_TRUE(haptic.Supported);
  EXPECT_FALSE(haptic.Enabled);
  EXPECT_FALSE(vibration.Enabled);
  // Covers the public ways to vibrate through both managers and the static pattern helper. Preset
  // 9 is invalid on purpose: with vibration off not even its log line may appear.
  const std::vector<std::function<void()>> calls = {
      [&] { haptic.PlayHapticData("OutGame_Button"); },
      [&] { haptic.PlayPreset(PresetType::HeavyImpact); },
      [&] { haptic.PlayPreset(static_cast<PresetType>(9)); },
      [&] { haptic.PlayConstant(1.0f, 1.0f, 1.0f); },
      [&] { haptic.PlayVibration(30.0f); },
      [] { HapticPatterns::PlayPattern({0.1f}, {1}); },
      [&] { vibration.Vibrate(); },
      [&] { vibration.Vibrate(int64_t{30}); },
      [&] {
        vibration.Vibrate(std::vector<int64_t>{0, 20});
      },
      [&] { vibration.VibrateWeek(); },
      [&] { vibration.VibrateStrong(); },
      [&] { vibration.VibrateLight(5); },
      [&] { vibration.VibrateMedium(5); },
      [&] { vibration.VibrateHeavy(5); },
      [&] { vibration.Vibrate(Corvel::VibrationStrength::Heavy, 5); },
      [&] { vibration.Vibrate(int32_t{200}, 5); },
  };
  for (const auto& call : calls) call();
  // A vibration could show in three places: the service record, the plug-in's list and the count
  // of default vibrations. All three have to stay empty, as does the log.
  EXPECT_TRUE(record_->calls.empty());
  EXPECT_TRUE(VibrationSdk::PlayedVibrations().empty());
  EXPECT_EQ(eng::Handheld::vibrationCount(), 0);
  EXPECT_TRUE(log.Entries().empty());
  // Switched on from the settings, the supported device plays again.
  haptic.SetOn();
  haptic.PlayHapticData("OutGame_Button");
  EXPECT_EQ(PlayedLengths(), std::vector<int64_t>{10});
}

TEST_F(HapticsTest, SetOnWithoutVibrationSupportLeavesHapticsOffButEnablesTheVibrationManager) {
  // Set before the first Instance(), since Supported is expected to reflect the device found at
  // creation.
  UseDevice(eng::RuntimePlatform::Android, false);
  Manager_Haptic& haptic = Manager_Haptic::Instance();
  EXPECT_FALSE(haptic.Supported);
  EXPECT_FALSE(haptic.Enabled);
  // An unsupported device does not read the options, so none were created and saved.
  EXPECT_FALSE(fs::exists(folder_.Path() / "Message_LocalData" / "Data_Game_Option"));
  // SetOn gives way to Supported: asking for haptics on a device without vibration leaves Enabled
  // false.
  haptic.SetOn();
  EXPECT_FALSE(haptic.Enabled);
  haptic.PlayPreset(PresetType::Selection);
  EXPECT_TRUE(record_->calls.empty());

  // The vibration manager starts from the option alone, so it needs the option off to begin
  // disabled. SetOn then enables it although the device reports no support.
  SetVibrationOption(false);
  Corvel::Manager_Vibration& vibration = Corvel::Manager_Vibration::Instance();
  EXPECT_FALSE(vibration.Enabled);
  vibration.SetOn();
  EXPECT_TRUE(vibration.Enabled);
  vibration.VibrateWeek();
  vibration.SetOff();
  vibration.VibrateStrong();
  // Only the call between SetOn and SetOff gets through: VibrateWeek with DefaultLength 20 at the
  // Light amplitude 100.
  EXPECT_EQ(VibrationSdk::PlayedVibrations(),
            (std::vector<VibrationSdk::Played>{Played::OneShot(20, 100)}));
  haptic.Supported = true;  // a direct write, as the debug options may do
  haptic.SetOn();
  haptic.PlayPreset(PresetType::Selection);
  EXPECT_EQ(PlayedLengths(), std::vector<int64_t>{10});
  haptic.SetOff();
  haptic.PlayPreset(PresetType::Selection);
  // The record is not cleared, so the count stays at the one length played before SetOff.
  EXPECT_EQ(PlayedLengths().size(), 1u);
}

TEST_F(HapticsTest, AnyPatternPlaysTheMediumImpactsTenMillisecondsAndANullPatternNothing) {
  const HapticPatterns::Pattern pattern(Floats({0.0f, 0.5f, 0.9f}), Floats({1.0f, 0.2f, 0.7f}));
  // Only the times are present here; a pattern lacking an array is still expected to play.
  const HapticPatterns::Pattern uneven(Floats({0.1f}), std::nullopt);
  HapticPatterns::PlayPattern({0.25f, 0.75f}, {255, 0});
  HapticPatterns::PlayPattern({}, {});
  HapticPatterns::PlayPattern(&pattern);
  HapticPatterns::PlayPattern(&uneven);
  HapticPatterns::PlayPattern(nullptr);
  // Five calls give four entries. The contents of a pattern do not change its length, even when it
  // is empty, and only the null pointer adds nothing.
  EXPECT_EQ(PlayedLengths(), (std::vector<int64_t>{10, 10, 10, 10}));
}

TEST_F(HapticsTest, ToClipJoinsTimeAndAmplitudePairsOrGivesTheEmptyTextForUnmatchedArrays) {
  struct Case {
    std::optional<std::vector<float>> times;
    std::optional<std::vector<float>> amplitudes;
    const char* clip;
  };
  // Numbers appear in their short form, so 1.0 becomes "1" and 1e-5 becomes "1E-05". Arrays of
  // different lengths, a missing array and two empty arrays all give the empty text.
  const Case cases[] = {
      {Floats({0.1f, 0.2f}), Floats({1.0f, 0.5f}), "0.1:1,0.2:0.5"},
      {Floats({0.1f, 0.2f}), Floats({1.0f}), ""},
      {Floats({1.5f}), Floats({0.0f}), "1.5:0"},
      {Floats({-0.25f, 100.0f, 1e-5f}), Floats({1.0f, 2.0f, 3.0f}), "-0.25:1,100:2,1E-05:3"},
      {std::nullopt, Floats({1.0f}), ""},
      {Floats({1.0f}), std::nullopt, ""},
      {Floats({}), Floats({}), ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(HapticPatterns::ToClip(HapticPatterns::Pattern(c.times, c.amplitudes)), c.clip)
        << c.clip;
  }
}

TEST_F(HapticsTest, TheVibrationManagerHandsEachCallToThePlugInAtItsStrength) {
  using Corvel::VibrationStrength;
  Corvel::Manager_Vibration& vibration = Corvel::Manager_Vibration::Instance();
  // Vibration was left on in the options, and creating the manager has already initialised the
  // plug-in.
  EXPECT_TRUE(vibration.Enabled);
  EXPECT_TRUE(VibrationSdk::IsInitialized());
  struct Case {
    const char* name;
    std::function<void()> call;
    Played played;
  };
  // A strength of 7 is outside the enum and falls back to 100, whereas 7 as a raw amplitude is
  // passed on unchanged. The debug panel's row goes through Client::IVibration, where the
  // amplitude 200 comes before the length 100, and expects them the other way round at the
  // plug-in.
  const std::vector<Case> cases = {
      {"default", [&] { vibration.Vibrate(); }, Played::Default()},
      {"length", [&] { vibration.Vibrate(int64_t{30}); }, Played::Length(30)},
      {"pattern",
       [&] {
         vibration.Vibrate(std::vector<int64_t>{0, 20, 10, 40});
       },
       Played::PatternOf({0, 20, 10, 40}, -1)},
      {"week", [&] { vibration.VibrateWeek(); }, Played::OneShot(20, 100)},
      {"strong", [&] { vibration.VibrateStrong(); }, Played::OneShot(20, 250)},
      {"light", [&] { vibration.VibrateLight(15); }, Played::OneShot(15, 100)},
      {"medium", [&] { vibration.VibrateMedium(15); }, Played::OneShot(15, 170)},
      {"heavy", [&] { vibration.VibrateHeavy(15); }, Played::OneShot(15, 250)},
      {"named medium", [&] { vibration.Vibrate(VibrationStrength::Medium, 40); },
       Played::OneShot(40, 170)},
      {"unnamed strength", [&] { vibration.Vibrate(static_cast<VibrationStrength>(7), 40); },
       Played::OneShot(40, 100)},
      {"raw amplitude", [&] { vibration.Vibrate(int32_t{7}, 1500); }, Played::OneShot(1500, 7)},
      {"debug panel",
       [&] { static_cast<Corvel::Client::IVibration&>(vibration).Vibrate(200, 100); },
       Played::OneShot(100, 200)},
  };
  for (const Case& c : cases) {
    const size_t before = VibrationSdk::PlayedVibrations().size();
    c.call();
    // Each call must add exactly one entry; stopping here also keeps back() from being read on an
    // empty list.
    ASSERT_EQ(VibrationSdk::PlayedVibrations().size(), before + 1) << c.name;
    EXPECT_EQ(VibrationSdk::PlayedVibrations().back(), c.played) << c.name;
  }
  EXPECT_EQ(Corvel::Manager_Vibration::ToInternalStrength(static_cast<VibrationStrength>(-1)), 100);
}

// ---- the component on UI controls ----

class HapticComponentTest : public HapticsTest {
 protected:
  void SetUp() override {
    // The base has to run first, because it creates table_.
    HapticsTest::SetUp();
    table_->Add("OutGame_Button", 1);  // Preset_Selection
  }
  // Sends a pointer click to the object's click handlers, as a tap on the screen would. Press()
  // instead triggers a button directly from code.
  static void PointerClick(eng::SceneObject* object) {
    eng::PointerEventData data;
    eng::ExecuteEvents::Execute<eng::IPointerClickHandler>(
        object, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
};

TEST_F(HapticComponentTest, AButtonPlaysOncePerClickAlsoWhenItsComponentIsMadeAgain) {
  eng::SceneObject* object = eng::SceneObject::Create("Buy");
  auto* button = object->AddComponent<eng::Button>();
  // Added after the button, so the component finds the control it has to attach to and reports
  // BUTTON.
  auto* haptic = object->AddComponent<Game::Component_UI_Haptic>();
  EXPECT_EQ(haptic->HapticUIType(), Game::eHapticUIType::BUTTON);
  eng::LogCapture log;
  PointerClick(object);  // the button's click; the component's own pointer click is for toggles
  EXPECT_EQ(PlayedLengths(), std::vector<int64_t>{10});
  EXPECT_EQ(haptic->HapticKey, "OutGame_Button");  // the default is kept
  button->Press();
  EXPECT_EQ(PlayedLengths().size(), 2u);
  // A component that left its click listener behind when destroyed would make the next round play
  // twice. Repeating this lets such leftovers add up.
  for (int round = 0; round < 3; ++round) {
    eng::DestroyImmediate(haptic);
    haptic = object->AddComponent<Game::Component_UI_Haptic>();
    ClearRecord();
    PointerClick(object);
    EXPECT_EQ(PlayedLengths(), std::vector<int64_t>{10}) << "round " << round;
  }
  // A screen's own wiring keeps the haptic once after its action.
  std::vector<size_t> played_at_action;
  Corvel::Util::Extension::SetOnClickListener(
      button, [&] { played_at_action.push_back(record_->patterns.size()); });
  ClearRecord();
  button->Press();
  // The action saw no recorded pattern, so it ran before the haptic. The count of one below shows
  // that SetOnClickListener neither dropped the haptic nor doubled it.
  EXPECT_EQ(played_at_action, std::vector<size_t>{0});
  EXPECT_EQ(PlayedLengths().size(), 1u);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(HapticComponentTest, ACopyOfAButtonPlaysItsOwnKeyOncePerClickAndTheOriginalStaysAlone) {
  table_->Add("Reward", 0);
  table_->Add("Copy", 10);
  eng::SceneObject* original = eng::SceneObject::Create("Item");
  auto* button = original->AddComponent<eng::Button>();
  original->AddComponent<Game::Component_UI_Haptic>()->HapticKey = "Reward";
  eng::SceneObject* copy = eng::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<Game::Component_UI_Haptic>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->HapticUIType(), Game::eHapticUIType::BUTTON);
  // Set on the copy only; the original must go on using "Reward".
  copied->HapticKey = "Copy";
  std::vector<std::string> keys;
  // Keys tell the two buttons apart where lengths could not, since both rows play 10 ms.
  table_->onLookup = [&](std::string_view key) { keys.emplace_back(key); };
  eng::LogCapture log;
  copy->GetComponent<eng::Button>()->Press();
  EXPECT_EQ(keys, std::vector<std::string>{"Copy"});
  keys.clear();
  button->Press();
  EXPECT_EQ(keys, std::vector<std::string>{"Reward"});
  // The copy's click must not depend on the original, so it is pressed once more with the original
  // gone.
  eng::DestroyImmediate(original);
  keys.clear();
  copy->GetComponent<eng::Button>()->Press();
  EXPECT_EQ(keys, std::vector<std::string>{"Copy"});
  // One length for each press: the copy, the original and the copy again.
  EXPECT_EQ(PlayedLengths().size(), 3u);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(HapticComponentTest, AToggleOrAPlainObjectPlaysOnPointerClickOnlyWhenItIsAToggle) {
  struct Case {
    const char* name;
    std::function<void(eng::SceneObject*)> controls;
    Game::eHapticUIType type;
    size_t played;
  };
  const std::vector<Case> cases = {
      {"toggle", [](eng::SceneObject* o) { o->AddComponent<eng::Toggle>(); },
       Game::eHapticUIType::TOGGLE, 1},
      {"plain", [](eng::SceneObject*) {}, Game::eHapticUIType::NONE, 0},
  };
  for (const Case& c : cases) {
    ClearRecord();
    eng::SceneObject* object = eng::SceneObject::Create(c.name);
    // The control is added before the haptic component, whose type is expected to follow from what
    // is already on the object.
    c.controls(object);
    auto* haptic = object->AddComponent<Game::Component_UI_Haptic>();
    // The plain object gets a valid key as well, so its silence comes from its type and not from a
    // missing row.
    haptic->HapticKey = "OutGame_Button";
    EXPECT_EQ(haptic->HapticUIType(), c.type) << c.name;
    PointerClick(object);
    EXPECT_EQ(PlayedLengths().size(), c.played) << c.name;
    if (auto* toggle = object->GetComponent<eng::Toggle>()) {
      // The pointer click has switched the toggle on, so the SetIsOn(false) below is a real change
      // of its value, and the count still has to stay the same.
      EXPECT_TRUE(toggle->IsOn());
      toggle->SetIsOn(false);  // a change from code is no click
      EXPECT_EQ(PlayedLengths().size(), c.played) << c.name;
    }
  }
}

TEST_F(HapticComponentTest, AClickThatDestroysItsControlWhileTheHapticPlaysEndsCleanly) {
  struct Case {
    const char* name;
    bool toggle;
    // What the vibration destroys: the whole object, the haptic component, or the control.
    int target;
  };
  // Crosses both kinds of control with the three targets, because destroying each leaves different
  // parts of the click still to finish.
  const Case cases[] = {{"button object", false, 0},  {"button's haptic", false, 1},
                        {"button", false, 2},         {"toggle object", true, 0},
                        {"toggle's haptic", true, 1}, {"toggle", true, 2}};
  for (const Case& c : cases) {
    ClearRecord();
    eng::SceneObject* object = eng::SceneObject::Create(c.name);
    eng::Component* control =
        c.toggle ? static_cast<eng::Component*>(object->AddComponent<eng::Toggle>())
                 : static_cast<eng::Component*>(object->AddComponent<eng::Button>());
    auto* haptic = object->AddComponent<Game::Component_UI_Haptic>();
    haptic->HapticKey = "OutGame_Button";
    // Held as the common base type, so that one hook can destroy a whole object or a single
    // component.
    eng::Object* doomed = c.target == 0   ? static_cast<eng::Object*>(object)
                          : c.target == 1 ? static_cast<eng::Object*>(haptic)
                                          : static_cast<eng::Object*>(control);
    // The hook runs inside the fake's vibrate call, while the click is still being handled.
    // Clearing doomed makes it act once, and the null pointer later proves that it ran.
    record_->while_vibrating = [&doomed] {
      if (doomed != nullptr) eng::DestroyImmediate(doomed);
      doomed = nullptr;
    };
    eng::LogCapture log;
    PointerClick(object);
    EXPECT_EQ(PlayedLengths(), std::vector<int64_t>{10}) << c.name;
    EXPECT_EQ(doomed, nullptr) << c.name;
    EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Exception), 0u) << c.name;
    // The hook refers to this round's doomed variable, so it has to be removed before the round
    // ends.
    record_->while_vibrating = nullptr;
    // With target 0 the object itself has been destroyed and cannot be clicked again.
    if (c.target != 0) {
      // What is left plays as it was made: a toggle's haptic still plays on a pointer click,
      // a button's does not, and a gone haptic never.
      PointerClick(object);
      // The count includes the first click, as the record was not cleared. Only a haptic whose
      // toggle was destroyed plays again and reaches 2.
      EXPECT_EQ(PlayedLengths().size(), c.toggle && c.target == 2 ? 2u : 1u) << c.name;
    }
    driver_.Tick();
  }
}

}  // namespace
