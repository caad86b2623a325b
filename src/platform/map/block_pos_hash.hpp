#pragma once

#include <cstddef>

#include "platform/map/block_pos.hpp"
#include "support/random.hpp"

namespace terravox {

/// For hash tables keyed by block.
struct BlockPosHash {
  std::size_t operator()(BlockPos pos) const { return scramble(pos.key()); }
};

}  // namespace terravox
