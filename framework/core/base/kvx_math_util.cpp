#include "framework/core/base/kvx_math_util.h"

#include <algorithm>
#include <cmath>

namespace KVX {
namespace kvx_math_util_detail {

constexpr float kMinSegmentLength = 0.00001f;
constexpr double kPi = 3.14159265358979323846;

}  // namespace kvx_math_util_detail

eng::Vector3 KVXMathUtil::FindMidpointOfPoints(const std::vector<eng::Vector3>& points) {
  eng::Vector3 sum;
  for (const eng::Vector3& p : points) sum += p;
  return sum / static_cast<float>(points.size());
}

float KVXMathUtil::GetTotalLengthOfAllLineSegments(const std::vector<eng::Vector3>& lineSegments) {
  float total = 0.0f;
  for (std::size_t i = 1; i < lineSegments.size(); ++i) {
    total += eng::Vector3::Distance(lineSegments[i - 1], lineSegments[i]);
  }
  return total;
}

KVXRay KVXMathUtil::GetRayAtDistanceAlongLineSegments(const std::vector<eng::Vector3>& lineSegments,
                                                      float distance) {
  if (lineSegments.size() < 2) return {};
  const std::size_t lastSegment = lineSegments.size() - 2;
  std::size_t segment = 0;
  float fraction = 0.0f;
  if (distance > 0.0f) {
    float before = 0.0f;
    bool found = false;
    for (std::size_t k = 0; k <= lastSegment; ++k) {
      const float length = eng::Vector3::Distance(lineSegments[k], lineSegments[k + 1]);
      if (before + length >= distance) {
        segment = k;
        fraction = length > 0.0f ? (distance - before) / length : 0.0f;
        found = true;
        break;
      }
      before += length;
    }
    if (!found) {
      segment = lastSegment;
      fraction = 1.0f;
    }
  }
  const eng::Vector3& a = lineSegments[segment];
  const eng::Vector3& b = lineSegments[segment + 1];
  const eng::Vector3 delta = b - a;
  const float length = delta.Magnitude();
  KVXRay ray;
  ray.origin = eng::Vector3::LerpUnclamped(a, b, std::clamp(fraction, 0.0f, 1.0f));
  ray.direction =
      length < kvx_math_util_detail::kMinSegmentLength ? eng::Vector3::Zero() : delta / length;
  return ray;
}

std::vector<eng::Vector3> KVXMathUtil::FindShapeVertices(
    const std::vector<eng::Vector3>& shapePoints, float minAngleDegreesToBeConsideredVertex,
    int numLineSegmentsToDivideInto, float findVertexWindowSizeRatio) {
  std::vector<eng::Vector3> vertices;
  if (shapePoints.empty()) return vertices;
  vertices.push_back(shapePoints.front());
  const float total = GetTotalLengthOfAllLineSegments(shapePoints);
  const float window = total * findVertexWindowSizeRatio;
  const float cosLimit = static_cast<float>(
      std::cos(minAngleDegreesToBeConsideredVertex * kvx_math_util_detail::kPi / 180.0));
  const float step = total / static_cast<float>(numLineSegmentsToDivideInto);
  if (total > 2.0f * window && step > 0.0f) {
    float d = window;
    do {
      const KVXRay first = GetRayAtDistanceAlongLineSegments(shapePoints, d);
      const KVXRay second = GetRayAtDistanceAlongLineSegments(shapePoints, d + window);
      if (eng::Vector3::Dot(first.direction, second.direction) <= cosLimit) {
        vertices.push_back(
            GetRayAtDistanceAlongLineSegments(shapePoints, d + window / 2.0f).origin);
        d += window;
      }
      d += step;
    } while (d + window < total);
  }
  vertices.push_back(shapePoints.back());
  return vertices;
}

int KVXMathUtil::FindBottomLeftMostVertexIndex(const std::vector<eng::Vector3>& vertices,
                                               const eng::Vector3& midPoint) {
  const eng::Vector3 upRight(0.70710677f, 0.70710677f, 0.0f);
  int best = -1;
  float bestAngle = 0.0f;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const eng::Vector3 toMid = (midPoint - vertices[i]).Normalized();
    const float angle = toMid == eng::Vector3::Zero() ? 0.0f : eng::Vector3::Angle(toMid, upRight);
    if (best < 0 || angle < bestAngle) {
      best = static_cast<int>(i);
      bestAngle = angle;
    }
  }
  return best;
}

void KVXMathUtil::ReorderListStartingWithIndex(std::vector<eng::Vector3>& points, int index) {
  if (points.empty()) return;
  const int count = static_cast<int>(points.size());
  std::vector<eng::Vector3> reordered;
  reordered.reserve(points.size());
  for (int i = 0; i < count; ++i)
    reordered.push_back(points[((index + i) % count + count) % count]);
  points = std::move(reordered);
}

bool KVXMathUtil::IsPointInsideRect(const eng::Vector3& p, float minX, float maxX, float minY,
                                    float maxY) {
  return minX < p.x && p.x < maxX && minY < p.y && p.y < maxY;
}

bool KVXMathUtil::IsShapeA5PointedStar(const std::vector<eng::Vector3>& points) {
  if (points.size() < 5) return false;
  std::vector<eng::Vector3> q(points.begin(), points.begin() + 5);
  ReorderListStartingWithIndex(q, FindBottomLeftMostVertexIndex(q, FindMidpointOfPoints(q)));
  const bool p0 = q[0].x < q[1].x && q[0].y < q[3].y;
  const bool p1 = q[0].x < q[1].x && q[1].x < q[2].x && q[1].y > std::max(q[3].y, q[4].y);
  const bool p2 = q[2].x > q[1].x && q[2].y < std::min(q[3].y, q[4].y);
  const float lowOuter = std::max(q[0].y, q[2].y);
  const bool p3 = q[3].x < q[1].x && lowOuter < q[3].y && q[3].y < q[1].y;
  const bool p4 = q[4].x > q[1].x && lowOuter < q[4].y && q[4].y < q[1].y;
  return p0 && p1 && p2 && p3 && p4;
}

bool KVXMathUtil::IsShapeAW(const std::vector<eng::Vector3>& points) {
  if (points.size() < 5) return false;
  const eng::Vector3* p = points.data();
  const float a = 0.4f * (std::max(p[0].y, p[4].y) - std::min(p[1].y, p[3].y));
  const bool c1 = p[0].x < p[1].x && p[1].x < p[2].x && p[1].y < p[2].y;
  const bool c2 = p[1].x < p[2].x && p[2].x < p[3].x && std::max(p[1].y, p[3].y) < p[2].y &&
                  p[2].y < std::max(p[0].y, p[4].y) + 0.15f * (p[0].y - p[1].y);
  const bool c3 = p[2].x < p[3].x && p[3].x < p[4].x && p[3].y < p[2].y;
  const bool c4 = p[4].x > p[3].x && p[0].y - a < p[4].y && p[4].y < p[0].y + a;
  return c1 && c2 && c3 && c4;
}

eng::Vector2 KVXVector2Util::Rotate(const eng::Vector2& v, float degrees) {
  const double theta = degrees * kvx_math_util_detail::kPi / 180.0;
  const float c = static_cast<float>(std::cos(theta));
  const float s = static_cast<float>(std::sin(theta));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace KVX
