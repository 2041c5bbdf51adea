#include "engine/core/Math.h"

#include <algorithm>

namespace zorvex {
namespace {

// Wraps an angle in degrees into [0, 360); -0 and 360 come out as 0.
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  float result = static_cast<float>(wrapped);
  return result >= 360.0f || result == 0.0f ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  double half = static_cast<double>(degrees) * 0.5 * (3.14159265358979323846 / 180.0);
  double s = std::sin(half);
  return {static_cast<float>(n.x * s), static_cast<float>(n.y * s), static_cast<float>(n.z * s),
          static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
  // q = qy * qx * qz, so that z is applied first and y last.
  return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
         AngleAxis(degrees.z, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz, in double for accuracy:
  //   m12 = -sin x, m02 = sin y cos x, m22 = cos y cos x,
  //   m10 = cos x sin z, m11 = cos x cos z.
  double qx = x, qy = y, qz = z, qw = w;
  double m02 = 2.0 * (qx * qz + qw * qy);
  double m12 = 2.0 * (qy * qz - qw * qx);
  double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  double m10 = 2.0 * (qx * qy + qw * qz);
  double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  constexpr double toDeg = 180.0 / 3.14159265358979323846;

  // atan2 rather than asin keeps x exact near straight up and down.
  double cosX = std::sqrt(m10 * m10 + m11 * m11);
  double ax = std::atan2(-m12, cosX);
  double ay = 0.0;
  double az = 0.0;
  if (cosX > 1e-6) {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: only y - z (or y + z) is defined; keep z at 0.
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m20 = 2.0 * (qx * qz - qw * qy);
    ay = std::atan2(-m20, m00);
  }
  return {WrapDegrees(ax * toDeg), WrapDegrees(ay * toDeg), WrapDegrees(az * toDeg)};
}

Quaternion Quaternion::Normalized() const {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len <= 0.0f) return Identity();
  return {x / len, y / len, z / len, w / len};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w (q x v) + 2 q x (q x v)
  Vector3 q{x, y, z};
  Vector3 t = Cross(q, v) * 2.0f;
  return v + t * w + Cross(q, t);
}

float AngleBetween(const Quaternion& a, const Quaternion& b) {
  // The angle of the rotation from a to b, from its half-angle; atan2 stays
  // accurate for tiny angles where acos of a dot product would not.
  Quaternion d = a.Inverse() * b;
  double vector = std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y +
                            static_cast<double>(d.z) * d.z);
  return static_cast<float>(2.0 * std::atan2(vector, std::abs(static_cast<double>(d.w))) * 180.0 /
                            3.14159265358979323846);
}

Matrix4 Matrix4::TRS(Vector3 t, const Quaternion& r, Vector3 s) {
  Matrix4 out;
  Vector3 axes[3] = {r * Vector3::Right() * s.x, r * Vector3::Up() * s.y, r * Vector3::Forward() * s.z};
  for (int c = 0; c < 3; ++c) {
    out.m[c][0] = axes[c].x;
    out.m[c][1] = axes[c].y;
    out.m[c][2] = axes[c].z;
    out.m[c][3] = 0.0f;
  }
  out.m[3][0] = t.x;
  out.m[3][1] = t.y;
  out.m[3][2] = t.z;
  out.m[3][3] = 1.0f;
  return out;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 out;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += m[k][r] * o.m[c][k];
      out.m[c][r] = sum;
    }
  }
  return out;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vector3 Matrix4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4 Matrix4::AffineInverse() const {
  // Invert the 3x3 part by cofactors, then the translation.
  double a[3][3];
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) a[r][c] = m[c][r];
  double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
               a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Matrix4 out;
  if (det == 0.0) return out;
  double inv[3][3];
  inv[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
  inv[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
  inv[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
  inv[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) / det;
  inv[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
  inv[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
  inv[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
  inv[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
  inv[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
  double t[3] = {m[3][0], m[3][1], m[3][2]};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) out.m[c][r] = static_cast<float>(inv[r][c]);
    double tr = -(inv[r][0] * t[0] + inv[r][1] * t[1] + inv[r][2] * t[2]);
    out.m[3][r] = static_cast<float>(tr);
  }
  return out;
}

}  // namespace zorvex
