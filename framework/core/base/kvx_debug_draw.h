// The framework's debug line drawing. In this configuration every operation returns at once
// without drawing; the overloads stay so that callers compile unchanged.
#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "framework/core/base/kvx_bezier_curve.h"

namespace KVX {

class KVXDebugDraw {
 public:
  KVXDebugDraw() = delete;

  static inline float lastKnownSceneViewPixelRatio = 0.001f;

  using V = eng::Vector3;
  using C = eng::Color;

  static void DrawLine(const V&, const V&, const C&, float) {}
  static void DrawLine(const V&, const V&, float, const C&, float) {}
  static void DrawMarkedLine(const V&, const V&, float, const C&, float) {}
  static void DrawMarkedLine(const V&, const V&, float, float, const C&, float) {}
  static void DrawHorizontalLine(const V&, float, const C&, float) {}
  static void DrawHorizontalLine(const V&, float, float, const C&, float) {}
  static void DrawVerticalLine(const V&, float, const C&, float) {}
  static void DrawVerticalLine(const V&, float, float, const C&, float) {}
  static void DrawRect(const eng::Rect&, const C&, float) {}
  static void DrawRect(const eng::Rect&, float, const C&, float) {}
  static void DrawRect(const eng::Rect&, float, float, const C&, float) {}
  static void DrawCircle(const V&, float, const C&, float) {}
  static void DrawCircle(const V&, float, float, const C&, float) {}
  static void DrawCircle(const V&, float, int, float, const C&, float) {}
  static void DrawCircle(const V&, const V&, const V&, float, int, float, const C&, float) {}
  static void DrawEllipse(const V&, const V&, const V&, float, float, int, const C&, float) {}
  static void DrawEllipse(const V&, const V&, const V&, float, float, int, float, const C&, float) {
  }
  static void DrawBezierCurve(const KVXBezierCurve&, const C&, float) {}
  static void DrawBezierCurve(const KVXBezierCurve&, float, const C&, float) {}
  static void DrawBezierCurve(const KVXBezierCurve&, int, float, const C&, float) {}
};

}  // namespace KVX
