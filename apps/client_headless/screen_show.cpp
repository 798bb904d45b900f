/*
 * Compares the run's growing lists of states and taps with its own counters after each frame, and
 * prints a framed picture to stdout for what is new.
 */
#include "apps/client_headless/screen_show.h"

#include <cstdio>

#include "app/root/composition_root.h"
#include "engine/scene/scene_loader.h"
#include "foundation/ui/screen_picture.h"

namespace client_headless {

void ScreenShow::AfterFrame(const Corvel::App::RunOutcome& outcome, bool finished) {
  // Going from 1 seen to 3 skips the second state: only the newest is kept, replacing one still
  // pending.
  if (outcome.states.size() > states_seen_) {
    states_seen_ = outcome.states.size();
    pending_state_ = outcome.states.back();
  }
  if (!pending_state_.empty() && eng::SceneLoader::PendingLoads() == 0) {
    Print(pending_state_ + " entered");
    pending_state_.clear();
  }
  while (taps_seen_ < outcome.taps.size()) Print("after tap " + outcome.taps[taps_seen_++]);
  if (finished) Print("end of run");
}

std::string ScreenShow::Framed(const std::string& when, const std::string& picture) {
  std::string out = "screen: " + when + "\n";
  std::size_t start = 0;
  while (start < picture.size()) {
    std::size_t end = picture.find('\n', start);
    // A last line without a newline ends at the text's end: "a\nb" gives two rows, and so does
    // "a\nb\n".
    if (end == std::string::npos) end = picture.size();
    out += "| " + picture.substr(start, end - start) + "\n";
    start = end + 1;
  }
  if (picture.empty()) out += "| (nothing shown)\n";
  return out;
}

void ScreenShow::Print(const std::string& when) {
  std::fputs(Framed(when, Corvel::UI::ScreenPicture()).c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace client_headless
