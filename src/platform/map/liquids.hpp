#pragma once

#include "platform/platform.hpp"
#include "support/node_pos.hpp"

namespace terravox {

/// A flowing node's second byte: its level from 0 to 7, and a flag for liquid that falls.
inline constexpr int liquid_level_mask = 7;
inline constexpr int liquid_falling_flag = 8;
inline constexpr int liquid_source_level = 8;

/// Makes liquids flow, recede, renew and flood. Only cells near a change are ever looked at.
class Liquids {
 public:
  explicit Liquids(Platform& platform);
  ~Liquids();

  /// Queues the cell and its neighbours, as far as liquid could matter to them.
  void node_changed(NodePos pos);

  void step(double seconds);
  /// Stores the queue, so that a flow goes on after a restart.
  void save();
};

}  // namespace terravox
