// The analytics events of the game sessions. Each event goes, with its parameters in order,
// to the installed sink (the analytics plug-in of the platform); without one it is written
// to the log as "[Analytics] {name} {key}={value} ...".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvel::Shared {
struct GameEnd;
}

namespace Corvel::Plugins {

class Manager_Analytics {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  using Sink = std::function<void(const std::string& name, const Parameters& parameters)>;

  static Manager_Analytics& Instance();
  void SetSink(Sink sink) { sink_ = std::move(sink); }

  // "level_completed" with "game_times" (the stored count of games played), "level_type"
  // (the league category's name) and "level_id"; at a count of 3, 5, 7 or 10 also
  // "level_completed_{count}".
  void LogEvent_GameEnd(const Shared::GameEnd& response);
  // "complete_guide" with "guide_step"; the first tutorial game's end or skip also sends the
  // attribution event "complete_tutorial".
  void LogEvent_CompleteTutorial(const std::string& step);
  void LogEvent(const std::string& name, const Parameters& parameters);

 private:
  Sink sink_;
};

}  // namespace Corvel::Plugins
