// A text picture of a live UI subtree: what a user sees and can touch there, one line each,
// for a headless run to show a screen without drawing it.
//
//   std::string text = eng::UiPicture::Of(*window->GetSceneObject(), 1);
//
// Each object that takes taps (a live click or press handler) is one line, "[Name]" followed
// by the texts shown below it that belong to no deeper tappable object; a tappable whose
// control is switched off shows "[Name off]". A text shown outside any tappable object is a
// line of its own, in quotes. Lines are indented two spaces a level, starting at the given
// depth; a tappable's own tappable descendants stand one level deeper. Objects not active in
// the hierarchy, and subtrees a canvas group fades to nothing, show nothing. The names are
// object names as a scripted tap finds them: a tappable whose name another object below the
// pictured one shares is named "Parent/Name", after its nearest ancestor whose name is not
// shared there and below which it is the only one of its name (the plain name when there is
// none).
#pragma once

#include <functional>
#include <string>

namespace eng {

class SceneObject;

class UiPicture {
 public:
  // Answers true for an object whose subtree the picture leaves out (a blocker behind a popup).
  using LeaveOut = std::function<bool(const SceneObject&)>;

  // The lines for object and its subtree, each ending in a newline; "" when it shows nothing.
  static std::string Of(const SceneObject& object, int depth = 0, const LeaveOut& leaveOut = {});
  // A live click or press handler stands on the object.
  static bool Tappable(const SceneObject& object);
  // The object takes part in what is seen: active in the hierarchy and not faded out.
  static bool Visible(const SceneObject& object);
  // Its control is switched off (not interactable) or a canvas group above it blocks
  // interaction: what the picture shows as "[Name off]".
  static bool SwitchedOff(const SceneObject& object);
};

}  // namespace eng
