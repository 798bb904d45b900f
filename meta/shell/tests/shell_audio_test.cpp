// The shell's music provider over real weighted pools and clips, and the typed access to
// the shell's audio manager as managers come and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/shell/fx/provider_zvm_music.h"
#include "testing/frame_driver.h"

namespace shell_audio_test {

using ZVM::Shell::Hook_ZVM_Audio;
using ZVM::Shell::Hook_ZVM_Weighted_Audio;
using ZVM::Shell::Hook_ZVM_Weighted_Audio_Ptr;
using ZVM::Shell::Hooks_ZVM_Audio;
using ZVM::Shell::Manager_ZVM_Audio;
using ZVM::Shell::Provider_ZVM_Music;

// A piece named `name` with the given volume and weight.
Hook_ZVM_Weighted_Audio_Ptr Piece(const std::string& name, float volume = 1.0f,
                                  int32_t weight = 1) {
  // Volume belongs to the hook and weight to the wrapper around it, so the provider reads the two
  // from different objects.
  auto hook = std::make_shared<Hook_ZVM_Audio>(
      std::make_shared<eng::AudioClip>(name, 1000, 2, 1000), false);
  hook->_volume = volume;
  return std::make_shared<Hook_ZVM_Weighted_Audio>(hook, weight);
}

std::string Name(const std::shared_ptr<eng::AudioClip>& clip) {
  // A missing clip gets a printable name, so a failed comparison reports it instead of reading
  // through null.
  return clip ? clip->Name() : "(none)";
}

class Game_Audio : public Manager_ZVM_Audio {
 public:
  // The hooks live inside the manager, so the returned pointer is good only as long as the manager
  // is.
  const Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }
  Hooks_ZVM_Audio hooks;
};

TEST(ShellMusicTest, OneBridgeAndOnePhraseTakeTurnsPhraseFirst) {
  Provider_ZVM_Music music;
  music.bridgeList.Add(Piece("bridge", 0.5f));
  music.phraseList.Add(Piece("phrase", 0.8f));
  for (int i = 0; i < 20; ++i) {
    // Even songs are phrases and odd ones bridges: song 0 is the phrase at 0.8, song 1 the bridge
    // at 0.5. GetNextVolume answers for the song just handed out, so it has to be called after
    // GetNextSong.
    const bool phrase = i % 2 == 0;
    EXPECT_EQ(Name(music.GetNextSong()), phrase ? "phrase" : "bridge") << "song " << i;
    EXPECT_FLOAT_EQ(music.GetNextVolume(), phrase ? 0.8f : 0.5f) << "song " << i;
  }
  EXPECT_FALSE(music.NoSongsLeftBeforeLooping());
}

TEST(ShellMusicTest, NoPieceOfAPoolPlaysTwiceInARowAndAPoolOfOneRepeats) {
  struct Case {
    const char* name;
    std::vector<std::string> phrases;
    std::vector<std::string> bridges;
  };
  const std::vector<Case> cases{
      {"three phrases, no bridges", {"p1", "p2", "p3"}, {}},
      {"no phrases, three bridges, weighted", {}, {"b1", "b2", "b3"}},
      {"two phrases and two bridges", {"p1", "p2"}, {"b1", "b2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Provider_ZVM_Music music;
    int32_t weight = 1;
    for (const std::string& name : c.phrases) music.phraseList.Add(Piece(name));
    // The bridges get the weights 3, 6 and 9, so the rule against repeats is tried with unequal
    // chances too.
    for (const std::string& name : c.bridges) music.bridgeList.Add(Piece(name, 1.0f, weight++ * 3));
    // The last piece is kept per pool. With two pools taking turns, p1, b1, p1 has no equal
    // neighbours and yet repeats the phrase.
    std::string lastPhrase;
    std::string lastBridge;
    std::vector<std::string> heard;
    for (int i = 0; i < 200; ++i) {
      const std::string song = Name(music.GetNextSong());
      heard.push_back(song);
      // The first letter tells the pool. The reference makes the assignment below update the right
      // one of the two strings.
      std::string& last = song[0] == 'p' ? lastPhrase : lastBridge;
      EXPECT_NE(song, last) << "song " << i;
      last = song;
    }
    // Every piece is heard.
    for (const auto* names : {&c.phrases, &c.bridges}) {
      for (const std::string& name : *names)
        EXPECT_NE(std::find(heard.begin(), heard.end(), name), heard.end()) << name;
    }
  }

  // With a single piece the rule against repeats has to give way, or the pool would fall silent
  // after one song.
  Provider_ZVM_Music single;
  single.phraseList.Add(Piece("only", 0.3f));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Name(single.GetNextSong()), "only");
  EXPECT_FLOAT_EQ(single.GetNextVolume(), 0.3f);
  EXPECT_FALSE(single.isCurrentTrackBridge);
}

TEST(ShellMusicTest, EmptyPoolsGiveNoSongAndFullVolume) {
  Provider_ZVM_Music music;
  EXPECT_EQ(music.GetNextSong(), nullptr);
  // With no piece chosen the volume falls back to 1, so a caller need not check for a song first.
  EXPECT_FLOAT_EQ(music.GetNextVolume(), 1.0f);
  EXPECT_EQ(music.lastTrack, nullptr);
  // A piece without a hook gives no clip but is still the piece chosen.
  auto empty = std::make_shared<Hook_ZVM_Weighted_Audio>();
  // A wrapper made without arguments weighs 1, so it can be drawn; taking its hook away leaves a
  // piece that is chosen but has nothing to play.
  EXPECT_EQ(empty->weight(), 1);
  empty->audioHook = nullptr;
  music.phraseList.Add(empty);
  EXPECT_EQ(music.GetNextSong(), nullptr);
  EXPECT_FLOAT_EQ(music.GetNextVolume(), 1.0f);
}

TEST(ShellMusicTest, UnloadingReleasesEveryPiecesClip) {
  Provider_ZVM_Music music;
  auto bridge = Piece("bridge");
  auto phrase = Piece("phrase");
  music.bridgeList.Add(bridge);
  music.phraseList.Add(phrase);
  // The clips are loaded first, so that the unloaded state checked below is the result of the call
  // and not the state they began in.
  for (const auto& piece : {bridge, phrase}) ASSERT_TRUE(piece->audioHook->clip()->LoadAudioData());
  music.UnloadAllMusicClips();
  for (const auto& piece : {bridge, phrase}) {
    EXPECT_EQ(piece->audioHook->clip()->LoadState(), eng::AudioDataLoadState::Unloaded);
  }
}

TEST(ShellAudioManagerTest, TheShellManagerIsFoundOnlyOnceOneExistsAndForgottenWhenDestroyed) {
  testing_support::FrameDriver driver;
  EXPECT_EQ(Manager_ZVM_Audio::zvmInstance(), nullptr) << "no audio manager";
  // The framework's manager is a valid audio manager but not the shell's type, so the typed access
  // has to answer null for it.
  auto* plain = eng::SceneObject::Create("Audio")->AddComponent<KVX::Audio::KVXAudioManager>();
  EXPECT_EQ(Manager_ZVM_Audio::zvmInstance(), nullptr) << "the framework's own manager";
  eng::DestroyImmediate(plain->GetSceneObject());

  auto* game = eng::SceneObject::Create("GameAudio")->AddComponent<Game_Audio>();
  // The earlier null answers must not have been remembered: the lookup has to find a manager made
  // after it had failed twice.
  EXPECT_EQ(Manager_ZVM_Audio::zvmInstance(), game) << "asked again once a shell manager exists";
  EXPECT_EQ(Manager_ZVM_Audio::zvmInstance()->zvmAudioHooks(), &game->hooks);

  eng::DestroyImmediate(game->GetSceneObject());
  EXPECT_EQ(Manager_ZVM_Audio::zvmInstance(), nullptr) << "a destroyed manager is not handed out";
  // A second shell manager proves that the lookup recovers after a destruction and does not stay
  // at null.
  auto* next = eng::SceneObject::Create("NextAudio")->AddComponent<Game_Audio>();
  EXPECT_EQ(Manager_ZVM_Audio::zvmInstance(), next);
}

}  // namespace shell_audio_test
