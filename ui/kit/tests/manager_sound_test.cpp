// The sound manager: entries from the sound data table or added by hand, clips from the
// built-in store, music and pooled effects, limits, delays, the music volume an effect asks
// for, stops, start actions and numbered follow-on sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/manager_table_data.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clock.h"
#include "engine/core/log.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_sound.h"

namespace {

using Corvel::Data::Sound;
using Corvel::Data::SoundData;
using Corvel::UIKit::Manager_Sound;
using Corvel::UIKit::Player_Sound;

// A clip of `seconds` in the built-in store at "Sound/<code>".
void RegisterClip(const std::string& code, double seconds) {
  eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
      "Sound/" + code, std::make_shared<eng::AudioClip>(code, static_cast<int64_t>(seconds * 1000), 1, 1000));
}

// A table entry whose clip lies in the built-in store.
void TableSound(const std::string& code, Sound type, double seconds = 2.0, float bgmVolume = 1.0f, bool loop = false,
                int channel = 0, float delay = 0.0f) {
  RegisterClip(code, seconds);
  auto data = std::make_shared<SoundData>();
  data->Code = code;
  data->Path = "Sound/" + code;
  data->Type = type;
  data->Volume = 0.8f;
  data->Channel = channel;
  data->Delay = delay;
  data->IsLoop = loop;
  data->BgmVolume = bgmVolume;
  Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(data);
}

class ManagerSoundTest : public ::testing::Test {
 protected:
  Manager_Sound& Sounds() { return Manager_Sound::Instance(); }
  testing_support::FrameDriver driver_;
};

TEST_F(ManagerSoundTest, ACodeWithoutEntryOrClipPlaysNothingAndAMissingEntryIsLogged) {
  eng::LogCapture logs;
  EXPECT_EQ(Sounds().PlaySound("S_NOT_THERE", 1.0f), nullptr);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "Not Found Sound Data Code (S_NOT_THERE)"));

  auto data = std::make_shared<SoundData>();
  data->Code = "S_NO_CLIP";
  data->Path = "Sound/none";
  data->Type = Sound::Sfx;
  Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(data);
  logs.Clear();
  EXPECT_EQ(Sounds().PlaySound("S_NO_CLIP", 1.0f), nullptr);
  EXPECT_FALSE(logs.Contains(eng::LogLevel::Warning, "Not Found"));
  EXPECT_TRUE(Sounds().PlayingEffects().empty());
}

TEST_F(ManagerSoundTest, MusicPlaysOnOnePlayerAndEffectsApartWithCaseIgnoredLookups) {
  TableSound("M_LOBBY", Sound::Bgm, 10, 1, true);
  TableSound("M_GAME", Sound::Bgm, 10, 1, true);
  TableSound("S_CLICK", Sound::UI);
  auto lobby = Sounds().PlaySound("M_LOBBY", 1.0f);
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->Type(), Sound::Bgm);
  auto click = Sounds().PlaySound("S_CLICK", 1.0f);
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->Type(), Sound::UI);

  struct Case {
    bool music;
    const char* code;
    bool playing;
  };
  for (const Case& c : std::vector<Case>{{true, "m_lobby", true},
                                         {false, "M_LOBBY", false},
                                         {false, "s_Click", true},
                                         {true, "S_CLICK", false},
                                         {true, "", false},
                                         {false, "", false}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Sounds().IsPlayingSound(c.music, c.code), c.playing);
  }
  // Other music takes the one player over.
  auto game = Sounds().PlaySound("M_GAME", 1.0f);
  EXPECT_TRUE(lobby->IsReleased());
  EXPECT_TRUE(Sounds().IsPlayingSound(true, "M_GAME"));
  EXPECT_FALSE(Sounds().IsPlayingSound(true, "M_LOBBY"));
  EXPECT_EQ(Sounds().MusicPlayer(), game);
}

TEST_F(ManagerSoundTest, AnEffectsMusicVolumeHoldsUntilItIsReleasedOrRunsOut) {
  TableSound("M_GAME", Sound::Bgm, 60, 1, true);
  TableSound("S_FANFARE", Sound::Sfx, 1.0, 0.25f);
  TableSound("S_LOOP", Sound::Sfx, 1.0, 0.5f, true);
  TableSound("S_VOICE", Sound::Voice, 5.0, 0.4f);
  auto music = Sounds().PlaySound("M_GAME", 1.0f);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.8f);
  auto loop = Sounds().PlaySound("S_LOOP", 1.0f);  // a looping effect leaves the music alone
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.8f);
  auto voice = Sounds().PlaySound("S_VOICE", 1.0f);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.4f);
  voice->Release();
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.8f);

  Sounds().PlaySound("S_FANFARE", 1.0f);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.25f);
  driver_.TickFor(1.2);  // the fanfare ran out
  EXPECT_FALSE(Sounds().IsPlayingSound(false, "S_FANFARE"));
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.8f);
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "S_LOOP"));

  // Music switched off stays silent, whatever an effect asks.
  Sounds().SetMusicOn(false);
  Sounds().PlaySound("S_VOICE", 1.0f);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.0f);
  Sounds().SetMusicOn(true);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.4f);
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(ManagerSoundTest, LimitsPerCodeAndForAllEffectsRefuseFurtherPlays) {
  TableSound("S_HIT", Sound::Sfx, 2.0, 1, false, 2);
  TableSound("S_OTHER", Sound::Sfx);
  auto first = Sounds().PlaySound("S_HIT", 1.0f);
  auto second = Sounds().PlaySound("S_HIT", 1.0f);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Sounds().PlaySound("S_HIT", 1.0f), nullptr);
  first->Release();
  EXPECT_NE(Sounds().PlaySound("S_HIT", 1.0f), nullptr);

  Sounds().SetMaxOneShots(3);
  EXPECT_NE(Sounds().PlaySound("S_OTHER", 1.0f), nullptr);
  EXPECT_EQ(Sounds().PlaySound("S_OTHER", 1.0f), nullptr);  // three effects already play
  EXPECT_EQ(Sounds().PlayingEffects().size(), 3u);
}

TEST_F(ManagerSoundTest, AnEntrysDelayTimesTheScaleSetsTheStart) {
  TableSound("S_LATE", Sound::Sfx, 1.0, 1, false, 0, 0.5f);
  const double now = eng::AudioClock::Now();
  auto player = Sounds().PlaySound("S_LATE", 2.0f);
  ASSERT_NE(player, nullptr);
  EXPECT_DOUBLE_EQ(player->StartTime(), now + 1.0);
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "S_LATE"));  // waiting counts as playing
  driver_.TickFor(1.5);
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "S_LATE"));
  driver_.TickFor(0.7);
  EXPECT_FALSE(Sounds().IsPlayingSound(false, "S_LATE"));
}

TEST_F(ManagerSoundTest, StopsTakeMusicOrEffectsOrOneCode) {
  TableSound("M_GAME", Sound::Bgm, 60, 1, true);
  for (const char* code : {"S_A", "S_B"}) TableSound(code, Sound::Sfx);
  auto music = Sounds().PlaySound("M_GAME", 1.0f);
  auto a1 = Sounds().PlaySound("S_A", 1.0f);
  auto a2 = Sounds().PlaySound("S_A", 1.0f);
  auto b = Sounds().PlaySound("S_B", 1.0f);
  Sounds().StopEfx("S_A");
  EXPECT_TRUE(a1->IsReleased());
  EXPECT_TRUE(a2->IsReleased());
  EXPECT_TRUE(b->IsPlaying());
  Sounds().Stop(false);
  EXPECT_TRUE(b->IsReleased());
  EXPECT_TRUE(music->IsPlaying());
  Sounds().Stop(true);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_FALSE(Sounds().IsPlayingSound(true, "M_GAME"));
  EXPECT_EQ(Sounds().MusicPlayer(), nullptr);
}

TEST_F(ManagerSoundTest, AReleasedHandleCannotTouchTheSoundThatReusedItsVoice) {
  TableSound("S_A", Sound::Sfx);
  TableSound("S_B", Sound::Sfx);
  Sounds().SetMaxOneShots(1);  // one voice: the second sound must reuse it
  auto a = Sounds().PlaySound("S_A", 1.0f);
  a->Release();
  auto b = Sounds().PlaySound("S_B", 1.0f);
  ASSERT_NE(b, nullptr);
  a->SetPitch(2.0f);
  a->Release();
  EXPECT_FLOAT_EQ(b->Pitch(), 1.0f);
  EXPECT_TRUE(b->IsPlaying());
  b->SetPitch(1.5f);
  EXPECT_FLOAT_EQ(b->Pitch(), 1.5f);
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "S_B"));
}

TEST_F(ManagerSoundTest, AStartActionRunsForEachStartAndMayStopEverything) {
  TableSound("S_COIN", Sound::Sfx);
  TableSound("S_FULL", Sound::Sfx, 2.0, 1, false, 1);
  std::vector<std::string> seen;
  Sounds().SetPlaySoundAction("S_COIN", [&] { seen.push_back("first"); });
  Sounds().SetPlaySoundAction("S_COIN", [&] { seen.push_back("coin"); });
  Sounds().SetPlaySoundAction("S_FULL", [&] { seen.push_back("full"); });
  Sounds().PlaySound("S_COIN", 1.0f);
  Sounds().PlaySound("S_COIN", 1.0f);
  Sounds().PlaySound("S_FULL", 1.0f);
  Sounds().PlaySound("S_FULL", 1.0f);  // refused: its limit is one
  EXPECT_EQ(seen, (std::vector<std::string>{"coin", "coin", "full"}));

  // An action that clears itself and stops every effect, the new one included.
  Sounds().SetPlaySoundAction("S_COIN", [&] {
    Sounds().SetPlaySoundAction("S_COIN", {});
    Sounds().Stop(false);
  });
  auto stopped = Sounds().PlaySound("S_COIN", 1.0f);
  ASSERT_NE(stopped, nullptr);
  EXPECT_TRUE(stopped->IsReleased());
  EXPECT_TRUE(Sounds().PlayingEffects().empty());
  seen.clear();
  Sounds().PlaySound("S_COIN", 1.0f);
  EXPECT_TRUE(seen.empty());
}

TEST_F(ManagerSoundTest, FollowOnSoundsCountUpWithinTheTimeAndStartOverAfterTheTopOrAPause) {
  for (int i = 1; i <= 13; ++i) TableSound("S_SOLI_FIN_" + std::to_string(i), Sound::Sfx, 0.1);
  std::vector<std::string> played;
  auto play = [&] {
    auto player = Sounds().ContinuePlaySound("S_SOLI_FIN", 13, 1.0f);
    played.push_back(player ? player->Code() : "none");
  };
  for (int i = 0; i < 14; ++i) {
    play();
    driver_.Clock().Advance(0.5);
  }
  EXPECT_EQ(played.front(), "S_SOLI_FIN_1");
  EXPECT_EQ(played[12], "S_SOLI_FIN_13");
  EXPECT_EQ(played[13], "S_SOLI_FIN_1");  // after the top
  play();
  EXPECT_EQ(played.back(), "S_SOLI_FIN_2");
  driver_.Clock().Advance(1.0);  // a pause of the whole time
  play();
  EXPECT_EQ(played.back(), "S_SOLI_FIN_1");
  std::vector<std::string> expected;
  for (int i = 1; i <= 13; ++i) expected.push_back("S_SOLI_FIN_" + std::to_string(i));
  EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 13), expected);
}

}  // namespace
