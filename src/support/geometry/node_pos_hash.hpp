#pragma once

#include <cstddef>

#include "support/geometry/node_pos.hpp"
#include "support/random.hpp"

namespace terravox {

/// For hash tables keyed by position.
struct NodePosHash {
  std::size_t operator()(NodePos pos) const { return scramble(position_key(pos)); }
};

}  // namespace terravox
