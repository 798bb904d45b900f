/*
 * Plays effects and one music track by sound code, handing each caller a handle to the sound. A
 * play request first retires finished sounds, then resolves the code to data and a clip, takes a
 * voice, starts it and wraps it in a handle. Effects borrow voices from a pool, while music keeps
 * one voice reserved. Handles end through Retire, which detaches the voice before telling the
 * manager; the manager then unlists the handle, pools an effect's voice and may bring lowered
 * music back. Fades and delayed starts are tasks with weak references, so they stop by themselves
 * once the handle is released.
 */
#include "ui/kit/manager_sound.h"

#include <algorithm>

#include "appcore/scenes/path_system_resource.h"
#include "appcore/services/manager_game_option.h"
#include "data/tables/manager_table_data.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/object_template.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clock.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::UIKit {

namespace {

// Ignores case, and serves IsPlayingSound alone; StopEfx and the same-sound count compare codes
// exactly.
bool SameCode(std::string_view a, std::string_view b) {
  return rt::u16::ToLowerInvariant(std::string(a)) == rt::u16::ToLowerInvariant(std::string(b));
}

std::shared_ptr<Data_Game_Option> Options() {
  return Manager_Game_Option::Instance()->GameOption();
}

const Data::Container_Constant_Data* Constants() {
  return Data::Manager_Table_Data::Instance().Container_Constant_Data().get();
}

bool HasConstant(const char* key) {
  const auto* constants = Constants();
  return constants && constants->GetData(key) != nullptr;
}

// An effect that holds the music at another level while it plays.
bool LowersMusic(const Data::SoundData& data) {
  // Looping effects are left out because they have no end of their own that would bring the music
  // back.
  return data.Type != Data::Sound::Bgm && !data.IsLoop &&
         !eng::Mathf::Approximately(data.BgmVolume, 1.0f);
}

}  // namespace

// ---- Player_Sound ----

Player_Sound::~Player_Sound() = default;

void Player_Sound::Release() {
  Retire(true);
}

// Both ways of ending a sound meet here: Release passes true, Sweep passes false for one that
// finished. The flag only decides whether a "stop" request is recorded; the clean-up is the same.
void Player_Sound::Retire(bool asked) {
  // A voice destroyed with the manager's object still leaves the manager's lists here.
  if (retired_) return;
  retired_ = true;
  // A fade still waiting carries an older number, so Fading returns null for it and the task ends.
  ++fadeGeneration_;
  // From here this handle controls nothing; the manager may drop the last reference to it,
  // so nothing below touches it.
  eng::ObjPtr<eng::AudioSource> voice = std::move(voice_);
  // Emptied before the manager is called, so the handle already answers with its no-voice values:
  // volume 0, pitch 1, not playing.
  voice_ = {};
  if (eng::AudioSource* source = voice.Get()) source->Stop();
  if (Manager_Sound::IsValidInstance())
    Manager_Sound::Instance().OnReleased(*this, std::move(voice), asked);
}

// The volume this sound should have now: a channel level of 0.8 and an own volume of 0.5 give 0.4.
// A switched-off channel gives 0.
float Player_Sound::Level() const {
  const float base =
      Manager_Sound::IsValidInstance() ? Manager_Sound::Instance().GetBaseVolume(data_.Type) : 0.0f;
  return base * data_.Volume;
}

void Player_Sound::FadeOut(float delay, float fadeTime) {
  if (!voice_) return;
  // Raising the generation cancels an earlier fade: if that one runs as 1, this one gets 2 and the
  // first stops at its next check. The same holds for a fade still in its delay.
  eng::task::Forget(RunFade(weak_from_this(), ++fadeGeneration_, false, delay, fadeTime));
}

void Player_Sound::FadeIn(float delay, float fadeTime) {
  if (!voice_) return;
  eng::task::Forget(RunFade(weak_from_this(), ++fadeGeneration_, true, delay, fadeTime));
}

std::shared_ptr<Player_Sound> Player_Sound::Fading(const std::weak_ptr<Player_Sound>& weak,
                                                   int generation) {
  std::shared_ptr<Player_Sound> self = weak.lock();
  if (!self || self->IsReleased() || self->fadeGeneration_ != generation) return nullptr;
  return self;
}

eng::task::Task<void> Player_Sound::RunFade(std::weak_ptr<Player_Sound> weak, int generation,
                                            bool in, float delay, float fadeTime) {
  if (delay > 0) co_await eng::task::Delay(static_cast<double>(delay));
  std::shared_ptr<Player_Sound> self = Fading(weak, generation);
  if (!self) co_return;
  // Read once, after the delay. A channel change during the fade does not move the target or the
  // fade-out rate.
  const float level = self->Level();
  // Fading in restarts the clip from its beginning, silent, rather than raising a sound from where
  // it stands.
  if (in) {
    self->voice_->SetVolume(0.0f);
    self->voice_->SetTime(0.0);
    self->voice_->Play();
  }
  self.reset();  // no strong hold across a wait
  while (true) {
    co_await eng::task::NextFrame();
    self = Fading(weak, generation);
    if (!self) co_return;
    // The floor keeps a fadeTime of 0 from dividing by zero; the step then becomes huge and the
    // fade completes on the first frame with time elapsed.
    const float step = eng::Time::DeltaTime() / std::max(fadeTime, 1e-6f);
    const float volume = self->voice_->Volume();
    if (in) {
      // The rise is 0.2 of absolute volume per fadeTime, so a louder target takes longer: with
      // fadeTime 1, a level of 0.4 is reached after about two seconds.
      const float next = volume + 0.2f * step;
      if (next >= level) {
        self->voice_->SetVolume(level);
        co_return;
      }
      self->voice_->SetVolume(next);
    } else {
      // The fall is measured against the full level: level 0.4, fadeTime 2 and frames of 0.1
      // seconds take off 0.02 a frame, twenty frames in all. A voice that starts lower gets there
      // sooner.
      const float next = volume - level * step;
      if (next <= 0.0f) {
        self->voice_->SetVolume(0.0f);
        // A finished fade-out ends the sound for good. The strong reference in self keeps the
        // handle alive while the manager drops its own.
        self->Release();
        co_return;
      }
      self->voice_->SetVolume(next);
    }
    self.reset();
  }
}

// Polls each frame instead of waiting once for the whole delay, so a sound released before its
// start never runs its start action. The time is compared on the audio clock, the one
// PlayScheduled was given.
eng::task::Task<void> Player_Sound::AwaitStart(std::weak_ptr<Player_Sound> weak, double startAt) {
  while (true) {
    co_await eng::task::NextFrame();
    std::shared_ptr<Player_Sound> self = weak.lock();
    if (!self || self->IsReleased()) co_return;
    const eng::AudioSource* source = self->voice_.Get();
    if (source == nullptr || !source->Clip()) co_return;
    if (eng::AudioClock::Now() < startAt) continue;
    // Copied out because the handle is let go before the call.
    const std::string code = self->data_.Code;
    self.reset();  // the start action may release the sound
    if (Manager_Sound::IsValidInstance()) Manager_Sound::Instance().OnPlaySound(code);
    co_return;
  }
}

void Player_Sound::SetPitch(float pitch) {
  if (voice_) voice_->SetPitch(pitch);
}

float Player_Sound::Pitch() const {
  return voice_ ? voice_->Pitch() : 1.0f;
}

float Player_Sound::Volume() const {
  return voice_ ? voice_->Volume() : 0.0f;
}

bool Player_Sound::IsPlaying() const {
  return voice_ && voice_->IsPlaying();
}

double Player_Sound::StartTime() const {
  return voice_ ? voice_->StartTime() : -1.0;
}

// ---- Manager_Sound ----

Manager_Sound::Manager_Sound() {
  // New voices enter the pool the same way as returned ones: stopped, without a clip and inactive.
  for (int i = 0; i < kInitialVoices; ++i) GiveBack(MakeVoice());
  // The stored levels as they are, not held to the maximum volumes.
  if (const auto options = Options()) {
    for (std::size_t i = 0; i < options->SoundVolume.size() && i < 4; ++i)
      volumes_[i] = options->SoundVolume[i];
  }
}

Manager_Sound::~Manager_Sound() {
  // Handles that callers still hold control nothing once the manager is gone.
  if (music_) music_->voice_ = {};
  for (auto& effect : effects_) effect->voice_ = {};
  // Voices are parented under this object, so they go with it; that is why the handles are
  // detached first.
  if (eng::SceneObject* object = object_.Get()) eng::DestroyImmediate(object);
}

// Created on first need, and again if the object was destroyed meanwhile.
eng::SceneObject* Manager_Sound::GetSceneObject() {
  if (eng::SceneObject* object = object_.Get()) return object;
  eng::SceneObject* object = eng::SceneObject::Create(ObjectName);
  eng::DontDestroyOnLoad(object);
  object_ = object;
  return object;
}

int Manager_Sound::IdleVoiceCount() const {
  return static_cast<int>(std::count_if(freeVoices_.begin(), freeVoices_.end(),
                                        [](const auto& voice) { return voice.IsAlive(); }));
}

// Tries the template first and falls back to a plain audio source, so a missing or unsuitable
// template does not keep sounds from playing.
eng::ObjPtr<eng::AudioSource> Manager_Sound::MakeVoice() {
  eng::SceneObject* parent = GetSceneObject();
  // The template the catalogue names, through the resources loader once it is up.
  std::string guid;
  if (const auto paths = App::Path_System_Resource::Instance()) guid = paths->AudioSourcePrefab;
  std::shared_ptr<eng::ObjectTemplate> asset;
  if (!guid.empty() && ResourcesLoader::IsValidInstance())
    asset = ResourcesLoader::Instance()->Load<eng::ObjectTemplate>(guid);
  if (asset) {
    eng::SceneObject* copy = eng::Instantiate(*asset, parent);
    if (eng::AudioSource* source = copy ? copy->GetComponent<eng::AudioSource>() : nullptr)
      return eng::ObjPtr<eng::AudioSource>(source);
    // A copy without an audio source would stay behind under the parent, so it goes before the
    // fallback is built.
    if (copy) eng::DestroyImmediate(copy);
  }
  if (!warnedTemplate_) {
    // Told once: a catalogue without the entry is noted, a template named but not made warned.
    warnedTemplate_ = true;
    if (guid.empty()) {
      eng::Log::Info(
          "[Manager_Sound] No sound player template: the voices are plain audio sources");
    } else {
      eng::Log::Warning("[Manager_Sound] The sound player template \"" + guid +
                        "\" gives no audio source: the voices are plain audio sources");
    }
  }
  eng::SceneObject* object = eng::SceneObject::Create("AudioSource", parent);
  return eng::ObjPtr<eng::AudioSource>(object->AddComponent<eng::AudioSource>());
}

void Manager_Sound::GiveBack(eng::ObjPtr<eng::AudioSource> voice) {
  eng::AudioSource* source = voice.Get();
  if (!source) return;
  source->Stop();
  source->SetClip(nullptr);
  eng::SceneObject* object = source->GetSceneObject();
  // Dead handles leave before the size is compared; otherwise they would take up idle slots and
  // live voices would be destroyed in their place.
  std::erase_if(freeVoices_, [](const auto& idle) { return !idle.IsAlive(); });
  object->SetParent(GetSceneObject(), false);
  object->SetActive(false);
  if (static_cast<int>(freeVoices_.size()) >= kMaxIdleVoices) {
    // At the frame's end: the release may run inside a call-out of this very frame.
    eng::Destroy(object);
    return;
  }
  freeVoices_.push_back(std::move(voice));
}

// Codes stay unique: adding one again replaces its entry in place. Entries are searched before the
// sound table, so they override a record with the same code.
void Manager_Sound::AddSound(Data::SoundData data, std::shared_ptr<eng::AudioClip> clip) {
  auto same = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.data.Code == data.Code; });
  if (same != entries_.end()) {
    *same = Entry{std::move(data), std::move(clip)};
  } else {
    entries_.push_back(Entry{std::move(data), std::move(clip)});
  }
}

void Manager_Sound::AddSound(std::string code) {
  Data::SoundData data;
  data.Code = std::move(code);
  data.Type = Data::Sound::Sfx;
  data.Volume = 1.0f;
  // The entry carries its own clip, so ClipOf finds it there and the empty Path is never loaded.
  auto clip = std::make_shared<eng::AudioClip>(data.Code, 44100, 1, 44100);
  AddSound(std::move(data), std::move(clip));
}

// Returns a copy, so the caller's data stays intact if entries are replaced while it is in use.
std::optional<Data::SoundData> Manager_Sound::FindSoundData(std::string_view code) const {
  for (const Entry& entry : entries_) {
    if (entry.data.Code == code) return entry.data;
  }
  const auto& table = Data::Manager_Table_Data::Instance().Container_Sound_Data();
  if (table) {
    if (auto record = table->GetData(std::string(code))) return *record;
  }
  return std::nullopt;
}

std::shared_ptr<eng::AudioClip> Manager_Sound::ClipOf(const Data::SoundData& data) {
  for (const Entry& entry : entries_) {
    // An entry registered without a clip is passed over here and loaded by its path instead.
    if (entry.data.Code == data.Code && entry.clip) return entry.clip;
  }
  return GetOrAddAudioClip(data.Path, data.Type);
}

std::string Manager_Sound::GetGuid(std::string_view rootPath, std::string_view path) {
  if (rootPath.empty() || path.empty()) return {};
  return eng::AssetRegistry::PathToGuid(std::string(rootPath) + "/" + std::string(path));
}

std::string Manager_Sound::PathToGuid(std::string_view path) const {
  std::string gameRoot = SoundBundleRoot;
  // SoundBundleRoot must contain "{0}": without it find gives npos and replace throws.
  gameRoot.replace(gameRoot.find("{0}"), 3, Corvel::Util::FoundationPorts::GameCode());
  // The first root that knows the path wins, so a game's own file takes precedence over a common
  // one at the same relative path.
  for (const std::string& root :
       {gameRoot, std::string(SoundBundleCommonRoot), std::string(SoundResourceRoot)}) {
    std::string guid = GetGuid(root, path);
    if (!guid.empty()) return guid;
  }
  return {};
}

std::shared_ptr<eng::AudioClip> Manager_Sound::GetOrAddAudioClip(const std::string& path,
                                                                 Data::Sound type) {
  if (path.empty()) return nullptr;
  const bool music = type == Data::Sound::Bgm;
  // Effect clips are cached by path until Clear; music is looked up again for each play.
  if (!music) {
    auto cached = cachedClips_.find(path);
    if (cached != cachedClips_.end()) return cached->second;
  }
  const std::string guid = PathToGuid(path);
  // A path found under none of the roots is tried as a built-in asset, under the path as given.
  std::shared_ptr<eng::AudioClip> clip = guid.empty()
                                             ? eng::AssetRegistry::LoadBuiltIn<eng::AudioClip>(path)
                                             : eng::AssetRegistry::LoadByGuid<eng::AudioClip>(guid);
  // Failures are not cached, so a later call tries the load again.
  if (clip && !music) cachedClips_.emplace(path, clip);
  return clip;
}

int Manager_Sound::GetSameTimeMaxCount() const {
  const auto* constants = Constants();
  return constants ? constants->GetInt("SoundSameTimeMaxCount", 0) : 0;
}

int Manager_Sound::GetOneShotSoundMaxCount() const {
  const auto* constants = Constants();
  return constants ? constants->GetInt("OneShotSoundMaxCount", 0) : 0;
}

// With a limit of 3, three listed effects of this code refuse a fourth. Without the constant the
// limit is 0, which refuses every effect.
bool Manager_Sound::IsSameMaxSound(std::string_view code) const {
  const int limit = GetSameTimeMaxCount();
  const auto same = std::count_if(effects_.begin(), effects_.end(),
                                  [&](const auto& effect) { return effect->Code() == code; });
  return same >= limit;
}

// The end of a sound is noticed here, not by a callback, so a finished sound stays listed until
// some call sweeps. An effect that lowered the music holds it down until then.
void Manager_Sound::Sweep() {
  if (music_ && !music_->IsPlaying()) music_->Retire(false);
  // Gathered first, because Retire erases from effects_ through OnReleased and would upset a walk
  // over that list.
  std::vector<std::shared_ptr<Player_Sound>> finished;
  for (const auto& effect : effects_) {
    if (!effect->IsPlaying()) finished.push_back(effect);
  }
  for (const auto& effect : finished) effect->Retire(false);
}

eng::ObjPtr<eng::AudioSource> Manager_Sound::TakeVoice() {
  eng::ObjPtr<eng::AudioSource> voice;
  // Takes the most recently returned voice first and discards any that were destroyed while idle.
  while (!voice && !freeVoices_.empty()) {
    voice = std::move(freeVoices_.back());
    freeVoices_.pop_back();
  }
  if (!voice) voice = MakeVoice();
  return voice;
}

// Taken from the pool once and then kept: OnReleased does not give it back, so successive tracks
// share it. If it is destroyed, the next track takes another.
eng::ObjPtr<eng::AudioSource> Manager_Sound::MusicVoice() {
  if (!musicVoice_) {
    musicVoice_ = TakeVoice();
    musicVoice_->GetSceneObject()->SetName(MusicVoiceName);
  }
  return musicVoice_;
}

std::shared_ptr<Player_Sound> Manager_Sound::PlaySound(std::string_view code, float delayScale) {
  // Has to come before the limits below, or effects that have already ended would still count
  // against them.
  Sweep();
  const std::optional<Data::SoundData> found = FindSoundData(code);
  if (!found) {
    eng::Log::Warning("Not Found Sound Data Code (" + std::string(code) + ")");
    return nullptr;
  }
  const Data::SoundData& data = *found;
  eng::Log::Info("  [SoundManaager] Play (" + data.Code + ")(" + data.Path + ")(" +
                 std::to_string(data.Delay) + ")");
  const bool music = data.Type == Data::Sound::Bgm;
  if (!music) {
    if (IsSameMaxSound(data.Code)) return nullptr;
    if (static_cast<int>(effects_.size()) >= GetOneShotSoundMaxCount()) {
      eng::Log::Warning("  [SoundManaager] sfx MaxSound: " + data.Code);
      return nullptr;
    }
  }
  std::shared_ptr<eng::AudioClip> clip = ClipOf(data);
  if (!clip) {
    if (!data.Path.empty())
      eng::Log::Warning("  [SoundManaager] Empty AudioClip , code: " + data.Code);
    return nullptr;
  }

  eng::ObjPtr<eng::AudioSource> voice;
  if (music) {
    // The new clip is in hand by now, so an unknown code or a missing clip leaves the current
    // track playing. Releasing it stops the very voice the new track is about to use.
    if (music_) music_->Release();
    voice = MusicVoice();
  } else {
    voice = TakeVoice();
  }
  eng::SceneObject* object = voice->GetSceneObject();
  object->SetParent(GetSceneObject(), false);
  // Pooled voices are inactive, so this must precede the start.
  object->SetActive(true);
  voice->SetPlayOnAwake(false);
  voice->SetClip(clip);
  voice->SetLoop(data.IsLoop);
  voice->SetPitch(1.0f);
  voice->SetTime(0.0);
  voice->SetVolume(data.Volume * GetBaseVolume(data.Type));
  // A Delay of 0.5 with a delayScale of 2 waits one second; a scale of 0 starts at once.
  const double delay = static_cast<double>(data.Delay) * static_cast<double>(delayScale);
  if (delay > 0) {
    voice->PlayScheduled(eng::AudioClock::Now() + delay);
  } else {
    voice->Play();
  }

  auto player = std::shared_ptr<Player_Sound>(new Player_Sound(data, voice));
  if (data.Type == Data::Sound::Bgm) {
    music_ = player;
  } else {
    effects_.push_back(player);
    // A muted or switched-off music is left alone.
    if (LowersMusic(data) && IsMusicOn() && !musicMuted_) {
      // The mark tells OnReleased that this effect's end should bring the music back.
      player->lowersMusic_ = true;
      LowerMusic(data.BgmVolume);
    }
  }
  ApplyMusicVolume();
  requests_.push_back("play " + data.Code);

  // An immediate sound runs its start action before PlaySound returns, so the handle the caller
  // receives may already be released.
  if (delay > 0) {
    eng::task::Forget(Player_Sound::AwaitStart(player, player->StartTime()));
  } else {
    OnPlaySound(data.Code);
  }
  return player;
}

void Manager_Sound::OnPlaySound(std::string_view code) {
  auto action = actions_.find(code);
  if (action == actions_.end() || !action->second) return;
  // A copy: the action may replace itself or stop the sound it is told about.
  std::function<void()> run = action->second;
  eng::CatchAndLog(run);
}

// Plays numbered variants in turn: "hit" with maxIndex 3 gives hit_1, hit_2, hit_3 and hit_1
// again, as long as each call comes within the given seconds of the one before. A longer gap
// starts over at hit_1.
std::shared_ptr<Player_Sound> Manager_Sound::ContinuePlaySound(std::string_view code, int maxIndex,
                                                               float seconds) {
  const double now = eng::Time::RealtimeSinceStartup();
  auto it = continuations_.find(code);
  if (it == continuations_.end())
    it = continuations_.emplace(std::string(code), Continuation{}).first;
  Continuation& state = it->second;
  const bool continues = state.index > 0 && now - state.lastCall < static_cast<double>(seconds);
  state.index = continues ? state.index + 1 : 1;
  // A maxIndex below 1 is treated as 1, so it keeps playing variant 1. The index advances even
  // when PlaySound then refuses the sound.
  if (state.index > std::max(maxIndex, 1)) state.index = 1;
  state.lastCall = now;
  return PlaySound(std::string(code) + "_" + std::to_string(state.index), 1.0f);
}

// An empty action removes the one registered for the code.
void Manager_Sound::SetPlaySoundAction(std::string code, std::function<void()> action) {
  if (action) {
    actions_[std::move(code)] = std::move(action);
  } else {
    actions_.erase(code);
  }
}

bool Manager_Sound::IsPlayingSound(bool music, std::string_view code) {
  if (code.empty()) return false;
  Sweep();
  if (music) return music_ && music_->IsPlaying() && SameCode(music_->Code(), code);
  return std::any_of(effects_.begin(), effects_.end(), [&](const auto& effect) {
    return effect->IsPlaying() && SameCode(effect->Code(), code);
  });
}

void Manager_Sound::Stop(bool music) {
  if (music) {
    if (music_) music_->Release();
    return;
  }
  // A copy, since each Release takes its effect off the list being walked.
  const auto effects = effects_;
  for (const auto& effect : effects) effect->Release();
}

void Manager_Sound::StopEfx(std::string_view code) {
  std::vector<std::shared_ptr<Player_Sound>> matching;
  for (const auto& effect : effects_) {
    if (effect->Code() == code) matching.push_back(effect);
  }
  for (const auto& effect : matching) effect->Release();
}

namespace {

// Guards the volumes_ array: a channel outside 0 to 3 gives -1, for which setters do nothing and
// GetBaseVolume returns 0.
int ChannelIndex(Data::Sound channel) {
  const int index = static_cast<int>(channel);
  return index >= 0 && index < 4 ? index : -1;
}

}  // namespace

// Holds the level to the channel's maximum: 1.2 against a maximum of 1 is stored as 1. The level
// is then read back through GetBaseVolume, so a switched-off channel stays silent yet remembers
// it.
void Manager_Sound::SetVolume(Data::Sound channel, float volume) {
  const float held = std::clamp(volume, 0.0f, GetMaxVol(channel));
  SetBaseVolume(channel, held);
  ChangeVolume(channel, GetBaseVolume(channel));
}

void Manager_Sound::SetBaseVolume(Data::Sound channel, float volume) {
  const int index = ChannelIndex(channel);
  if (index >= 0) volumes_[index] = volume;
}

// The switch only masks the stored level, which comes back unchanged when the channel is on again.
float Manager_Sound::GetBaseVolume(Data::Sound channel) const {
  const int index = ChannelIndex(channel);
  if (index < 0) return 0.0f;
  const bool on = channel == Data::Sound::Bgm ? IsMusicOn() : IsEffectsOn();
  return on ? volumes_[index] : 0.0f;
}

float Manager_Sound::GetMaxVol(Data::Sound channel) const {
  const char* key = channel == Data::Sound::Bgm ? "SoundBgmMaxVol" : "SoundSfxMaxVol";
  // A missing constant means a maximum of 1, not 0. The check also guarantees that the table
  // pointer used next is not null.
  if (!HasConstant(key)) return 1.0f;
  return Constants()->GetFloat(key, 0.0f);
}

// Applies a channel level to the live voices, scaled by each sound's own volume, without storing
// it.
void Manager_Sound::ChangeVolume(Data::Sound channel, float volume) {
  if (channel == Data::Sound::Bgm) {
    if (music_ && music_->voice_) music_->voice_->SetVolume(music_->data_.Volume * volume);
    return;
  }
  for (const auto& effect : effects_) {
    if (effect->Type() == channel && effect->voice_)
      effect->voice_->SetVolume(effect->data_.Volume * volume);
  }
}

void Manager_Sound::LowerMusic(float volume) {
  // Only the first lowering saves the level. From 0.8, one effect lowers to 0.5 and a second to
  // 0.3; the saved value stays 0.8, and that is what returns.
  if (!savedMusicLevel_) savedMusicLevel_ = volumes_[0];
  SetVolume(Data::Sound::Bgm, volume);
}

void Manager_Sound::RestoreMusic() {
  // The marks go from all listed effects, so the remaining ones do not trigger another restore
  // when they end.
  for (const auto& effect : effects_) effect->lowersMusic_ = false;
  // While muted, the saved level is kept for the unmute to use.
  if (!savedMusicLevel_ || musicMuted_) return;
  const float level = *savedMusicLevel_;
  savedMusicLevel_.reset();
  if (IsMusicOn()) {
    SetVolume(Data::Sound::Bgm, level);
  } else {
    // Switched off meanwhile: silent either way, and at its level when switched on again.
    SetBaseVolume(Data::Sound::Bgm, level);
  }
}

void Manager_Sound::SetGameBgmMute(bool isMute) {
  if (!IsMusicOn() || isMute == musicMuted_) return;
  if (isMute) {
    // A level saved by a lowering effect is kept: music at 0.8, lowered to 0.3 and then muted,
    // returns to 0.8.
    if (!savedMusicLevel_) savedMusicLevel_ = volumes_[0];
    musicMuted_ = true;
    SetVolume(Data::Sound::Bgm, 0.0f);
    return;
  }
  musicMuted_ = false;
  const float level = savedMusicLevel_.value_or(1.0f);
  savedMusicLevel_.reset();
  // A mark left from before the unmute would let an old effect raise music that a later one has
  // lowered.
  for (const auto& effect : effects_) effect->lowersMusic_ = false;
  SetVolume(Data::Sound::Bgm, level);
}

// The track is not stopped, only silenced, so switching on again picks it up wherever it has got
// to.
void Manager_Sound::SetMusicOn(bool on) {
  if (const auto options = Options()) options->BGM = on;
  ApplyMusicVolume();
}

bool Manager_Sound::IsMusicOn() const {
  const auto options = Options();
  return options && options->BGM;
}

void Manager_Sound::SetEffectsOn(bool on) {
  if (const auto options = Options()) options->SFX = on;
  for (Data::Sound type : {Data::Sound::Sfx, Data::Sound::UI, Data::Sound::Voice})
    ChangeVolume(type, GetBaseVolume(type));
}

bool Manager_Sound::IsEffectsOn() const {
  const auto options = Options();
  return options && options->SFX;
}

// The voice's actual volume, so a fade in progress shows here.
float Manager_Sound::MusicVolume() const {
  return music_ && music_->voice_ ? music_->voice_->Volume() : 0.0f;
}

void Manager_Sound::AllStop() {
  Stop(true);
  Stop(false);
}

// Registered entries, start actions and pooled voices survive; only playing sounds and cached
// clips go.
void Manager_Sound::Clear() {
  AllStop();
  cachedClips_.clear();
}

std::shared_ptr<Player_Sound> Manager_Sound::MusicPlayer() {
  Sweep();
  return music_;
}

std::string Manager_Sound::CurrentBgmCode() {
  const std::shared_ptr<Player_Sound> music = MusicPlayer();
  return music && music->IsPlaying() ? music->Code() : std::string();
}

std::vector<std::shared_ptr<Player_Sound>> Manager_Sound::PlayingEffects() {
  Sweep();
  // A copy, so the caller can release handles while walking it.
  return effects_;
}

void Manager_Sound::ApplyMusicVolume() {
  ChangeVolume(Data::Sound::Bgm, GetBaseVolume(Data::Sound::Bgm));
}

void Manager_Sound::OnReleased(Player_Sound& player, eng::ObjPtr<eng::AudioSource> voice,
                               bool asked) {
  if (asked) requests_.push_back("stop " + player.Code());
  if (music_.get() == &player) {
    // Moving it out makes music_ null at once, while keep holds the handle until this returns. The
    // voice is not pooled, as musicVoice_ still owns its use.
    const std::shared_ptr<Player_Sound> keep = std::move(music_);
    return;
  }
  auto it = std::find_if(effects_.begin(), effects_.end(),
                         [&](const auto& effect) { return effect.get() == &player; });
  if (it == effects_.end()) return;
  // Keep the handle alive until this call is done: the list may hold its last reference.
  const std::shared_ptr<Player_Sound> keep = *it;
  effects_.erase(it);
  // The first lowering effect to end brings the music back.
  if (player.lowersMusic_) RestoreMusic();
  // RestoreMusic clears marks only on listed effects, and this one has just left the list.
  player.lowersMusic_ = false;
  // Last, once the list and the music level are settled.
  GiveBack(std::move(voice));
}

}  // namespace Corvel::UIKit
