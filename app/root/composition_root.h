// The composition root: what the executables run. It builds the engine from the run
// configuration (folders, device profile, clock and, outside live builds, the servers),
// registers the assets, installs the service stand-ins, fills the ports the lower libraries
// leave open, fires the load hooks in order (message-pack resolvers, generated clients, the
// resources loader and bundle manager before the first scene), loads the logo scene and runs
// frames. A run may be given goals (a state entered with its scene loaded, an object shown, a
// settled screen): it ends with code 0 once one is reached, else with a non-zero code naming
// why (quit, time-out, frame limit), what it was still waiting for, the last state and the
// title keys of the boxes left open. In fixed steps, frames run as fast as they compute, except
// while a real answer travels: then each frame takes at least its step of wall time, so the
// run's clock never races ahead of the servers (a client time-out means what it would on a
// phone) and no goal is reached merely because many frames passed.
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
  // Instead of a tap: once the named object is within reach, the player leaves the app and
  // comes back to it (focus lost, paused, resumed, focus regained), as a phone's home key does.
  bool background = false;
  // With a tap: the link of the named text to tap on (a tap elsewhere on a text hits no link).
  std::string link;
  // Instead of a tap: once the named object is within reach, a finger put down on its centre
  // moves by (drag_x, drag_y) screen pixels (y upwards: a pull down is a negative drag_y) in
  // drag_frames even steps, one a frame, holds still a frame and lifts.
  bool drag = false;
  float drag_x = 0.0f, drag_y = 0.0f;
  int drag_frames = kDragFrames;
  static constexpr int kDragFrames = 12;

  ScriptedInput(std::string tapped) : name(std::move(tapped)) {}
  ScriptedInput(const char* tapped) : name(tapped) {}
  ScriptedInput(std::string field, std::string typed)
      : name(std::move(field)), text(std::move(typed)) {}
  // "NAME=TEXT": typing TEXT into NAME; nothing for a text without "=" or with an empty name.
  static std::optional<ScriptedInput> ParseTyping(const std::string& text);
  // "NAME=LINK": a tap on the link LINK of the text NAME, where it shows; nothing for a text
  // without "=" or with an empty name or link.
  static std::optional<ScriptedInput> ParseLinkTap(const std::string& text);
  // "NAME=DX,DY" or "NAME=DX,DY,FRAMES": a drag from NAME's centre by DX, DY screen pixels (over
  // FRAMES frames, 1 to 600; kDragFrames when not given); nothing for anything else.
  static std::optional<ScriptedInput> ParseDrag(const std::string& text);
  // Leaving the app once NAME is within reach.
  static ScriptedInput Backgrounding(std::string name) {
    ScriptedInput step(std::move(name));
    step.background = true;
    return step;
  }
};

struct RootOptions {
  eng::RunConfig run;
  // Outside live builds: the servers to use; none leaves the build's own environment.
  std::optional<RunServers> servers;
  // The goals that end the run with 0 once all that are given hold together, and only once every
  // tap has been made; with none the run goes on until its bounds. The state entered (with its
  // scene loaded).
  std::string goal_state;
  // An active object of this name ("Parent/Name" as for taps: a window, a popup, a button) on a
  // settled screen.
  std::string goal_window;
  // The screen settled: nothing the screen waits for under way (no game-server call or HTTP
  // transfer in flight, no worker job, no scene load, no wait indicator shown, no page sliding,
  // no animation that ends by itself) and its picture unchanged but for digits (clocks tick), for
  // settle_seconds. A strip turning on its own timer rests between its turns: a turn, with the
  // animations it brings, neither counts nor starts the time over.
  bool goal_settled = false;
  double settle_seconds = 5.0;  // on the run's clock
  double fixed_dt = 0.0;        // seconds a frame; 0 runs in real time
  long max_frames = -1;         // -1: no frame limit (a last bound only: answers travel in
                                // real time, so a verdict never rests on a frame count)
  double timeout_seconds = 0;   // wall-clock seconds after which the run ends; 0: none
  // The wall clock timeout_seconds is measured on, in seconds from any origin; empty: the
  // machine's steady clock. Tests give their own so that a time-out falls where they mean it.
  std::function<double()> wall_clock;
  // The UTC instant (in ticks) the client's clock starts at, advancing with the run's clock from
  // there; none keeps the system's. Runs that must fall on one server day, or cross its
  // midnight, give the same one to the client and the stand-in.
  std::optional<int64_t> clock_start_utc_ticks;
  // The seed every game match of the run starts from (rt::Random::MatchSeed); none: a fresh
  // one each match.
  std::optional<int32_t> match_seed;
  std::vector<BoxAnswer> answers;
  // Objects to tap, in order, each once: the first active object of that name in the loaded
  // scenes, tapped (pointer down, up and click) once it is within reach, that is no popup is
  // open but a touch-block indicator, or it stands in the topmost popup, and every page view
  // above it stands still on its page (a lobby tab's object waits for its tab to be shown). The
  // goal state counts only once every tap has been made and no page view is still paging. A tap
  // waits too while a call or download is in flight, a scene loads or the wait indicator covers
  // the screen, as a player waits for the screen to show what it asked for.
  // "Parent/Name" names the first such object below an active object called Parent (or Parent
  // with the "(Clone)" an instantiation adds). A step with text types it into the named input
  // field as a user does: the tap focuses the field, then the soft keyboard enters the text and
  // presses its done key. A drag step is a touch through the input, as a finger's: the screen's
  // event system sees its press, its drag (past the drag threshold) and its release; no other
  // step runs until it has lifted.
  std::vector<ScriptedInput> taps;
  // Asked before each tap once its object is within reach: false holds the tap back to a later
  // frame (the script waiting for what a user would wait for, a banner sliding in, say).
  std::function<bool(const eng::SceneObject&)> tap_ready;
  // Asked before every frame (a signal's flag): true ends the run as stopped.
  std::function<bool()> stop_requested;
  // What the run's own player (the headless client's --autoplay) is still on its way to, or ""
  // when it has nothing left to do: while it names something the screen has not settled, as
  // while a tap is left, and a run that ends without its goal names it as what it waited for.
  std::function<std::string()> player_busy;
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
  double wall_seconds = 0;  // wall-clock time from the start to the end
  // What a run that did not reach its goal was still waiting for ("" once reached).
  std::string waiting_for;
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
