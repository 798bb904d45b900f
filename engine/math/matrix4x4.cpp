#include "engine/math/matrix4x4.h"

#include <cmath>

namespace eng {

Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
  Matrix4x4 r = Identity();
  r.m[0][3] = t.x;
  r.m[1][3] = t.y;
  r.m[2][3] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  Matrix4x4 r;
  r.m[0][0] = 1.0f - (yy + zz);
  r.m[1][0] = xy + wz;
  r.m[2][0] = xz - wy;
  r.m[0][1] = xy - wz;
  r.m[1][1] = 1.0f - (xx + zz);
  r.m[2][1] = yz + wx;
  r.m[0][2] = xz + wy;
  r.m[1][2] = yz - wx;
  r.m[2][2] = 1.0f - (xx + yy);
  r.m[3][3] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
  Matrix4x4 r;
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  r.m[3][3] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
  Matrix4x4 r = Rotate(q);
  for (int row = 0; row < 3; ++row) {
    r.m[row][0] *= s.x;
    r.m[row][1] *= s.y;
    r.m[row][2] *= s.z;
  }
  r.m[0][3] = t.x;
  r.m[1][3] = t.y;
  r.m[2][3] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float z_near,
                           float z_far) {
  Matrix4x4 r = Identity();
  r.m[0][0] = 2.0f / (right - left);
  r.m[1][1] = 2.0f / (top - bottom);
  r.m[2][2] = -2.0f / (z_far - z_near);
  r.m[0][3] = -(right + left) / (right - left);
  r.m[1][3] = -(top + bottom) / (top - bottom);
  r.m[2][3] = -(z_far + z_near) / (z_far - z_near);
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov_degrees, float aspect, float z_near, float z_far) {
  float f = 1.0f / std::tan(fov_degrees * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  r.m[0][0] = f / aspect;
  r.m[1][1] = f;
  r.m[2][2] = (z_far + z_near) / (z_near - z_far);
  r.m[2][3] = 2.0f * z_far * z_near / (z_near - z_far);
  r.m[3][2] = -1.0f;
  return r;
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
  for (int c = 0; c < 4; ++c) m[row][c] = v[c];
}

void Matrix4x4::SetColumn(int column, const Vector4& v) {
  for (int r = 0; r < 4; ++r) m[r][column] = v[r];
}

namespace matrix4x4_detail {

// Cofactor expansion in double: the engine's matrices are small and exactness near
// singular TRS matrices (tiny scales) matters more than speed.
void Adjugate(const Matrix4x4& a, double out[4][4], double& determinant) {
  double s[16];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) s[r * 4 + c] = a.m[r][c];
  double inv[16];
  inv[0] = s[5] * s[10] * s[15] - s[5] * s[11] * s[14] - s[9] * s[6] * s[15] + s[9] * s[7] * s[14] +
           s[13] * s[6] * s[11] - s[13] * s[7] * s[10];
  inv[4] = -s[4] * s[10] * s[15] + s[4] * s[11] * s[14] + s[8] * s[6] * s[15] -
           s[8] * s[7] * s[14] - s[12] * s[6] * s[11] + s[12] * s[7] * s[10];
  inv[8] = s[4] * s[9] * s[15] - s[4] * s[11] * s[13] - s[8] * s[5] * s[15] + s[8] * s[7] * s[13] +
           s[12] * s[5] * s[11] - s[12] * s[7] * s[9];
  inv[12] = -s[4] * s[9] * s[14] + s[4] * s[10] * s[13] + s[8] * s[5] * s[14] -
            s[8] * s[6] * s[13] - s[12] * s[5] * s[10] + s[12] * s[6] * s[9];
  inv[1] = -s[1] * s[10] * s[15] + s[1] * s[11] * s[14] + s[9] * s[2] * s[15] -
           s[9] * s[3] * s[14] - s[13] * s[2] * s[11] + s[13] * s[3] * s[10];
  inv[5] = s[0] * s[10] * s[15] - s[0] * s[11] * s[14] - s[8] * s[2] * s[15] + s[8] * s[3] * s[14] +
           s[12] * s[2] * s[11] - s[12] * s[3] * s[10];
  inv[9] = -s[0] * s[9] * s[15] + s[0] * s[11] * s[13] + s[8] * s[1] * s[15] - s[8] * s[3] * s[13] -
           s[12] * s[1] * s[11] + s[12] * s[3] * s[9];
  inv[13] = s[0] * s[9] * s[14] - s[0] * s[10] * s[13] - s[8] * s[1] * s[14] + s[8] * s[2] * s[13] +
            s[12] * s[1] * s[10] - s[12] * s[2] * s[9];
  inv[2] = s[1] * s[6] * s[15] - s[1] * s[7] * s[14] - s[5] * s[2] * s[15] + s[5] * s[3] * s[14] +
           s[13] * s[2] * s[7] - s[13] * s[3] * s[6];
  inv[6] = -s[0] * s[6] * s[15] + s[0] * s[7] * s[14] + s[4] * s[2] * s[15] - s[4] * s[3] * s[14] -
           s[12] * s[2] * s[7] + s[12] * s[3] * s[6];
  inv[10] = s[0] * s[5] * s[15] - s[0] * s[7] * s[13] - s[4] * s[1] * s[15] + s[4] * s[3] * s[13] +
            s[12] * s[1] * s[7] - s[12] * s[3] * s[5];
  inv[14] = -s[0] * s[5] * s[14] + s[0] * s[6] * s[13] + s[4] * s[1] * s[14] - s[4] * s[2] * s[13] -
            s[12] * s[1] * s[6] + s[12] * s[2] * s[5];
  inv[3] = -s[1] * s[6] * s[11] + s[1] * s[7] * s[10] + s[5] * s[2] * s[11] - s[5] * s[3] * s[10] -
           s[9] * s[2] * s[7] + s[9] * s[3] * s[6];
  inv[7] = s[0] * s[6] * s[11] - s[0] * s[7] * s[10] - s[4] * s[2] * s[11] + s[4] * s[3] * s[10] +
           s[8] * s[2] * s[7] - s[8] * s[3] * s[6];
  inv[11] = -s[0] * s[5] * s[11] + s[0] * s[7] * s[9] + s[4] * s[1] * s[11] - s[4] * s[3] * s[9] -
            s[8] * s[1] * s[7] + s[8] * s[3] * s[5];
  inv[15] = s[0] * s[5] * s[10] - s[0] * s[6] * s[9] - s[4] * s[1] * s[10] + s[4] * s[2] * s[9] +
            s[8] * s[1] * s[6] - s[8] * s[2] * s[5];
  determinant = s[0] * inv[0] + s[1] * inv[4] + s[2] * inv[8] + s[3] * inv[12];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out[r][c] = inv[r * 4 + c];
}

}  // namespace matrix4x4_detail

float Matrix4x4::Determinant() const {
  double adj[4][4];
  double det;
  matrix4x4_detail::Adjugate(*this, adj, det);
  return static_cast<float>(det);
}

Matrix4x4 Matrix4x4::Inverse() const {
  double adj[4][4];
  double det;
  matrix4x4_detail::Adjugate(*this, adj, det);
  Matrix4x4 r;
  if (det == 0.0 || !std::isfinite(det)) return r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r.m[row][c] = static_cast<float>(adj[row][c] / det);
  return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r.m[row][c] = m[c][row];
  return r;
}

bool Matrix4x4::IsIdentity() const {
  return *this == Identity();
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
  float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
  float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
  float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
  float inv = 1.0f / w;
  return {x * inv, y * inv, z * inv};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Quaternion Matrix4x4::GetRotation() const {
  Vector3 forward(m[0][2], m[1][2], m[2][2]);
  Vector3 up(m[0][1], m[1][1], m[2][1]);
  return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::LossyScale() const {
  return {Vector3(m[0][0], m[1][0], m[2][0]).Magnitude(),
          Vector3(m[0][1], m[1][1], m[2][1]).Magnitude(),
          Vector3(m[0][2], m[1][2], m[2][2]).Magnitude()};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.m[row][k] * b.m[k][c];
      r.m[row][c] = sum;
    }
  return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  Vector4 r;
  for (int row = 0; row < 4; ++row)
    r[row] = a.m[row][0] * v.x + a.m[row][1] * v.y + a.m[row][2] * v.z + a.m[row][3] * v.w;
  return r;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c)
      if (a.m[row][c] != b.m[row][c]) return false;
  return true;
}

}  // namespace eng
