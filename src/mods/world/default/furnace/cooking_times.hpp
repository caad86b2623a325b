#pragma once

#include "platform/map/node_metadata.hpp"

namespace terravox {

/// How far a device that cooks with fuel has come, in seconds, as its node's metadata keeps it across runs.
struct CookingTimes {
  /// Of the piece of fuel that burns now.
  double fuel_time = 0;
  /// What that piece burns for in all; the fire is out once `fuel_time` reaches it.
  double fuel_total_time = 0;
  /// Progress of the source item.
  double source_time = 0;

  /// A missing or empty number reads as 0.
  static CookingTimes read(const NodeMetadata& meta);
  void write(const NodeMetadata& meta) const;

  bool is_burning() const { return fuel_time < fuel_total_time; }
};

}  // namespace terravox
