// The composition root: what the executables run. It builds the engine from the run
// configuration (folders, device profile, clock and, outside live builds, the servers),
// registers the assets, installs the service stand-ins, fills the ports the lower libraries
// leave open, fires the load hooks in order (message-pack resolvers, generated clients, the
// resources loader and bundle manager before the first scene), loads the logo scene and runs
// frames. A run may be given a state to reach: it ends with code 0 once that state is entered
// and the scene it shows is loaded, else with a non-zero code naming why (quit, time-out,
// frame limit), the last state and the title keys of the boxes left open.
//
//   Corvel::App::RootOptions options;
//   options.run.data_folder = "build/run-data";
//   options.goal_state = "AppState_Lobby";
//   Corvel::App::CompositionRoot root(options);
//   return root.Run().exit_code;
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/root/run_servers.h"
#include "engine/platform/run_config.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::App {

// How the script answers a box with this title key: pressing its Ok, No or close button.
struct BoxAnswer {
  enum class Press { Ok, No, Close };
  std::string title_key;
  Press press = Press::Ok;

  // "KEY=ok", "KEY=no", "KEY=close" (or just "KEY", pressing Ok); false for anything else.
  static std::optional<BoxAnswer> Parse(const std::string& text);
};

// One step of the scripted input: a tap on the named object, or with text, typing it there.
struct ScriptedInput {
  std::string name;
  std::optional<std::string> text;

  ScriptedInput(std::string tapped) : name(std::move(tapped)) {}
  ScriptedInput(const char* tapped) : name(tapped) {}
  ScriptedInput(std::string field, std::string typed)
      : name(std::move(field)), text(std::move(typed)) {}
  // "NAME=TEXT": typing TEXT into NAME; nothing for a text without "=" or with an empty name.
  static std::optional<ScriptedInput> ParseTyping(const std::string& text);
};

struct RootOptions {
  eng::RunConfig run;
  // Outside live builds: the servers to use; none leaves the build's own environment.
  std::optional<RunServers> servers;
  // The state whose entry (with its scene loaded) ends the run with 0; "" runs to the end.
  std::string goal_state;
  double fixed_dt = 0.0;       // seconds a frame; 0 runs in real time
  long max_frames = -1;        // -1: no frame limit
  double timeout_seconds = 0;  // run time (on the run's clock) after which it fails; 0: none
  std::vector<BoxAnswer> answers;
  // Objects to tap, in order, each once: the first active object of that name in the loaded
  // scenes, tapped (pointer down, up and click) once it is within reach, that is no popup is
  // open but a touch-block indicator, or it stands in the topmost popup, and every page view
  // above it stands still on its page (a lobby tab's object waits for its tab to be shown). The
  // goal state counts only once every tap has been made and no page view is still paging.
  // "Parent/Name" names the first such object below an active object called Parent (or Parent
  // with the "(Clone)" an instantiation adds). A step with text types it into the named input
  // field as a user does: the tap focuses the field, then the soft keyboard enters the text and
  // presses its done key.
  std::vector<ScriptedInput> taps;
  // Asked before each tap once its object is within reach: false holds the tap back to a later
  // frame (the script waiting for what a user would wait for, a banner sliding in, say).
  std::function<bool(const eng::SceneObject&)> tap_ready;
  // Asked before every frame (a signal's flag): true ends the run as stopped.
  std::function<bool()> stop_requested;
};

enum class RunEnd { GoalReached, Quit, TimedOut, FrameLimit, Stopped, NotStarted };

struct RunOutcome {
  RunEnd end = RunEnd::NotStarted;
  int exit_code = 1;
  std::string last_state;                   // "" when no state was entered
  std::vector<std::string> states;          // every state entered, in order
  std::vector<std::string> open_box_keys;   // title keys of the boxes open at the end
  std::vector<std::string> shown_box_keys;  // title keys of every box shown, in order
  std::vector<std::string> taps;            // the scripted taps made so far, in order
  long frames = 0;
  // The leagues of each lobby the client holds at the end.
  std::size_t cash_leagues = 0;
  std::size_t gem_leagues = 0;

  // One line for the log: how the run ended, the last state, the league counts, the open boxes.
  std::string Describe() const;
};

class CompositionRoot {
 public:
  explicit CompositionRoot(RootOptions options);
  ~CompositionRoot();
  CompositionRoot(const CompositionRoot&) = delete;
  CompositionRoot& operator=(const CompositionRoot&) = delete;

  // Builds the engine and fills the ports; throws what the run configuration's reading throws.
  void Build();
  // Loads the logo scene; Build first.
  void Start();
  // One frame of dt seconds (the options' step, or the real time passed); false once the run
  // has ended (then Outcome() says how).
  bool Step();
  bool Step(double dt);
  // Build, Start, then frames until the end; the platform's quit follows. afterEachFrame, when
  // given, runs after every frame, the last one included (a watcher of what the frame showed).
  RunOutcome Run(const std::function<void()>& afterEachFrame = {});
  const RunOutcome& Outcome() const;
  bool Finished() const;

  // The run's state, kept alive across each frame's call-outs (defined in the .cpp).
  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace Corvel::App
