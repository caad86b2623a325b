#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "support/geometry/box.hpp"

namespace terravox {

/// A piece of wooden furniture, made of any wood. Its recipe rows name the wood W, a stick S and the bench of the same
/// wood B; "-" is an empty slot.
struct FurnitureKind {
  std::string_view name;
  std::string_view word;
  bool is_seat = false;
  std::vector<Box> boxes;
  std::vector<std::string_view> recipe_rows;
};

/// Chair, table, small and tiny table, bench, bedside table, end table and coffee table.
std::span<const FurnitureKind> furniture_kinds();

}  // namespace terravox
