// Geometry of finger-drawn strokes: polyline length and sampling, corner finding, and the
// recognition of a one-stroke five-pointed star and a W. Points are 3D; the recognisers use
// x and y only (y grows upwards).
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace KVX {

// An origin and a unit direction (zero when there is no direction).
struct KVXRay {
  eng::Vector3 origin;
  eng::Vector3 direction;
};

class KVXMathUtil {
 public:
  KVXMathUtil() = delete;

  // The arithmetic mean; callers pass at least one point.
  static eng::Vector3 FindMidpointOfPoints(const std::vector<eng::Vector3>& points);
  static std::vector<eng::Vector3> FindShapeVertices(const std::vector<eng::Vector3>& shapePoints,
                                                     float minAngleDegreesToBeConsideredVertex,
                                                     int numLineSegmentsToDivideInto,
                                                     float findVertexWindowSizeRatio);
  static float GetTotalLengthOfAllLineSegments(const std::vector<eng::Vector3>& lineSegments);
  static KVXRay GetRayAtDistanceAlongLineSegments(const std::vector<eng::Vector3>& lineSegments,
                                                  float distance);
  static bool IsShapeA5PointedStar(const std::vector<eng::Vector3>& points);
  static bool IsShapeAW(const std::vector<eng::Vector3>& points);
  // -1 for an empty list.
  static int FindBottomLeftMostVertexIndex(const std::vector<eng::Vector3>& vertices,
                                           const eng::Vector3& midPoint);
  static void ReorderListStartingWithIndex(std::vector<eng::Vector3>& points, int index);
  // Strict on every edge.
  static bool IsPointInsideRect(const eng::Vector3& p, float minX, float maxX, float minY,
                                float maxY);
};

class KVXVector2Util {
 public:
  KVXVector2Util() = delete;
  // Counter-clockwise.
  static eng::Vector2 Rotate(const eng::Vector2& v, float degrees);
};

}  // namespace KVX
