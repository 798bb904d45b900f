// MessagePack forms of the engine's vector values, as the game logs carry them: an array of
// float32 components in order x, y (z, w). Reading leaves missing trailing components at 0 and
// skips extra ones; nil fails.
#pragma once

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/net/message_pack_serializer.h"

namespace eng {
namespace message_pack_engine_types_detail {

template <class T, int N, float T::*... Components>
struct FloatComponents {
  static void Write(MessagePackWriter& w, const T& v) {
    w.WriteArrayHeader(N);
    (w.WriteFloat32(v.*Components), ...);
  }
  static void Read(MessagePackReader& r, T& v) {
    if (r.IsNil()) throw MessagePackException("Unexpected nil for an engine vector");
    uint32_t count = r.ReadArrayHeader();
    for (float T::*member : {Components...}) v.*member = 0.0f;
    uint32_t index = 0;
    for (float T::*member : {Components...}) {
      if (index < count) v.*member = r.ReadFloat32();
      ++index;
    }
    for (; index < count; ++index) r.Skip();
  }
};

}  // namespace message_pack_engine_types_detail

template <>
struct MessagePackFormatter<Vector2>
    : message_pack_engine_types_detail::FloatComponents<Vector2, 2, &Vector2::x, &Vector2::y> {};
template <>
struct MessagePackFormatter<Vector3>
    : message_pack_engine_types_detail::FloatComponents<Vector3, 3, &Vector3::x, &Vector3::y,
                                                        &Vector3::z> {};
template <>
struct MessagePackFormatter<Vector4>
    : message_pack_engine_types_detail::FloatComponents<Vector4, 4, &Vector4::x, &Vector4::y,
                                                        &Vector4::z, &Vector4::w> {};
template <>
struct MessagePackFormatter<Quaternion>
    : message_pack_engine_types_detail::FloatComponents<
          Quaternion, 4, &Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w> {};
template <>
struct MessagePackFormatter<Color>
    : message_pack_engine_types_detail::FloatComponents<Color, 4, &Color::r, &Color::g, &Color::b,
                                                        &Color::a> {};

}  // namespace eng
