// Geometry of UI rectangles shared by the platform UI: anchor and pivot presets, corners in
// screen, viewport and canvas units (through the camera that draws the rectangle's canvas: the
// window stack's UI camera, none for a screen-space overlay canvas, whose world is the screen's
// pixels), and how far one rectangle's edges lie from another's.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector2.h"

namespace eng {
class LayoutRect;
}

namespace UI::Runtime::Common {

enum class AnchorPresets : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottonCenter = 7,
  BottomRight = 8,
  VertStretchLeft = 9,
  VertStretchRight = 10,
  VertStretchCenter = 11,
  HorStretchTop = 12,
  HorStretchMiddle = 13,
  HorStretchBottom = 14,
  StretchAll = 15,
};

enum class PivotPresets : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

class ExtensionUI {
 public:
  enum class eCorners : int32_t {
    Left_Bottom = 0,
    Upper_Left = 1,
    Right_Upper = 2,
    Right_Bottom = 3,
    MAX = 4
  };
  enum class eSizeDir : int32_t { LEFT = 0, RIGHT = 1, UP = 2, BOTTOM = 3, MAX = 4 };
  using Corners = std::array<eng::Vector2, 4>;

  // The anchored position becomes (offsetX, offsetY), then the preset's anchors are set (a
  // value outside the presets only sets the position).
  static void SetAnchor(eng::LayoutRect* rect, AnchorPresets allign, float offsetX = 0,
                        float offsetY = 0);
  // The preset whose anchors both equal the rectangle's (squared distance below 1e-10),
  // tried in the order 0 … 8, 12, 13, 14, 9, 11, 10, 15; BottomLeft when none.
  static AnchorPresets GetAnchor(const eng::LayoutRect* rect);
  // Other values change nothing.
  static void SetPivot(eng::LayoutRect* rect, PivotPresets preset);
  // The preset's point; (0, 0) for any other value.
  static eng::Vector2 PivotPoint(PivotPresets preset);

  static Corners GetScreenPosition(const eng::LayoutRect* rect);
  static Corners GetViewPort(const eng::LayoutRect* rect);
  // The viewport corners in units of the canvas that decides the rectangle's sorting (the
  // first overriding one upward, or the outermost); four zeros without a canvas.
  static Corners GetRectTransformSize(const eng::LayoutRect* rect);
  // dec's edges minus src's: left, right, up, bottom.
  static std::array<float, 4> GetDiffSize(const eng::LayoutRect* src, const eng::LayoutRect* dec);
};

}  // namespace UI::Runtime::Common
