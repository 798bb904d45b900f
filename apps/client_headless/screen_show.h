// The client's --show: the screen's text picture (Corvel::UI::ScreenPicture) printed at each
// state entered (once the scene it shows is loaded), after each scripted tap, and at the end
// of the run. Each picture starts with a "screen: <when>" line; its own lines follow, each
// behind "| ", so a reader or a script can take them out of the log.
//
//   screen: AppState_Lobby entered
//   | scene Lobby
//   |   Canvas
//   |     [Tab_Shop] "Shop"
#pragma once

#include <cstddef>
#include <string>

namespace Corvel::App {
struct RunOutcome;
}  // namespace Corvel::App

namespace client_headless {

class ScreenShow {
 public:
  // After each frame: prints what the frame's states and taps call for, and after the last
  // frame (finished) the end picture, while the screen still stands.
  void AfterFrame(const Corvel::App::RunOutcome& outcome, bool finished);

  // Prints the picture now, under "screen: <when>".
  static void Show(const std::string& when) { Print(when); }

  // The picture as printed under a "screen: <when>" heading.
  static std::string Framed(const std::string& when, const std::string& picture);

 private:
  static void Print(const std::string& when);

  std::size_t states_seen_ = 0;
  std::size_t taps_seen_ = 0;
  // A state entered whose scene is still loading: shown once the loads are done.
  std::string pending_state_;
};

}  // namespace client_headless
