// Drives a live UI tree the way a user would, for tests and scripted runs: find objects by
// path or name, tap, drag and swipe with injected touches, type text, press back, and dump
// the tree as text for assertions.
//
//   testing_support::FrameDriver frames;
//   testing_support::UiDriver ui(frames);
//   ASSERT_TRUE(ui.Tap("Canvas/Popup/Ok"));
//   EXPECT_NE(ui.Dump().find("Canvas/Popup active=0"), std::string::npos);
//
// The dump has one line per object below each root canvas, depth first:
//   <path> active=<0|1> rect=(x, y, w, h) [text="…"] [interactable=<0|1>]
// where rect is the object's screen rectangle in pixels (origin bottom left), text the
// label's text, and interactable a control's state.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "testing/frame_driver.h"

namespace eng {
class SceneObject;
}

namespace testing_support {

class UiDriver {
 public:
  explicit UiDriver(FrameDriver& frames) : frames_(frames) {}

  // An active object by path ("Canvas/Popup/Ok", from a root) or by name; nullptr when none.
  eng::SceneObject* Find(std::string_view path_or_name) const;
  // The object's screen rectangle in pixels (empty without a layout rectangle).
  eng::Rect ScreenRect(const eng::SceneObject& object) const;
  eng::Vector2 ScreenCenter(const eng::SceneObject& object) const;

  // Taps the centre of the object: false (and no tap) when it is missing or another element
  // would take the tap there.
  bool Tap(std::string_view path_or_name);
  void TapAt(const eng::Vector2& screen);
  // Presses at from, moves in frames steps to to, releases.
  void Drag(const eng::Vector2& from, const eng::Vector2& to, int frames = 8);
  // The same, calling held after the last move, while the finger is still down (to look at
  // what the held touch shows), before the release.
  void Drag(const eng::Vector2& from, const eng::Vector2& to, int frames,
            const std::function<void()>& held);
  // Drags from the object's centre by delta; false when the object is missing.
  bool Swipe(std::string_view path_or_name, const eng::Vector2& delta, int frames = 8);
  // Gives text to the object: a text receiver takes it as typed, otherwise a label shows it.
  // False when the object has neither.
  bool TypeText(std::string_view path_or_name, const std::string& text);
  // The back key, seen for one frame.
  void PressBack();

  std::string Dump() const;

 private:
  FrameDriver& frames_;
  int finger_ = 0;
};

}  // namespace testing_support
