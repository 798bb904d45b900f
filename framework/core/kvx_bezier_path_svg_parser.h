// Turns the outline of an SVG document's path into a framework Bezier path, so motion paths
// can be drawn in any vector editor and shipped as a text asset. Moves, lines (also
// horizontal and vertical) and quadratic and cubic curves, absolute and relative, become
// linear, quadratic and cubic segments; y is negated (SVG's y points down, the engine's up)
// and every number is scaled. Arcs, the closing command and unknown commands add nothing.
//
// Only the path data of the first "path" element directly below the root "svg" element,
// both in the SVG namespace, is read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/text_asset.h"
#include "framework/core/base/kvx_bezier_path.h"

namespace KVX::Common {

class KVXBezierPathSVGParser {
 public:
  KVXBezierPathSVGParser() = delete;

  static constexpr const char* SVG_NAMESPACE = "http://www.w3.org/2000/svg";

  // nullopt when the document cannot be read (the failure is logged).
  static std::optional<KVXBezierPath> CreateBezierPathFromTextAsset(
      const eng::TextAsset& argTextAsset, float argScaleFactor);
  // The path data's tokens: runs of the characters 'A' to 'z' and numbers (an optional minus
  // sign, digits, an optional point and further digits); everything else separates tokens.
  // nullopt after a failure, which is logged as "Error parsing SVG Path: {0}".
  static std::optional<std::vector<std::string>> ParsePathPoints(
      const std::string& svgPathXmlString);
  static KVXBezierPath CreateBezierPathFromPathPoints(const std::vector<std::string>& argPathPoints,
                                                      float argScaleFactor);
};

}  // namespace KVX::Common
