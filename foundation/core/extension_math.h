// Conversions between the engine's vectors and the engine-independent ones of simulations.
//
//   rt::Numerics::Vector2 shot = Util::Extension_Math::ConvertVector2(transform->Position());
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/runtime/numerics.h"

namespace Util {

class Extension_Math {
 public:
  Extension_Math() = delete;

  static eng::Vector2 GetXY(const eng::Vector3& v) { return eng::Vector2(v.x, v.y); }

  static eng::Vector2 ConvertVector(const rt::Numerics::Vector2& v) {
    return eng::Vector2(v.X, v.Y);
  }
  static eng::Vector3 ConvertVector(const rt::Numerics::Vector3& v) {
    return eng::Vector3(v.X, v.Y, v.Z);
  }
  static rt::Numerics::Vector2 ConvertVector(const eng::Vector2& v) { return {v.x, v.y}; }
  static rt::Numerics::Vector3 ConvertVector(const eng::Vector3& v) { return {v.x, v.y, v.z}; }

  // z is 0.
  static eng::Vector3 ConvertVector3(const rt::Numerics::Vector2& v) {
    return eng::Vector3(v.X, v.Y, 0.0f);
  }
  static rt::Numerics::Vector3 ConvertVector3(const eng::Vector2& v) { return {v.x, v.y, 0.0f}; }

  // z is dropped.
  static rt::Numerics::Vector2 ConvertVector2(const eng::Vector3& v) { return {v.x, v.y}; }
  static rt::Numerics::Vector2 ConvertVector2(const rt::Numerics::Vector3& v) { return {v.X, v.Y}; }
};

}  // namespace Util
