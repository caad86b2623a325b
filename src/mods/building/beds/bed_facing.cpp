#include "mods/building/beds/bed_facing.hpp"

#include <numbers>

namespace terravox {
namespace {

constexpr int facing_count = 4;
constexpr double pi = std::numbers::pi;

constexpr std::array<BedFacing, facing_count> facings{{
    {0, pi, {0, 0, 1}},
    {1, pi / 2, {1, 0, 0}},
    {2, 0, {0, 0, -1}},
    {3, -pi / 2, {-1, 0, 0}},
}};

}  // namespace

BedFacing bed_facing(int param2) {
  return facings[static_cast<std::size_t>(param2 % facing_count)];
}

std::array<NodePos, facing_count> bed_reach() {
  std::array<NodePos, facing_count> reach;
  for (std::size_t facing = 0; facing < facings.size(); ++facing) reach[facing] = facings[facing].along;
  return reach;
}

}  // namespace terravox
