#pragma once

#include <span>
#include <string_view>

namespace terravox {

inline constexpr int residents_per_camp = 10;

/// Where a creature of a camp lives.
enum class Home : std::uint8_t { land, pool };

/// One of a camp's creatures, always present.
struct Resident {
  std::string_view name;
  Home home = Home::land;
};

/// The creatures of the camp with this index. Every run of 25 camps holds the whole mix.
std::span<const Resident> residents_of(int camp_index);

}  // namespace terravox
