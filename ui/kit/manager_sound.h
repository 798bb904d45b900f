// Sound requests by table code. Until the engine's audio plays them, the manager keeps the
// codes it knows and a record of what it was asked to play and stop, in order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::UIKit {

class Manager_Sound;

// One started sound.
class Player_Sound : public Corvel::Util::IPlayingSound {
 public:
  explicit Player_Sound(std::string code) : code_(std::move(code)) {}
  const std::string& Code() const { return code_; }
  // Stops the sound (recorded by the manager); a second stop does nothing.
  void Stop() override;
  bool IsPlaying() const { return playing_; }

 private:
  std::string code_;
  bool playing_ = true;
};

class Manager_Sound : public ::Util::Runtime::Singleton<Manager_Sound> {
 public:
  // Makes code playable.
  void AddSound(std::string code);
  // The player of the started sound; null when the code is unknown.
  std::shared_ptr<Player_Sound> PlaySound(std::string_view code, float delayScale);
  // "play <code>" and "stop <code>" in the order asked.
  const std::vector<std::string>& Requests() const { return requests_; }

 private:
  friend class ::Util::Runtime::Singleton<Manager_Sound>;
  friend class Player_Sound;
  Manager_Sound() = default;

  std::vector<std::string> codes_;
  std::vector<std::string> requests_;
};

// The foundation's sound requests, answered by the manager.
class SoundRequestsPort final : public Corvel::Util::ISoundRequests {
 public:
  std::shared_ptr<Corvel::Util::IPlayingSound> PlaySound(std::string_view code, float delayScale) override {
    return Manager_Sound::Instance().PlaySound(code, delayScale);
  }
};

}  // namespace Corvel::UIKit
