#include "engine/sdk/vibration_sdk.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/static_reset.h"

namespace {

using eng::sdk::VibrationSdk;
using Played = VibrationSdk::Played;
using Kind = VibrationSdk::Kind;

class VibrationSdkTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::StaticReset::ResetAll(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }
};

TEST_F(VibrationSdkTest, EachCallPlaysWhatItWasHandedOrNothingWhenThereIsNothingToPlay) {
  struct Case {
    const char* name;
    // When false, a one-shot falls back to a plain length: 20 at amplitude 250 is played as
    // Length(20), and the amplitude is lost.
    bool amplitude_control;
    std::function<void()> call;
    // An empty list means that the call must play nothing, not that the row goes unchecked.
    std::vector<Played> played;
  };
  const std::vector<Case> cases = {
      {"default", true, [] { VibrationSdk::Vibrate(); }, {Played::Default()}},
      {"length", true, [] { VibrationSdk::Vibrate(int64_t{35}); }, {Played::Length(35)}},
      {"zero length", true, [] { VibrationSdk::Vibrate(int64_t{0}); }, {}},
      {"negative length", true, [] { VibrationSdk::Vibrate(int64_t{-5}); }, {}},
      {"pattern once",
       true,
       [] {
         // Pattern times alternate between waiting and vibrating: wait 0, on 20, wait 10, on 30.
         // The -1 means no repeat. A pattern of {40} alone is just a wait, so it plays nothing.
         VibrationSdk::Vibrate({0, 20, 10, 30}, -1);
       },
       {Played::PatternOf({0, 20, 10, 30}, -1)}},
      {"pattern repeating",
       true,
       [] {
         // Index 0 repeats from the first entry, and is recorded as given because it lies inside
         // the pattern.
         VibrationSdk::Vibrate({5, 20}, 0);
       },
       {Played::PatternOf({5, 20}, 0)}},
      {"repeat index outside",
       true,
       [] {
         // Two entries have the indexes 0 and 1, so 2 is outside: the pattern still plays, but
         // once, recorded with -1.
         VibrationSdk::Vibrate({5, 20}, 2);
       },
       {Played::PatternOf({5, 20}, -1)}},
      {"pattern without on-time", true, [] { VibrationSdk::Vibrate({40}, -1); }, {}},
      {"empty pattern", true, [] { VibrationSdk::Vibrate(std::vector<int64_t>{}, -1); }, {}},
      {"negative pattern time",
       true,
       [] {
         // One negative time drops the whole pattern, not just that entry.
         VibrationSdk::Vibrate({0, 20, -1, 5}, -1);
       },
       {}},
      {"one-shot", true, [] { VibrationSdk::VibrateOneShot(20, 170); }, {Played::OneShot(20, 170)}},
      {"amplitude below 1",
       true,
       [] { VibrationSdk::VibrateOneShot(20, 0); },
       {Played::OneShot(20, 1)}},
      {"amplitude above 255",
       true,
       [] { VibrationSdk::VibrateOneShot(20, 999); },
       {Played::OneShot(20, 255)}},
      {"one-shot without amplitude control",
       false,
       [] { VibrationSdk::VibrateOneShot(20, 250); },
       {Played::Length(20)}},
      {"zero-length one-shot", true, [] { VibrationSdk::VibrateOneShot(0, 250); }, {}},
  };
  for (const Case& c : cases) {
    // The played list is static, so without a reset in each round a row would also see the
    // vibrations of the rows before it.
    rt::StaticReset::ResetAll();
    VibrationSdk::SetHasAmplitudeControl(c.amplitude_control);
    VibrationSdk::Init();
    c.call();
    EXPECT_EQ(VibrationSdk::PlayedVibrations(), c.played) << c.name;
  }
}

TEST_F(VibrationSdkTest, NothingPlaysBeforeInitAndAResetForgetsTheDevice) {
  VibrationSdk::Vibrate();
  VibrationSdk::VibrateOneShot(20, 100);
  EXPECT_FALSE(VibrationSdk::IsInitialized());
  EXPECT_TRUE(VibrationSdk::PlayedVibrations().empty());
  VibrationSdk::Init();
  // The setting can also change after Init.
  VibrationSdk::SetHasAmplitudeControl(false);
  VibrationSdk::Vibrate(int64_t{12});
  VibrationSdk::Vibrate();
  EXPECT_EQ(VibrationSdk::PlayedVibrations(),
            (std::vector<Played>{Played::Length(12), Played::Default()}));
  rt::StaticReset::ResetAll();
  EXPECT_FALSE(VibrationSdk::IsInitialized());
  // A reset brings back the default of a device with amplitude control, undoing the false set
  // above.
  EXPECT_TRUE(VibrationSdk::HasAmplitudeControl());
  EXPECT_TRUE(VibrationSdk::PlayedVibrations().empty());
}

}  // namespace
