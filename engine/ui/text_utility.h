// Labels seen from the screen: the link under a screen point (a tap on a link in a text), and
// the screen point a tap on a given link lands at.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector2.h"

namespace eng {

class Camera;
class Label;

class TextUtility {
 public:
  // The id of the link under the screen point, or "" when none (or the label has no layout
  // rectangle). camera: the label's canvas camera, nullptr for overlay canvases.
  static std::string FindIntersectingLink(const Label& label, const Vector2& screen,
                                          const Camera* camera);
  // The screen point of the link's first shown character (its centre), seen through camera;
  // none when the label shows no such link or has no layout rectangle.
  static std::optional<Vector2> LinkScreenPoint(const Label& label, std::string_view id,
                                                const Camera* camera);
};

}  // namespace eng
