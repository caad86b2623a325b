#pragma once

#include <cstdint>
#include <string_view>

namespace terravox {

/// Rail-like nodes that rate the same in the group `connect_to_raillike` are drawn joined to one another. This is the
/// rating for a name: the same in every run, so that it may be stored, and never 0, which rates no node.
constexpr int rail_connect_group_id(std::string_view name) {
  constexpr std::uint32_t offset_basis = 2166136261U;
  constexpr std::uint32_t prime = 16777619U;
  constexpr std::uint32_t positive_mask = 0x7fffffffU;
  std::uint32_t hash = offset_basis;
  for (const char character : name) {
    hash ^= static_cast<unsigned char>(character);
    hash *= prime;
  }
  const auto id = static_cast<int>(hash & positive_mask);
  return id == 0 ? 1 : id;
}

}  // namespace terravox
