/*
 * Drives a PlayableDirector found on the same object and passes its played, paused and stopped
 * events on to listeners. Play sets the asset, writes the volume curves into its audio tracks and
 * only then starts the director. The events arrive through subscriptions held between OnEnable and
 * OnDisable, and Tell hands each one to the listeners.
 */
#include "ui/kit/popups/controller_timeline.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/runtime/delegate.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/windows/track_custom_audio_track.h"

namespace DefaultNamespace::Timeline {

void Controller_Timeline::OnCreate() {
  _director = GetComponent<eng::PlayableDirector>();
}

void Controller_Timeline::OnEnable() {
  eng::PlayableDirector* director = _director.Get();
  // The flag keeps a repeated enable from subscribing twice, which would tell listeners everything
  // twice.
  if (!director || _subscribed) return;
  director->played += rt::Bind(this, &Controller_Timeline::OnPlayed);
  director->paused += rt::Bind(this, &Controller_Timeline::OnPaused);
  director->stopped += rt::Bind(this, &Controller_Timeline::OnStopped);
  _subscribed = true;
}

void Controller_Timeline::OnDisable() {
  eng::PlayableDirector* director = _director.Get();
  if (director && _subscribed) {
    // Removal passes newly bound delegates, so it relies on two Binds of the same object and
    // method comparing equal.
    director->played -= rt::Bind(this, &Controller_Timeline::OnPlayed);
    director->paused -= rt::Bind(this, &Controller_Timeline::OnPaused);
    director->stopped -= rt::Bind(this, &Controller_Timeline::OnStopped);
  }
  // Cleared even when the director is gone, so a later enable may subscribe again.
  _subscribed = false;
}

void Controller_Timeline::Play(std::shared_ptr<eng::TimelineAsset> asset,
                               eng::DirectorWrapMode mode) {
  eng::PlayableDirector* director = _director.Get();
  if (!director) return;
  director->Evaluate();
  director->SetTime(0.0);
  if (asset) {
    director->SetPlayableAsset(std::move(asset));
    // Has to follow SetPlayableAsset, because SetVolumes reads the asset from the director.
    SetVolumes();
    director->Play(director->PlayableAsset(), mode);
  } else if (director->PlayableAsset()) {
    SetVolumes();
    director->Play();
  }
}

// Expects a live director, which Play has checked. The curves are written into the asset's own
// tracks, so whoever shares the asset sees them too.
void Controller_Timeline::SetVolumes() {
  eng::PlayableDirector* director = _director.Get();
  const auto& timeline = director->PlayableAsset();
  if (!timeline) return;
  auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
  for (const auto& track : timeline->GetOutputTracks()) {
    auto* audio = dynamic_cast<Track_Custom_Audio_Track*>(track.get());
    if (!audio) continue;
    audio->CreateCurves("nameOfAnimationClip");
    const auto data = sounds.FindSoundData(audio->_SoundCode);
    if (!data) {
      eng::Log::Warning("[Controller_Timeline] no sound data for " + audio->_SoundCode);
      // A track whose sound is unknown gets no volume curve here, and the remaining tracks are
      // still handled.
      continue;
    }
    // A base volume of 0.5 and a sound volume of 0.8 give 0.4, held from 0 to the timeline's end.
    const float volume = sounds.GetBaseVolume(data->Type) * data->Volume;
    const float end = static_cast<float>(std::max(timeline->Duration(), 0.0));
    audio->Curves()->SetCurve("volume", eng::AnimationCurve::Constant(0.0f, end, volume));
  }
  // Done once after the loop, so the graph is built from the finished curves.
  director->RebuildGraph();
}

void Controller_Timeline::Pause() {
  if (eng::PlayableDirector* director = _director.Get()) director->Pause();
}
void Controller_Timeline::Resume() {
  if (eng::PlayableDirector* director = _director.Get()) director->Resume();
}
void Controller_Timeline::Stop() {
  if (eng::PlayableDirector* director = _director.Get()) director->Stop();
}

// Listeners are not owned and must be removed before they die. One added twice is told twice, and
// each removal takes out one entry.
void Controller_Timeline::AddListener(ITimelineListener* listener) {
  if (listener) _listeners.push_back(listener);
}

void Controller_Timeline::RemoveListener(ITimelineListener* listener) {
  auto found = std::find(_listeners.begin(), _listeners.end(), listener);
  if (found != _listeners.end()) _listeners.erase(found);
}

template <class F>
void Controller_Timeline::Tell(F call) {
  // Over a copy, stopping when a listener destroyed the controller.
  const eng::ObjPtr<Controller_Timeline> self(this);
  const std::vector<ITimelineListener*> listeners = _listeners;
  for (ITimelineListener* listener : listeners) {
    if (!self.IsAlive()) return;
    // Skips a listener removed during this round. With A, B and C listed, if A removes B and adds
    // D, only A and C are told; D waits for the next event.
    if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) continue;
    // An exception from one listener is logged and does not keep the others from being told.
    eng::CatchAndLog([&] { call(*listener); });
  }
}

void Controller_Timeline::OnPlayed(eng::PlayableDirector*) {
  Tell([](ITimelineListener& l) { l.OnTimelinePlayed(); });
}
void Controller_Timeline::OnPaused(eng::PlayableDirector*) {
  Tell([](ITimelineListener& l) { l.OnTimelinePaused(); });
}
void Controller_Timeline::OnStopped(eng::PlayableDirector*) {
  Tell([](ITimelineListener& l) { l.OnTimelineStopped(); });
}

void Controller_Timeline::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_director);
  // The copied list holds the original's listeners, so a clone starts with none.
  _listeners.clear();
}

}  // namespace DefaultNamespace::Timeline
