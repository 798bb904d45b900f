// A game session for the tests of the screens and flows below the games: it answers what the
// test sets, keeps each replay it is asked to start, and is installed behind
// UIKit::GameSessionPort for the test's lifetime.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/game_room_records.h"
#include "ui/kit/game_session_port.h"

namespace game_session_double {

struct StartedReplay {
  int32_t version = 0;
  std::string roomId;
  std::shared_ptr<Corvel::Shared::Detail_Game_Room_Result> resultDetail;
};

class GameSession final : public Corvel::UIKit::IGameSessionPort {
 public:
  bool IsTutorial() override { return tutorial; }
  bool IsTutorialLeague() override { return tutorialLeague; }
  std::optional<int32_t> ModuleVersion() override { return moduleVersion; }
  bool StartReplay(const Corvel::Shared::GameData& data, const std::string& roomId,
                   std::shared_ptr<Corvel::Shared::Detail_Game_Room_Result> resultDetail) override {
    if (!readable) return false;
    replays.push_back({data.version, roomId, std::move(resultDetail)});
    return true;
  }
  void StartTutorial(bool enterByGameGuide) override {
    tutorials.push_back(enterByGameGuide);
    if (onTutorial) onTutorial();
  }

  bool tutorial = false;
  bool tutorialLeague = false;
  std::optional<int32_t> moduleVersion = 3;
  // Whether a replay's record decodes.
  bool readable = true;
  std::vector<StartedReplay> replays;
  // Each tutorial asked for: whether the game guide asked; onTutorial runs inside the call.
  std::vector<bool> tutorials;
  std::function<void()> onTutorial;
};

// Installs a fresh session on construction and takes it out on destruction.
class Installed {
 public:
  Installed() : session_(std::make_shared<GameSession>()) {
    Corvel::UIKit::GameSessionPort::Set(session_);
  }
  ~Installed() { Corvel::UIKit::GameSessionPort::Set(nullptr); }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
  GameSession& operator*() const { return *session_; }
  GameSession* operator->() const { return session_.get(); }

 private:
  std::shared_ptr<GameSession> session_;
};

}  // namespace game_session_double
