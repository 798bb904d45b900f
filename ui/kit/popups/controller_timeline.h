// Plays timelines with the platform's sound volumes: each custom audio track gets a constant
// "volume" curve of its sound's base volume × the sound's own volume. Listeners hear when the
// timeline plays, pauses and stops while the controller is enabled, in the order they were
// added; a listener may destroy the controller.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/playable_director.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace DefaultNamespace::Timeline {

class ITimelineListener {
 public:
  virtual ~ITimelineListener() = default;
  virtual void OnTimelinePlayed() = 0;
  virtual void OnTimelinePaused() = 0;
  virtual void OnTimelineStopped() = 0;
};

class Controller_Timeline : public eng::Cloneable<Controller_Timeline, eng::Behaviour> {
 public:
  // A null asset plays the director's own asset when it has one.
  void Play(std::shared_ptr<eng::TimelineAsset> asset, eng::DirectorWrapMode mode);
  void Pause();
  void Resume();
  void Stop();
  void AddListener(ITimelineListener* listener);
  void RemoveListener(ITimelineListener* listener);
  eng::PlayableDirector* Director() const { return _director.Get(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetVolumes();
  void OnPlayed(eng::PlayableDirector* director);
  void OnPaused(eng::PlayableDirector* director);
  void OnStopped(eng::PlayableDirector* director);
  template <class F>
  void Tell(F call);

  eng::ObjPtr<eng::PlayableDirector> _director;
  std::vector<ITimelineListener*> _listeners;
  bool _subscribed = false;
};

}  // namespace DefaultNamespace::Timeline
