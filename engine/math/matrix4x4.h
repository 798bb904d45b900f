// A 4×4 float matrix acting on column vectors: MultiplyPoint(p) is M·(p, 1). Element (row,
// column) is m[row][column]; TRS(t, r, s) scales first, then rotates, then translates.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace eng {

struct Matrix4x4 {
  float m[4][4] = {{0.0f, 0.0f, 0.0f, 0.0f},
                   {0.0f, 0.0f, 0.0f, 0.0f},
                   {0.0f, 0.0f, 0.0f, 0.0f},
                   {0.0f, 0.0f, 0.0f, 0.0f}};

  static Matrix4x4 Zero() { return {}; }
  static Matrix4x4 Identity();
  static Matrix4x4 Translate(const Vector3& t);
  static Matrix4x4 Rotate(const Quaternion& r);
  static Matrix4x4 Scale(const Vector3& s);
  static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
  // Orthographic and perspective projections to clip space (-1..1 on every axis, z toward
  // the viewer as the usual graphics convention).
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float z_near,
                         float z_far);
  static Matrix4x4 Perspective(float fov_degrees, float aspect, float z_near, float z_far);

  float& operator()(int row, int column) { return m[row][column]; }
  float operator()(int row, int column) const { return m[row][column]; }
  Vector4 GetRow(int row) const { return {m[row][0], m[row][1], m[row][2], m[row][3]}; }
  Vector4 GetColumn(int column) const {
    return {m[0][column], m[1][column], m[2][column], m[3][column]};
  }
  void SetRow(int row, const Vector4& v);
  void SetColumn(int column, const Vector4& v);

  float Determinant() const;
  // The inverse; the zero matrix when this one is singular.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  bool IsIdentity() const;

  // M·(p, 1) divided by the resulting w (projective).
  Vector3 MultiplyPoint(const Vector3& p) const;
  // M·(p, 1) for affine matrices (no division).
  Vector3 MultiplyPoint3x4(const Vector3& p) const;
  // M·(v, 0): directions and offsets, no translation.
  Vector3 MultiplyVector(const Vector3& v) const;
  // Translation part (last column).
  Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
  // Rotation of an orthogonal TRS matrix with positive scale.
  Quaternion GetRotation() const;
  Vector3 LossyScale() const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& a, const Vector4& v);
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
  friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

}  // namespace eng
