#pragma once

#include <compare>
#include <cstdint>

namespace terravox {

/// Names one object of a run. The serial counts up from 1 and is never used again; the slot is where it is kept.
struct ObjectId {
  std::uint32_t serial = 0;
  std::uint32_t slot = 0;

  friend constexpr auto operator<=>(ObjectId, ObjectId) = default;
};

}  // namespace terravox
