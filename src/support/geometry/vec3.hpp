#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <utility>

namespace terravox {

/// A point or size in two dimensions: on a screen, in a form, in a sprite sheet.
struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// A position, direction or velocity in nodes. `nearest_node` is the one way from here to a `NodePos`.
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr Vec3 raised(double height) const { return {x, y + height, z}; }
  constexpr Vec3 with_y(double new_y) const { return {x, new_y, z}; }
  bool is_finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  constexpr Vec3& operator+=(Vec3 other) { return *this = {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3& operator-=(Vec3 other) { return *this = {x - other.x, y - other.y, z - other.z}; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
};

// clang-format off
constexpr Vec3 operator-(Vec3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 operator/(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
constexpr Vec3 operator+(Vec3 a, double b) { return {a.x + b, a.y + b, a.z + b}; }
constexpr Vec3 operator-(Vec3 a, double b) { return {a.x - b, a.y - b, a.z - b}; }
constexpr Vec3 operator*(Vec3 a, double b) { return {a.x * b, a.y * b, a.z * b}; }
constexpr Vec3 operator/(Vec3 a, double b) { return {a.x / b, a.y / b, a.z / b}; }
// clang-format on

inline double hypotenuse(double a, double b) {
  return std::sqrt(a * a + b * b);
}

/// Pure functions on vectors. Adding, subtracting, multiplying, dividing and comparing are the operators above.
namespace vector {

constexpr double dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double length(Vec3 v) {
  return hypotenuse(v.x, hypotenuse(v.y, v.z));
}

inline double distance(Vec3 a, Vec3 b) {
  return length(a - b);
}

/// The zero vector stays zero.
inline Vec3 normalize(Vec3 v) {
  const double size = length(v);
  return size == 0 ? Vec3{} : v / size;
}

inline Vec3 direction(Vec3 from, Vec3 to) {
  return normalize(to - from);
}

/// In radians, from 0 to pi.
inline double angle(Vec3 a, Vec3 b) {
  return std::atan2(length(cross(a, b)), dot(a, b));
}

constexpr Vec3 apply(Vec3 v, std::invocable<double> auto function) {
  return {function(v.x), function(v.y), function(v.z)};
}

inline Vec3 floor(Vec3 v) {
  return {std::floor(v.x), std::floor(v.y), std::floor(v.z)};
}

/// Halves go up, also below zero.
inline Vec3 round(Vec3 v) {
  return floor(v + 0.5);
}

/// The lowest and the highest corner of the box that two points span.
constexpr std::pair<Vec3, Vec3> sort(Vec3 a, Vec3 b) {
  return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
          {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

}  // namespace vector
}  // namespace terravox
