// Labels seen from the screen: the link under a screen point (a tap on a link in a text).
#pragma once

#include <string>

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
};

}  // namespace eng
