// The sound manager: entries from the sound data table or added by hand, clips from the
// built-in store, music and pooled effects, limits, delays, the music volume an effect asks
// for, stops, start actions and numbered follow-on sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "appcore/services/manager_game_option.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clock.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"
#include "foundation/util/foundation_ports.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/tests/sound_limits.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace {
namespace manager_sound_test {

using Corvel::Data::Sound;
using Corvel::Data::SoundData;
using Corvel::UIKit::Manager_Sound;
using Corvel::UIKit::Player_Sound;

// A clip of `seconds` in the built-in store at "Sound/<code>".
void RegisterClip(const std::string& code, double seconds) {
  // The clip's length is passed in samples at a rate of 1000, so one sample lasts a millisecond:
  // 0.1 seconds become 100 samples and 2.0 become 2000. The cast cuts off fractions finer than
  // that.
  eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
      "Sound/" + code,
      std::make_shared<eng::AudioClip>(code, static_cast<int64_t>(seconds * 1000), 1, 1000));
}

// A table entry whose clip lies in the built-in store.
void TableSound(const std::string& code, Sound type, double seconds = 2.0, float bgmVolume = 1.0f,
                bool loop = false, int channel = 0, float delay = 0.0f) {
  // The clip goes under the same "Sound/" + code path that the entry names below. If the two
  // differ, the entry is found but its clip is not, and PlaySound returns null.
  RegisterClip(code, seconds);
  auto data = std::make_shared<SoundData>();
  data->Code = code;
  data->Path = "Sound/" + code;
  data->Type = type;
  // Every entry made here has this volume, and the 0.8 factor in the expected volumes further down
  // comes from it. Changing it means changing those expectations too.
  data->Volume = 0.8f;
  data->Channel = channel;
  data->Delay = delay;
  data->IsLoop = loop;
  // Below 1 this is the base level the music drops to while the effect plays: 0.25 leaves the
  // music at 0.25 × 0.8 = 0.2. The default of 1 asks for no lowering.
  data->BgmVolume = bgmVolume;
  Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(data);
}

// Sets a constant, replacing an earlier value.
void Constant(const std::string& key, const std::string& value) {
  // Looking first lets a test set the same key several times, for example a limit of 2 and later
  // 8. The record is changed in place, and later plays follow the new value.
  const auto& constants = Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  if (const auto existing = constants->GetData(key)) {
    existing->Value = rt::NStr(value);
    return;
  }
  auto record = std::make_shared<Corvel::Data::Data_Constant>();
  record->Key = key;
  record->Value = rt::NStr(value);
  constants->AddData(record);
}

// Supplies the game code that picks the bundle folder: with "SOLITAIRE", clips are looked for
// under Assets/Bundles/SOLITAIRE before the common bundle.
class SolitaireSettings : public Corvel::Util::IGameSettings {
 public:
  std::string Code() override { return "SOLITAIRE"; }
};

// The constant table without the two effect limits.
class SoundWithoutLimitsTest : public ::testing::Test {
 protected:
  Manager_Sound& Sounds() { return Manager_Sound::Instance(); }
  testing_support::FrameDriver driver_;
};

// The usual fixture for tests that play effects. With either limit absent no effect starts, so
// SetUp puts both in place; a test can then narrow one with Constant.
class ManagerSoundTest : public SoundWithoutLimitsTest {
 protected:
  void SetUp() override { sound_limits::Allow(); }
};

// Two failures end in the same null result but are told apart in the log: an unknown code gives
// the "Not Found" warning, an entry whose clip is missing does not.
TEST_F(ManagerSoundTest, ACodeWithoutEntryOrClipPlaysNothingAndAMissingEntryIsLogged) {
  eng::LogCapture logs;
  EXPECT_EQ(Sounds().PlaySound("S_NOT_THERE", 1.0f), nullptr);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "Not Found Sound Data Code (S_NOT_THERE)"));

  // Built by hand because TableSound would also register a clip, and here the entry must exist
  // without one.
  auto data = std::make_shared<SoundData>();
  data->Code = "S_NO_CLIP";
  data->Path = "Sound/none";
  data->Type = Sound::Sfx;
  Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(data);
  // Drops the warning of the unknown code, which would otherwise make the check for a missing "Not
  // Found" fail.
  logs.Clear();
  EXPECT_EQ(Sounds().PlaySound("S_NO_CLIP", 1.0f), nullptr);
  EXPECT_FALSE(logs.Contains(eng::LogLevel::Warning, "Not Found"));
  EXPECT_TRUE(Sounds().PlayingEffects().empty());
}

// IsPlayingSound takes a flag that selects the music player or the effects, then compares codes
// without regard to case. Music has a single player, so a second piece replaces the first instead
// of joining it.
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
  // The rows cross the flag with the code: M_LOBBY plays, but as music, so asking for it among the
  // effects gives false, and S_CLICK the other way round. An empty code matches nothing even
  // though both sides are sounding.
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
  // The old handle is released, not pointed at the new piece, so whoever still holds it can tell
  // that its music has ended.
  EXPECT_TRUE(lobby->IsReleased());
  EXPECT_TRUE(Sounds().IsPlayingSound(true, "M_GAME"));
  EXPECT_FALSE(Sounds().IsPlayingSound(true, "M_LOBBY"));
  EXPECT_EQ(Sounds().MusicPlayer(), game);
  EXPECT_EQ(Sounds().CurrentBgmCode(), "M_GAME");
}

// An effect's request replaces the base level of the music, while the entry's own 0.8 stays a
// factor on top. The lowering must end both ways an effect can end: by Release and by its clip
// running out.
TEST_F(ManagerSoundTest, AnEffectsMusicVolumeHoldsUntilItIsReleasedOrRunsOut) {
  TableSound("M_GAME", Sound::Bgm, 60, 1, true);
  TableSound("S_FANFARE", Sound::Sfx, 1.0, 0.25f);
  TableSound("S_LOOP", Sound::Sfx, 1.0, 0.5f, true);
  TableSound("S_VOICE", Sound::Voice, 5.0, 0.4f);
  auto music = Sounds().PlaySound("M_GAME", 1.0f);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.8f);   // base 1 × the entry's 0.8
  auto loop = Sounds().PlaySound("S_LOOP", 1.0f);  // a looping effect leaves the music alone
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.8f);
  auto voice = Sounds().PlaySound("S_VOICE", 1.0f);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.4f * 0.8f);
  voice->Release();
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.8f);

  Sounds().PlaySound("S_FANFARE", 1.0f);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.25f * 0.8f);
  // 1.2 seconds pass the end of the one-second fanfare. S_LOOP has a clip of the same length but
  // loops, so it is still playing afterwards.
  driver_.TickFor(1.2);  // the fanfare ran out
  EXPECT_FALSE(Sounds().IsPlayingSound(false, "S_FANFARE"));
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.8f);
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "S_LOOP"));

  // Music switched off stays silent and unlowered, whatever an effect asks.
  Sounds().SetMusicOn(false);
  // The voice lasts five seconds, so it is still playing when the music is switched on again. The
  // level then is 0.8 and not 0.4 × 0.8: a request made while the music is off is not applied
  // later.
  Sounds().PlaySound("S_VOICE", 1.0f);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.0f);
  Sounds().SetMusicOn(true);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.8f);
  // Switching the music off only silences it. The same player is still running, so its handle
  // stays valid through off and on.
  EXPECT_TRUE(music->IsPlaying());
}

// GetBaseVolume gives the level before the entry's factor. The latest request wins, even when it
// is the louder one (0.3, then 0.5), and the first lowering effect to end restores the player's
// level although another still plays.
TEST_F(ManagerSoundTest, TheMusicComesBackToThePlayersLevelAfterTheFirstLoweringEnds) {
  TableSound("M_GAME", Sound::Bgm, 60, 1, true);
  TableSound("S_A", Sound::Sfx, 5.0, 0.3f);
  TableSound("S_B", Sound::Sfx, 5.0, 0.5f);
  Sounds().PlaySound("M_GAME", 1.0f);
  Sounds().SetVolume(Sound::Bgm, 0.6f);  // the player's own level
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.6f * 0.8f);
  auto a = Sounds().PlaySound("S_A", 1.0f);
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Bgm), 0.3f);
  auto b = Sounds().PlaySound("S_B", 1.0f);
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Bgm), 0.5f);
  a->Release();  // the first to end brings the music back, not to 1
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Bgm), 0.6f);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.6f * 0.8f);
  // The second effect's end has nothing left to restore, and must not overwrite the 0.6 with a
  // level it remembered itself.
  b->Release();
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Bgm), 0.6f);

  // Switched off while lowered, it is at its level again when switched back on.
  auto c = Sounds().PlaySound("S_A", 1.0f);
  // The effect ends while the music is off, when no change can be heard. The remembered level must
  // still be restored, or switching on would bring the music back at 0.3.
  Sounds().SetMusicOn(false);
  c->Release();
  Sounds().SetMusicOn(true);
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Bgm), 0.6f);

  // Without a level of its own the music returns to 1.
  Sounds().SetVolume(Sound::Bgm, 1.0f);
  // The handle is used without a null check, so this line relies on the effect being allowed to
  // start.
  Sounds().PlaySound("S_A", 1.0f)->Release();
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Bgm), 1.0f);
}

// Mute is a state of its own next to the on/off switch and the lowering by effects. While it
// holds, neither the start nor the end of an effect may change the silence, and unmuting must find
// the player's level of 0.7 again.
TEST_F(ManagerSoundTest, AMutedMusicIsLeftAloneByEffectsAndComesBackToItsLevel) {
  TableSound("M_GAME", Sound::Bgm, 60, 1, true);
  TableSound("S_A", Sound::Sfx, 1.0, 0.3f);
  Sounds().PlaySound("M_GAME", 1.0f);
  Sounds().SetVolume(Sound::Bgm, 0.7f);
  Sounds().SetGameBgmMute(true);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.0f);
  auto a = Sounds().PlaySound("S_A", 1.0f);  // does not raise the muted music
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.0f);
  a->Release();
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.0f);
  Sounds().SetGameBgmMute(false);  // back to the level before, not 1
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Bgm), 0.7f);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.7f * 0.8f);

  // Muted while an effect lowers it, it comes back to the level before the effect.
  auto lowering = Sounds().PlaySound("S_A", 1.0f);
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Bgm), 0.3f);
  Sounds().SetGameBgmMute(true);
  // The effect ends under the mute. The level in force when the mute began was 0.3, but the one to
  // return to is 0.7, so the mute must not simply save and restore the current level.
  lowering->Release();
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.0f);
  Sounds().SetGameBgmMute(false);
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Bgm), 0.7f);

  // With the music switched off, muting changes nothing.
  Sounds().SetMusicOn(false);
  // This mute is ignored because the music is already off. No unmute follows, yet switching on
  // gives 0.7 × 0.8 = 0.56; had the mute been kept, the result would be 0.
  Sounds().SetGameBgmMute(true);
  Sounds().SetMusicOn(true);
  EXPECT_FLOAT_EQ(Sounds().MusicVolume(), 0.7f * 0.8f);
}

// SoundSameTimeMaxCount bounds the copies of one code, OneShotSoundMaxCount the effects of all
// codes together. A play beyond either returns null and leaves the running sounds alone.
TEST_F(ManagerSoundTest, LimitsPerCodeAndForAllEffectsRefuseFurtherPlays) {
  Constant("SoundSameTimeMaxCount", "2");
  // An entry's own channel number is no limit.
  TableSound("S_HIT", Sound::Sfx, 2.0, 1, false, 5);
  TableSound("S_OTHER", Sound::Sfx);
  auto first = Sounds().PlaySound("S_HIT", 1.0f);
  auto second = Sounds().PlaySound("S_HIT", 1.0f);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Sounds().PlaySound("S_HIT", 1.0f), nullptr);
  // A release frees its place at once, without a frame in between.
  first->Release();
  EXPECT_NE(Sounds().PlaySound("S_HIT", 1.0f), nullptr);

  // Two copies of S_HIT are playing, so one S_OTHER fills the three places. The second S_OTHER is
  // within its own limit of two and fails on the total. The last two accepted plays kept no handle
  // and still count, so dropping a handle does not stop a sound.
  Constant("OneShotSoundMaxCount", "3");
  EXPECT_NE(Sounds().PlaySound("S_OTHER", 1.0f), nullptr);
  EXPECT_EQ(Sounds().PlaySound("S_OTHER", 1.0f), nullptr);  // three effects already play
  EXPECT_EQ(Sounds().PlayingEffects().size(), 3u);
}

// The scale passed to PlaySound multiplies the entry's delay: 0.5 × 2.0 is one second. With a
// one-second clip the sound ends two seconds after the call.
TEST_F(ManagerSoundTest, AnEntrysDelayTimesTheScaleSetsTheStart) {
  TableSound("S_LATE", Sound::Sfx, 1.0, 1, false, 0, 0.5f);
  const double now = eng::AudioClock::Now();
  auto player = Sounds().PlaySound("S_LATE", 2.0f);
  ASSERT_NE(player, nullptr);
  EXPECT_DOUBLE_EQ(player->StartTime(), now + 1.0);
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "S_LATE"));  // waiting counts as playing
  // At 1.5 seconds the clip is half way through; the next 0.7 bring the total to 2.2, past the end
  // at 2.0.
  driver_.TickFor(1.5);
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "S_LATE"));
  driver_.TickFor(0.7);
  EXPECT_FALSE(Sounds().IsPlayingSound(false, "S_LATE"));
}

// Stop(true) ends the music and Stop(false) the effects, neither touching the other side, while
// StopEfx releases all copies of one code.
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
  // Unlike switching the music off, stopping it clears the player and the current code, so nothing
  // remains to be switched back on.
  EXPECT_EQ(Sounds().MusicPlayer(), nullptr);
  EXPECT_EQ(Sounds().CurrentBgmCode(), "");
}

// A voice is reused by later sounds, so a handle must lose its hold on the voice when it is
// released. Otherwise code keeping an old handle could change or end a sound it never started.
TEST_F(ManagerSoundTest, AReleasedHandleCannotTouchTheSoundThatReusedItsVoice) {
  TableSound("S_A", Sound::Sfx);
  TableSound("S_B", Sound::Sfx);
  Constant("OneShotSoundMaxCount", "1");  // one voice: the second sound must reuse it
  auto a = Sounds().PlaySound("S_A", 1.0f);
  a->Release();
  auto b = Sounds().PlaySound("S_B", 1.0f);
  ASSERT_NE(b, nullptr);
  // Both calls on the old handle must do nothing: b keeps its pitch of 1 and goes on playing.
  a->SetPitch(2.0f);
  a->Release();
  EXPECT_FLOAT_EQ(b->Pitch(), 1.0f);
  EXPECT_TRUE(b->IsPlaying());
  // The same call on the live handle takes effect, which shows that the pitch stayed at 1 above
  // because of the released handle and not because SetPitch never works.
  b->SetPitch(1.5f);
  EXPECT_FLOAT_EQ(b->Pitch(), 1.5f);
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "S_B"));
}

// Each code has one action, and setting another replaces it. The action runs for plays that start,
// not for refused ones, and it runs inside PlaySound when there is no delay.
TEST_F(ManagerSoundTest, AStartActionRunsForEachStartAndMayStopEverything) {
  Constant("SoundSameTimeMaxCount", "2");
  TableSound("S_COIN", Sound::Sfx);
  TableSound("S_FULL", Sound::Sfx);
  std::vector<std::string> seen;
  // Replaced by the next line before anything plays, so "first" must not turn up in the list.
  Sounds().SetPlaySoundAction("S_COIN", [&] { seen.push_back("first"); });
  Sounds().SetPlaySoundAction("S_COIN", [&] { seen.push_back("coin"); });
  Sounds().SetPlaySoundAction("S_FULL", [&] { seen.push_back("full"); });
  Sounds().PlaySound("S_COIN", 1.0f);
  Sounds().PlaySound("S_COIN", 1.0f);
  Sounds().PlaySound("S_FULL", 1.0f);
  Sounds().PlaySound("S_FULL", 1.0f);
  Sounds().PlaySound("S_FULL", 1.0f);  // refused: two copies play
  EXPECT_EQ(seen, (std::vector<std::string>{"coin", "coin", "full", "full"}));
  // Two copies of S_COIN are still playing. At a limit of 2 the next play would be refused and its
  // action would not run.
  Constant("SoundSameTimeMaxCount", "8");

  // An action that clears itself and stops every effect, the new one included.
  Sounds().SetPlaySoundAction("S_COIN", [&] {
    // The action removes itself while it is running, so the manager has to keep the function alive
    // until it returns. Running it straight from the stored slot would destroy it, captures
    // included, in mid-call.
    Sounds().SetPlaySoundAction("S_COIN", {});
    Sounds().Stop(false);
  });
  auto stopped = Sounds().PlaySound("S_COIN", 1.0f);
  // The caller still gets a handle for a sound that its own action has already ended. A non-null
  // result therefore means that the sound was started, not that it is still playing.
  ASSERT_NE(stopped, nullptr);
  EXPECT_TRUE(stopped->IsReleased());
  EXPECT_TRUE(Sounds().PlayingEffects().empty());
  // With the action cleared, the older one that recorded "coin" must not come back.
  seen.clear();
  Sounds().PlaySound("S_COIN", 1.0f);
  EXPECT_TRUE(seen.empty());
}

// With a delay, the action belongs to the moment the clip begins and not to the PlaySound call.
// The sound is due after 0.5 × 2.0 = 1 second.
TEST_F(ManagerSoundTest, ADelayedSoundsStartActionRunsWhenItsClipBeginsAndNotIfStoppedFirst) {
  TableSound("S_LATE", Sound::Sfx, 1.0, 1, false, 0, 0.5f);
  int started = 0;
  Sounds().SetPlaySoundAction("S_LATE", [&] { ++started; });
  auto player = Sounds().PlaySound("S_LATE", 2.0f);  // begins after one second
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(started, 0) << "nothing sounds yet";
  // The frames reach 0.8 seconds, then 1.2, which crosses the start at 1.0. Two more seconds take
  // the sound past its end, and the count must stay at one.
  driver_.TickFor(0.8);
  EXPECT_EQ(started, 0);
  driver_.TickFor(0.4);
  EXPECT_EQ(started, 1);
  driver_.TickFor(2.0);
  EXPECT_EQ(started, 1);

  // Stopped while it waits: it never begins, so nobody is told.
  auto stopped = Sounds().PlaySound("S_LATE", 2.0f);
  ASSERT_NE(stopped, nullptr);
  driver_.TickFor(0.3);
  // Released 0.3 seconds into a one-second wait. The next 1.5 seconds pass the moment it was due,
  // so an action still pending would show in the count.
  stopped->Release();
  driver_.TickFor(1.5);
  EXPECT_EQ(started, 1);
  // The action refers to the local `started`, so it is removed before that variable goes out of
  // scope.
  Sounds().SetPlaySoundAction("S_LATE", {});
}

TEST_F(ManagerSoundTest, FollowOnSoundsCountUpWithinTheTimeAndStartOverAfterTheTopOrAPause) {
  // Follow-on sounds are ordinary entries, named by the base code, an underscore and a number from
  // 1 up to the top.
  for (int i = 1; i <= 13; ++i) TableSound("S_SOLI_FIN_" + std::to_string(i), Sound::Sfx, 0.1);
  std::vector<std::string> played;
  // A refused play is recorded as "none", so it shows up as a wrong name in the list instead of
  // crashing on a null handle.
  auto play = [&] {
    auto player = Sounds().ContinuePlaySound("S_SOLI_FIN", 13, 1.0f);
    played.push_back(player ? player->Code() : "none");
  };
  // Fourteen plays, half a second apart, stay within the time allowed between two sounds. The
  // first thirteen run through the series and the fourteenth wraps to number 1.
  for (int i = 0; i < 14; ++i) {
    play();
    driver_.Clock().Advance(0.5);
  }
  EXPECT_EQ(played.front(), "S_SOLI_FIN_1");
  EXPECT_EQ(played[12], "S_SOLI_FIN_13");
  EXPECT_EQ(played[13], "S_SOLI_FIN_1");  // after the top
  play();
  EXPECT_EQ(played.back(), "S_SOLI_FIN_2");
  // The bound is exclusive: a gap of exactly one second already starts over. Without the pause the
  // next sound would have been number 3.
  driver_.Clock().Advance(1.0);  // a pause of the whole time
  play();
  EXPECT_EQ(played.back(), "S_SOLI_FIN_1");
  std::vector<std::string> expected;
  for (int i = 1; i <= 13; ++i) expected.push_back("S_SOLI_FIN_" + std::to_string(i));
  EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 13), expected);
}

// Traces both limits with the log in view: going over the copies of one code is silent, going over
// the total of all effects gives a warning.
TEST_F(ManagerSoundTest, TheConstantTablesLimitsRefuseCopiesAndFurtherEffects) {
  Constant("SoundSameTimeMaxCount", "2");
  Constant("OneShotSoundMaxCount", "4");
  TableSound("M_GAME", Sound::Bgm, 60, 1, true);
  TableSound("S_HIT", Sound::Sfx, 2.0);
  // The five-second delay is longer than the time that passes in this test, so these copies only
  // wait. They have to count toward both limits all the same.
  TableSound("S_LATE", Sound::Sfx, 2.0, 1, false, 0, 5.0f);
  TableSound("S_OTHER", Sound::Sfx);
  eng::LogCapture logs;
  ASSERT_NE(Sounds().PlaySound("S_HIT", 1.0f), nullptr);
  auto second = Sounds().PlaySound("S_HIT", 1.0f);
  ASSERT_NE(second, nullptr);
  // PlaySound matches the letter case exactly, unlike IsPlayingSound. The code is unknown here, so
  // the null says nothing about the limit.
  EXPECT_EQ(Sounds().PlaySound("s_hit", 1.0f), nullptr);  // another code: unknown
  logs.Clear();
  EXPECT_EQ(Sounds().PlaySound("S_HIT", 1.0f), nullptr);  // a third copy, silently
  EXPECT_FALSE(logs.Contains(eng::LogLevel::Warning, "MaxSound"));
  // Frees one place, which the next play fills. Two copies of S_HIT and two of S_LATE then make up
  // the total of four.
  second->Release();
  EXPECT_NE(Sounds().PlaySound("S_HIT", 1.0f), nullptr);

  // A copy waiting for its delay counts.
  ASSERT_NE(Sounds().PlaySound("S_LATE", 1.0f), nullptr);
  ASSERT_NE(Sounds().PlaySound("S_LATE", 1.0f), nullptr);
  EXPECT_EQ(Sounds().PlaySound("S_LATE", 1.0f), nullptr);

  // Four effects are busy: the next one is refused with a warning; music still plays.
  EXPECT_EQ(Sounds().PlaySound("S_OTHER", 1.0f), nullptr);
  // S_OTHER has no copy playing, so only the total can refuse it. That makes the warning certain
  // to come from that check.
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "  [SoundManaager] sfx MaxSound: S_OTHER"));
  // Music takes none of the effects' places and starts even when all four are busy.
  EXPECT_NE(Sounds().PlaySound("M_GAME", 1.0f), nullptr);
}

// An absent limit acts as zero, not as unlimited. The two blocks also fix the order of the checks:
// the copies of the code first and silently, the total second and with a warning.
TEST_F(SoundWithoutLimitsTest, WithoutEitherLimitNoEffectPlaysButMusicDoes) {
  TableSound("M_GAME", Sound::Bgm, 60, 1, true);
  TableSound("S_HIT", Sound::Sfx);
  {
    eng::LogCapture logs;
    EXPECT_EQ(Sounds().PlaySound("S_HIT", 1.0f), nullptr);
    EXPECT_EQ(logs.Count(eng::LogLevel::Warning), 0u)
        << "refused as a copy over its limit, silently";
  }
  // With the copy limit set, the play gets past the first check and fails on the absent total, so
  // now the warning appears.
  Constant("SoundSameTimeMaxCount", "2");
  {
    eng::LogCapture logs;
    EXPECT_EQ(Sounds().PlaySound("S_HIT", 1.0f), nullptr);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "  [SoundManaager] sfx MaxSound: S_HIT"));
  }
  EXPECT_NE(Sounds().PlaySound("M_GAME", 1.0f), nullptr);
  EXPECT_TRUE(Sounds().IsPlayingSound(true, "M_GAME"));
  EXPECT_TRUE(Sounds().PlayingEffects().empty());
  Constant("OneShotSoundMaxCount", "4");
  EXPECT_NE(Sounds().PlaySound("S_HIT", 1.0f), nullptr);
}

// A limit written as zero means that no effect may play; it is not a way to switch the limit off.
// Music is outside both limits.
TEST_F(ManagerSoundTest, ZeroLimitsLetNoEffectPlayButMusicPlays) {
  Constant("SoundSameTimeMaxCount", "0");
  Constant("OneShotSoundMaxCount", "0");
  TableSound("M_GAME", Sound::Bgm, 60, 1, true);
  TableSound("S_HIT", Sound::Sfx);
  EXPECT_EQ(Sounds().PlaySound("S_HIT", 1.0f), nullptr);
  EXPECT_NE(Sounds().PlaySound("M_GAME", 1.0f), nullptr);
  EXPECT_TRUE(Sounds().IsPlayingSound(true, "M_GAME"));
}

TEST_F(ManagerSoundTest, ClipsComeFromTheGamesBundleThenTheCommonOneThenTheResources) {
  // The first root contains the game code, so the settings must be in place before any clip is
  // looked up.
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<SolitaireSettings>());
  struct Case {
    const char* root;  // where the clip lies; empty: nowhere
    // Serves as the clip's name and as the trace label, so the name of the clip returned tells
    // which root it came from.
    const char* expected;
  };
  // The counter gives each row its own path and code. With a shared path, a clip registered for an
  // earlier row could satisfy a later one.
  int n = 0;
  for (const Case& c : std::vector<Case>{{"Assets/Bundles/SOLITAIRE/Sound_bundle", "game"},
                                         {"Assets/Bundles/Common/Sound_bundle", "common"},
                                         {"Assets/Resources/Sound", "resources"},
                                         {"", ""}}) {
    SCOPED_TRACE(c.expected);
    const std::string path = "sfx/clip" + std::to_string(++n);
    if (*c.root) {
      const std::string full = std::string(c.root) + "/" + path;
      eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
          full, std::make_shared<eng::AudioClip>(c.expected, 1000, 1, 1000));
      // The path lookup yields a guid, as PathToGuid shows at the end of the test, so a clip in
      // one of the roots needs a guid registered besides the clip itself.
      eng::AssetRegistry::RegisterGuid("guid-" + path, full);
    }
    auto data = std::make_shared<SoundData>();
    data->Code = "S_ROOT_" + std::to_string(n);
    data->Path = path;
    data->Type = Sound::Sfx;
    Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(data);
    eng::LogCapture logs;
    auto player = Sounds().PlaySound(data->Code, 1.0f);
    if (*c.root) {
      ASSERT_NE(player, nullptr);
      EXPECT_EQ(Sounds().GetOrAddAudioClip(path, Sound::Sfx)->Name(), c.expected);
    } else {
      EXPECT_EQ(player, nullptr);
      // The message contains the code, which is S_ROOT_4 because the row without a root comes
      // fourth. Adding or moving rows changes this text.
      EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning,
                                "  [SoundManaager] Empty AudioClip , code: S_ROOT_4"));
    }
  }
  // The game's own clip of a common path wins.
  const std::string common = "Assets/Bundles/Common/Sound_bundle/sfx/shared";
  const std::string own = "Assets/Bundles/SOLITAIRE/Sound_bundle/sfx/shared";
  eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
      common, std::make_shared<eng::AudioClip>("common", 1000, 1, 1000));
  eng::AssetRegistry::RegisterGuid("guid-common", common);
  eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
      own, std::make_shared<eng::AudioClip>("own", 1000, 1, 1000));
  eng::AssetRegistry::RegisterGuid("guid-own", own);
  // Both bundles hold the path, and the common one was even registered first. The search order
  // decides, not the order of registration.
  EXPECT_EQ(Sounds().PathToGuid("sfx/shared"), "guid-own");
  EXPECT_EQ(Manager_Sound::GetGuid("", "sfx/shared"), "");
}

TEST_F(ManagerSoundTest, VolumesAreTheStoredBaseTimesTheEntryAndZeroWithTheSwitchOff) {
  auto options = Corvel::Manager_Game_Option::Instance()->GameOption();
  // The first three values are the start levels read back below as music, effects and UI. They are
  // written before this test first asks the manager for a volume.
  options->SoundVolume = {0.9f, 0.5f, 0.95f, 1.0f};
  Constant("SoundBgmMaxVol", "0.8");
  Constant("SoundSfxMaxVol", "0.7");
  TableSound("M_GAME", Sound::Bgm, 60, 1, true);
  TableSound("S_HIT", Sound::Sfx);
  TableSound("S_CLICK", Sound::UI);
  // The stored start levels are not held to the maximum volumes.
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Bgm), 0.9f);
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::UI), 0.95f);
  auto music = Sounds().PlaySound("M_GAME", 1.0f);
  auto hit = Sounds().PlaySound("S_HIT", 1.0f);
  auto click = Sounds().PlaySound("S_CLICK", 1.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.9f * 0.8f);
  EXPECT_FLOAT_EQ(hit->Volume(), 0.5f * 0.8f);
  EXPECT_FLOAT_EQ(click->Volume(), 0.95f * 0.8f);

  // SetVolume holds the level to the maximum: music asked for 1.0 gets 0.8, and UI gets 0.7, the
  // maximum it shares with the effects.
  Sounds().SetVolume(Sound::Bgm, 1.0f);
  Sounds().SetVolume(Sound::UI, 1.0f);
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Bgm), 0.8f);
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::UI), 0.7f);
  // Sounds already playing follow the new level at once: 0.8 × 0.8 = 0.64 for the music and 0.7 ×
  // 0.8 = 0.56 for the click. The hit stays at 0.5 × 0.8 = 0.4, since effects and UI keep separate
  // levels under the shared maximum.
  EXPECT_FLOAT_EQ(music->Volume(), 0.8f * 0.8f);
  EXPECT_FLOAT_EQ(click->Volume(), 0.7f * 0.8f);
  EXPECT_FLOAT_EQ(hit->Volume(), 0.5f * 0.8f);

  // One switch silences both effects and UI sounds. A play is not refused while it is off: S_CLICK
  // still starts and returns a handle, at volume 0.
  Sounds().SetEffectsOn(false);
  EXPECT_FLOAT_EQ(Sounds().GetBaseVolume(Sound::Sfx), 0.0f);
  EXPECT_FLOAT_EQ(hit->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(Sounds().PlaySound("S_CLICK", 1.0f)->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.8f * 0.8f);
  Sounds().SetMusicOn(false);
  EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
  // The switch is written through to the game options, not just kept in the manager.
  EXPECT_FALSE(options->BGM);
}

TEST_F(ManagerSoundTest, TwentyIdleVoicesAreKept) {
  // Both limits must exceed the 25 simultaneous copies below, or some of the handles in the list
  // would be null.
  sound_limits::Allow(30, 30);
  TableSound("S_HIT", Sound::Sfx);
  // The pool starts with ten idle voices. Twenty-five plays use them up and need fifteen more; of
  // the 25 given back, twenty are kept and five are not.
  EXPECT_EQ(Sounds().IdleVoiceCount(), 10);
  std::vector<std::shared_ptr<Player_Sound>> players;
  for (int i = 0; i < 25; ++i) players.push_back(Sounds().PlaySound("S_HIT", 1.0f));
  EXPECT_EQ(Sounds().PlayingEffects().size(), 25u);
  EXPECT_EQ(Sounds().IdleVoiceCount(), 0);
  for (auto& player : players) player->Release();
  EXPECT_EQ(Sounds().IdleVoiceCount(), 20);
  EXPECT_TRUE(Sounds().PlayingEffects().empty());
}

TEST_F(ManagerSoundTest, AButtonSoundWithoutCodeTakesThePositiveOne) {
  // An entry added by hand needs no table record, so this test makes none.
  Sounds().AddSound("UI_BUTTON_POSITIVE");
  auto* sound = eng::SceneObject::Create("Button")->AddComponent<Corvel::UIKit::Player_UI_Sound>();
  sound->PlaySound();
  // The default is written back into the component, so its SoundCode is no longer empty after the
  // first play.
  EXPECT_EQ(sound->SoundCode, "UI_BUTTON_POSITIVE");
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "UI_BUTTON_POSITIVE"));
}

TEST_F(ManagerSoundTest, AClickOnAnElementWithoutAButtonPlaysItsSoundAndAButtonsClickOnce) {
  Sounds().AddSound("S_TAP");
  eng::PointerEventData click;
  auto* panel = eng::SceneObject::Create("Panel")->AddComponent<Corvel::UIKit::Player_UI_Sound>();
  panel->SoundCode = "S_TAP";
  // The request log may already hold entries, so the checks count from here instead of from zero.
  const std::size_t before = Sounds().Requests().size();
  panel->OnPointerClick(click);
  EXPECT_EQ(Sounds().Requests().size(), before + 1);
  EXPECT_EQ(Sounds().Requests().back(), "play S_TAP");
  // A button's sound comes through its click event; the pointer click adds none.
  eng::SceneObject* object = eng::SceneObject::Create("Button");
  object->AddComponent<eng::Button>();
  auto* buttonSound = object->AddComponent<Corvel::UIKit::Player_UI_Sound>();
  buttonSound->SoundCode = "S_TAP";
  // The same handler that played the panel's sound is called, and the count stays where it was.
  // The Button on the object is what makes the difference; playing here as well would double the
  // sound of a real click.
  buttonSound->OnPointerClick(click);
  EXPECT_EQ(Sounds().Requests().size(), before + 1);
}

// The component plays its code when its object is enabled. On disabling it ends a loop, which
// would otherwise have no end, and leaves a sound that runs out by itself.
TEST_F(ManagerSoundTest, AnObjectsLoopingSoundStopsWhenItIsDisabledAndAOneShotPlaysOn) {
  TableSound("S_LOOP", Sound::Sfx, 1.0, 1, true);
  TableSound("S_ONCE", Sound::Sfx, 5.0);
  struct Case {
    const char* code;
    bool playsOn;
  };
  for (const Case& c : std::vector<Case>{{"S_LOOP", false}, {"S_ONCE", true}}) {
    SCOPED_TRACE(c.code);
    eng::SceneObject* object = eng::SceneObject::Create("Sounding");
    // Deactivated before the component is added, so that enabling finds the code already set. On
    // an active object the enabling would come before the code.
    object->SetActive(false);
    auto* sound = object->AddComponent<Corvel::UIKit::Component_Sound_Game_Object>();
    sound->Code = c.code;
    object->SetActive(true);
    EXPECT_TRUE(Sounds().IsPlayingSound(false, c.code));
    object->SetActive(false);
    EXPECT_EQ(Sounds().IsPlayingSound(false, c.code), c.playsOn);
    // The one-shot is still playing at this point, so each row clears the effects before it ends.
    Sounds().Stop(false);
  }
}

TEST_F(ManagerSoundTest, AnObjectDestroyedOrDisabledByItsSoundsStartActionStopsItsLoop) {
  TableSound("S_LOOP", Sound::Sfx, 1.0, 1, true);
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "disabled");
    eng::SceneObject* object = eng::SceneObject::Create("Sounding");
    object->SetActive(false);
    auto* sound = object->AddComponent<Corvel::UIKit::Component_Sound_Game_Object>();
    sound->Code = "S_LOOP";
    // The action runs while the component is still inside its PlaySound call, before it has
    // received the handle. Its disabling therefore finds nothing to stop, and the loop must be
    // ended once the call returns, even if the object is gone by then.
    Sounds().SetPlaySoundAction("S_LOOP", [object, destroy] {
      if (destroy) {
        eng::DestroyImmediate(object);
      } else {
        object->SetActive(false);
      }
    });
    object->SetActive(true);
    driver_.Tick();
    EXPECT_FALSE(Sounds().IsPlayingSound(false, "S_LOOP"));
    // The action holds a raw pointer to this row's object, which is destroyed in the first row, so
    // it must not outlast the row.
    Sounds().SetPlaySoundAction("S_LOOP", {});
  }
}

TEST_F(ManagerSoundTest, AFadeInReachesALevelOfOneInFiveFadeTimesAndAFadeOutReleases) {
  // A step of 0.125 is exact in binary, so sums of ticks hit the fade times without rounding: four
  // ticks are 0.5 seconds and eight are 1.
  driver_.SetStep(0.125);
  RegisterClip("S_LOOP", 10.0);
  // Built by hand because TableSound fixes the volume at 0.8, and the fade here has to reach a
  // full 1.
  auto data = std::make_shared<SoundData>();
  data->Code = "S_LOOP";
  data->Path = "Sound/S_LOOP";
  data->Type = Sound::Sfx;
  data->Volume = 1.0f;
  data->IsLoop = true;
  data->BgmVolume = 1.0f;
  Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(data);
  auto player = Sounds().PlaySound("S_LOOP", 1.0f);
  ASSERT_NE(player, nullptr);
  player->FadeIn(0.0f, 0.2f);  // 0.2 per 0.2 s: 1 s to full
  EXPECT_FLOAT_EQ(player->Volume(), 0.0f);
  // The level rises by 0.125 a tick: 0.5 after four, 0.875 after seven and 1 after eight. The four
  // further ticks below check that it does not climb past 1.
  driver_.Tick(4);
  EXPECT_FLOAT_EQ(player->Volume(), 0.5f);
  driver_.Tick(3);
  EXPECT_LT(player->Volume(), 1.0f);
  driver_.Tick();
  EXPECT_FLOAT_EQ(player->Volume(), 1.0f);
  driver_.Tick(4);
  EXPECT_FLOAT_EQ(player->Volume(), 1.0f);

  // Out from its level over the fade time, after the delay; then it is released.
  player->SetFadeOut(0.25f, 0.5f);
  // Two ticks use up the delay of 0.25 seconds with the volume unchanged. Three more are 0.375
  // seconds into a fade of 0.5, so the sound is quieter but not yet silent.
  driver_.Tick(2);
  EXPECT_FLOAT_EQ(player->Volume(), 1.0f);
  driver_.Tick(3);
  EXPECT_LT(player->Volume(), 1.0f);
  EXPECT_GT(player->Volume(), 0.0f);
  // Nine ticks in all are 1.125 seconds, past the 0.75 of delay and fade together.
  driver_.Tick(4);
  EXPECT_TRUE(player->IsReleased());
  EXPECT_FALSE(Sounds().IsPlayingSound(false, "S_LOOP"));

  // A fade of a sound released meanwhile, or whose handle is dropped, ends quietly.
  auto again = Sounds().PlaySound("S_LOOP", 1.0f);
  again->FadeIn(0.0f, 1.0f);
  again->Release();
  auto dropped = Sounds().PlaySound("S_LOOP", 1.0f);
  dropped->FadeOut(0.0f, 1.0f);
  // The caller's handle goes while the fade is running, so the fade must not rely on the caller to
  // keep the player alive.
  dropped.reset();
  Sounds().Stop(false);
  // Twenty ticks are 2.5 seconds, longer than either one-second fade, so anything the fades still
  // had to do would have happened by now.
  driver_.Tick(20);
  EXPECT_TRUE(again->IsReleased());
  EXPECT_TRUE(Sounds().PlayingEffects().empty());
}

TEST_F(ManagerSoundTest, ThreeNumberedSoundsGoRoundAndStartOverAfterASecondsPause) {
  for (int i = 1; i <= 3; ++i) TableSound("C_" + std::to_string(i), Sound::Sfx, 0.1);
  std::vector<std::string> played;
  auto play = [&] {
    auto player = Sounds().ContinuePlaySound("C", 3, 1.0f);
    played.push_back(player ? player->Code() : "none");
  };
  for (int i = 0; i < 4; ++i) {
    play();
    driver_.Clock().Advance(0.9);
  }
  // Added to the last 0.9 this makes a full second. Counting on would give C_2, so the second C_1
  // in a row is the restart.
  driver_.Clock().Advance(0.1);  // a whole second since the last one
  play();
  EXPECT_EQ(played, (std::vector<std::string>{"C_1", "C_2", "C_3", "C_1", "C_1"}));
}

// A scale of zero cancels even a delay of three seconds: 3.0 × 0 = 0. StopEfx compares codes
// exactly, so "s_a" leaves the sound playing although IsPlayingSound finds it under that spelling.
TEST_F(ManagerSoundTest, StopEfxKeepsTheLetterCaseAndADelayScaleOfZeroStartsAtOnce) {
  TableSound("S_A", Sound::Sfx, 2.0, 1, false, 0, 3.0f);
  const double now = eng::AudioClock::Now();
  auto a = Sounds().PlaySound("S_A", 0.0f);
  ASSERT_NE(a, nullptr);
  EXPECT_DOUBLE_EQ(a->StartTime(), now);
  Sounds().StopEfx("s_a");
  EXPECT_FALSE(a->IsReleased());
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "s_a"));
  Sounds().StopEfx("S_A");
  EXPECT_TRUE(a->IsReleased());
}

// An object's event sound: each enabling plays its code, a clip's "PlaySound" event on its
// object plays it again, an empty code plays nothing, and a start action that destroys the
// object leaves the component safe.
TEST_F(ManagerSoundTest, AnEventSoundPlaysWhenItsObjectIsEnabledAndOnItsAnimationEvent) {
  TableSound("S_POP", Sound::Sfx, 5.0);
  eng::SceneObject* object = eng::SceneObject::Create("Popping");
  // Inactive while it is set up, so neither adding the component nor setting its code plays
  // anything; the first sound comes from the enabling below.
  object->SetActive(false);
  auto* sound = object->AddComponent<Corvel::UIKit::Player_Event_Sound>();
  sound->SoundCode = "S_POP";
  EXPECT_FALSE(Sounds().IsPlayingSound(false, "S_POP"));
  object->SetActive(true);
  EXPECT_EQ(Sounds().PlayingEffects().size(), 1u);

  auto clip = std::make_shared<eng::AnimationClip>("Pop");
  // The curve runs from 0 to 1 second and so gives the clip a length that covers both events.
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, 1, 1));
  clip->AddEvent({0.5f, "PlaySound", ""});
  // An event with another name must not trigger the sound, or three effects would be playing
  // below.
  clip->AddEvent({0.6f, "SomethingElse", ""});
  auto* animation = object->AddComponent<eng::Animation>();
  animation->SetClip(clip);
  animation->Play();
  driver_.SetStep(0.125);
  // Eight ticks are one second, past the events at 0.5 and 0.6. The sound from the enabling lasts
  // five seconds and still counts, hence two.
  driver_.Tick(8);
  EXPECT_EQ(Sounds().PlayingEffects().size(), 2u)
      << "the clip's PlaySound event played it once more";

  // The two earlier sounds must go first, or the check for no playing effects would fail whatever
  // the empty code does.
  Sounds().Stop(false);
  sound->SoundCode.clear();
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(Sounds().PlayingEffects().empty()) << "an empty code plays nothing";
}

TEST_F(ManagerSoundTest, AnEventSoundWhoseStartActionDestroysItsObjectIsSafe) {
  TableSound("S_POP", Sound::Sfx, 5.0);
  eng::SceneObject* object = eng::SceneObject::Create("Popping");
  object->SetActive(false);
  object->AddComponent<Corvel::UIKit::Player_Event_Sound>()->SoundCode = "S_POP";
  // Turns false once the object is destroyed, which a raw pointer could not show.
  eng::ObjPtr<eng::SceneObject> alive(object);
  // The object is destroyed while its component is still being enabled, so the component must not
  // touch its own members once PlaySound returns.
  Sounds().SetPlaySoundAction("S_POP", [object] { eng::DestroyImmediate(object); });
  object->SetActive(true);
  driver_.Tick();
  EXPECT_FALSE(alive);
  Sounds().SetPlaySoundAction("S_POP", {});
}

TEST_F(ManagerSoundTest, TheMusicPlayerIsTheBgmPlayerAndAOneShotEndReleasesItsEffect) {
  TableSound("M_LOBBY", Sound::Bgm, 10, 1, true);
  TableSound("S_ONCE", Sound::Sfx, 5.0);
  auto music = Sounds().PlaySound("M_LOBBY", 1.0f);
  EXPECT_EQ(Sounds().GetBGMPlayer_Sound(), music);
  auto effect = Sounds().PlaySound("S_ONCE", 1.0f);
  ASSERT_NE(effect, nullptr);
  // Ends the effect long before its five seconds are over; the music is not affected.
  effect->OneShotPlayEnd();
  EXPECT_TRUE(effect->IsReleased());
  EXPECT_FALSE(Sounds().IsPlayingSound(false, "S_ONCE"));
  EXPECT_TRUE(Sounds().IsPlayingSound(true, "M_LOBBY"));
}

// The voices made from the sound player template the system catalogue names, loaded through the
// resources loader as the client ships it.
class SoundPlayerTemplateTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The catalogue names `guid`; the resources hold a template under "g-voice" with the given
  // audio source (none when `withSource` is false).
  void Catalogue(const std::string& guid, bool withSource = true) {
    Template("g-voice", "Voice_Player", [withSource] {
      eng::SceneObject* root = eng::SceneObject::Create("Voice_Player");
      if (withSource) {
        auto* source = root->AddComponent<eng::AudioSource>();
        // These values are chosen to be told from a plain voice, whose priority is 128. The volume
        // of 0.3 is the exception: playing must overwrite it with the sound's own.
        source->SetPriority(9);
        source->SetSpatialBlend(0.75f);
        source->SetOutputGroup("Voices");
        source->SetVolume(0.3f);
      }
      return root;
    });
    // The guid is put into the JSON as it stands, so it must not contain characters that need
    // escaping. Template and settings are both in place before Start runs.
    Settings<Corvel::App::Path_System_Resource>(R"({"AudioSourcePrefab": ")" + guid + R"("})");
    Start();
  }
  static Manager_Sound& Sounds() { return Manager_Sound::Instance(); }
  // The manager's voices: its object's children, active ones first counted apart.
  static int Children(bool active) {
    // Counts the direct children by their own active flag. The music's voice is a child as well
    // and is included while it plays.
    const auto children = Sounds().GetSceneObject()->Children();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [active](auto* child) {
      return child->ActiveSelf() == active;
    }));
  }
};

TEST_F(SoundPlayerTemplateTest, EveryVoiceIsACopyOfTheCataloguesTemplateUnderTheManager) {
  Catalogue("g-voice");
  sound_limits::Allow(30, 30);
  TableSound("M_LOBBY", Sound::Bgm, 60, 1, true);
  TableSound("S_HIT", Sound::Sfx);
  eng::LogCapture logs;
  EXPECT_EQ(Sounds().IdleVoiceCount(), Manager_Sound::kInitialVoices);
  EXPECT_EQ(Children(false), Manager_Sound::kInitialVoices) << "made at set-up, idle";

  auto music = Sounds().PlaySound("M_LOBBY", 1.0f);
  auto effect = Sounds().PlaySound("S_HIT", 1.0f);
  ASSERT_NE(music, nullptr);
  ASSERT_NE(effect, nullptr);
  for (const auto& player : {music, effect}) {
    SCOPED_TRACE(player->Code());
    eng::AudioSource* source = player->AudioSource();
    ASSERT_NE(source, nullptr);
    // Priority, blend and output group come from the template, while the volume is the sound's:
    // 0.8 × a base of 1, not the template's 0.3.
    EXPECT_EQ(source->Priority(), 9);
    EXPECT_EQ(source->SpatialBlend(), 0.75f);
    EXPECT_EQ(source->OutputGroup(), "Voices");
    EXPECT_FALSE(source->PlayOnAwake());
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f) << "the entry's volume times the base volume";
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetSceneObject()->Parent(), Sounds().GetSceneObject());
    EXPECT_TRUE(source->GetSceneObject()->ActiveSelf());
  }
  // The music's voice is renamed, whereas an effect's voice keeps the name it got as a copy of the
  // template.
  EXPECT_EQ(music->AudioSource()->GetSceneObject()->Name(), "BGMSound");
  EXPECT_EQ(effect->AudioSource()->GetSceneObject()->Name(), "Voice_Player(Clone)");
  EXPECT_NE(music->AudioSource(), effect->AudioSource());
  EXPECT_FALSE(logs.Contains(eng::LogLevel::Warning, "[Manager_Sound]"));

  // Released, the voice waits idle and deactivated, and the next effect takes it again.
  eng::AudioSource* voice = effect->AudioSource();
  // The voice pointer was taken beforehand because the handle gives it up here. The release also
  // clears the clip, so an idle voice does not hold on to it.
  effect->Release();
  EXPECT_FALSE(voice->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(voice->Clip(), nullptr);
  EXPECT_EQ(effect->AudioSource(), nullptr) << "a released sound controls no voice";
  auto again = Sounds().PlaySound("S_HIT", 1.0f);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->AudioSource(), voice);
  EXPECT_TRUE(voice->GetSceneObject()->ActiveSelf());
  again->Release();
}

// A start action that destroys the manager's object, voices and all: the sound it was told of
// controls nothing and leaves the manager's lists, and the next sound plays on a new voice under
// a new object.
TEST_F(SoundPlayerTemplateTest, AStartActionThatDestroysTheManagersObjectLeavesTheNextSoundAVoice) {
  Catalogue("g-voice");
  TableSound("S_HIT", Sound::Sfx);
  eng::ObjPtr<eng::SceneObject> first_object(Sounds().GetSceneObject());
  // The action looks the manager up when it runs, and destroys its object while PlaySound is still
  // at work on a voice beneath it.
  Sounds().SetPlaySoundAction(
      "S_HIT", [] { eng::DestroyImmediate(Manager_Sound::Instance().GetSceneObject()); });
  auto first = Sounds().PlaySound("S_HIT", 1.0f);
  EXPECT_FALSE(first_object);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->AudioSource(), nullptr);
  EXPECT_FALSE(first->IsPlaying());
  // Without this the next play would destroy the new object in the same way.
  Sounds().SetPlaySoundAction("S_HIT", {});
  EXPECT_TRUE(Sounds().PlayingEffects().empty()) << "the lost sound left the busy list";
  auto second = Sounds().PlaySound("S_HIT", 1.0f);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->AudioSource(), nullptr);
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_EQ(second->AudioSource()->Priority(), 9);
  EXPECT_EQ(second->AudioSource()->GetSceneObject()->Parent(), Sounds().GetSceneObject());
  first->Release();
  second->Release();
  // The first sound lost its voice and has none to give back, so the one idle voice is the second
  // sound's. A voice counted for the first would make two, one of them destroyed.
  EXPECT_EQ(Sounds().IdleVoiceCount(), 1);
}

// More effects at once than there are idle voices: new copies of the template are made; given
// back, twenty wait idle and those beyond them are destroyed, so bursts leave no voices behind.
TEST_F(SoundPlayerTemplateTest, ThePoolGrowsForABurstAndKeepsTwentyIdleVoices) {
  Catalogue("g-voice");
  sound_limits::Allow(30, 30);
  TableSound("S_HIT", Sound::Sfx);
  // The second burst starts with the twenty voices kept from the first and needs just five new
  // ones. Equal counts after both rounds show that the pool does not grow from burst to burst.
  for (int burst = 0; burst < 2; ++burst) {
    SCOPED_TRACE(burst);
    std::vector<std::shared_ptr<Player_Sound>> players;
    // A set drops duplicates, so a size of 25 proves that no two effects share a voice.
    std::set<eng::AudioSource*> voices;
    for (int i = 0; i < 25; ++i) {
      players.push_back(Sounds().PlaySound("S_HIT", 1.0f));
      ASSERT_NE(players.back(), nullptr);
      voices.insert(players.back()->AudioSource());
      EXPECT_EQ(players.back()->AudioSource()->Priority(), 9) << "made from the template";
    }
    EXPECT_EQ(voices.size(), 25u) << "each effect its own voice";
    EXPECT_EQ(Sounds().IdleVoiceCount(), 0);
    EXPECT_EQ(Children(true), 25);
    for (auto& player : players) player->Release();
    EXPECT_EQ(Sounds().IdleVoiceCount(), Manager_Sound::kMaxIdleVoices);
    driver_.Tick();  // the voices beyond them go at the frame's end
    EXPECT_EQ(Children(false), Manager_Sound::kMaxIdleVoices);
    EXPECT_EQ(Children(true), 0);
  }
}

// Without a template to copy the manager still sounds, on plain voices, and says so once: a note
// for a catalogue without the entry, a warning for a template named but not made.
struct NoTemplateCase {
  // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* guid;
  bool withSource;
  eng::LogLevel level;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const NoTemplateCase& c, std::ostream* out) {
  *out << c.name;
}

class SoundWithoutTemplateTest : public SoundPlayerTemplateTest,
                                 public ::testing::WithParamInterface<NoTemplateCase> {};

TEST_P(SoundWithoutTemplateTest, ThePlainVoicesPlayAndTheManagerSaysSoOnce) {
  const NoTemplateCase& c = GetParam();
  Catalogue(c.guid, c.withSource);
  TableSound("S_HIT", Sound::Sfx);
  eng::LogCapture logs;
  // Two plays, so that a message repeated for each new voice would be counted twice below.
  auto first = Sounds().PlaySound("S_HIT", 1.0f);
  auto second = Sounds().PlaySound("S_HIT", 1.0f);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_EQ(first->AudioSource()->Priority(), 128) << "a plain voice";
  EXPECT_EQ(first->AudioSource()->GetSceneObject()->Parent(), Sounds().GetSceneObject());
  int told = 0;
  for (const eng::LogEntry& entry : logs.Entries()) {
    // rfind with a start position of 0 can match only at the beginning, so this tests for the
    // prefix.
    if (entry.message.rfind("[Manager_Sound]", 0) == 0) {
      ++told;
      EXPECT_EQ(entry.level, c.level) << entry.message;
    }
  }
  EXPECT_EQ(told, 1);
}

// Three ways to end up without a template: no guid in the catalogue, a guid the resources do not
// know, and a template without an audio source. The first is a valid set-up and gives a note; the
// others name something that cannot be used and give warnings.
INSTANTIATE_TEST_SUITE_P(
    ManagerSound, SoundWithoutTemplateTest,
    ::testing::Values(NoTemplateCase{"NoEntry", "", true, eng::LogLevel::Info},
                      NoTemplateCase{"UnknownTemplate", "g-gone", true, eng::LogLevel::Warning},
                      NoTemplateCase{"NoAudioSource", "g-voice", false, eng::LogLevel::Warning}),
    [](const ::testing::TestParamInfo<NoTemplateCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace manager_sound_test
}  // namespace
