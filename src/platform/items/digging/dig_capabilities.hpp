#pragma once

#include <array>
#include <optional>

#include "support/name_map.hpp"
#include "support/ratings.hpp"

namespace terravox {

/// How a tool digs the nodes of one dig group.
struct GroupDigging {
  /// Seconds for the ratings 1, 2 and 3. A rating without a time cannot be dug.
  std::array<std::optional<double>, 3> dig_times;
  /// 0 never wears.
  int dig_uses = 20;
  /// The highest "level" of node that it digs.
  int dig_max_level = 1;
};

/// What an item can dig, how fast, and how hard it hits.
struct DigCapabilities {
  /// Seconds until a punch has its full force again.
  std::optional<double> cap_punch_interval;
  int cap_drop_level = 0;
  NameMap<GroupDigging> cap_group_digging;
  Ratings<double> cap_damage_groups;
  /// Punches until the tool breaks; 0 never wears.
  std::optional<int> cap_punch_uses;
};

/// Whether a node can be dug with an item, how long that takes, and how much it wears the item.
struct DigParameters {
  bool is_diggable = false;
  double dig_seconds = 0;
  int dig_wear_amount = 0;
};

/// The fastest way in which the capabilities dig a node of these groups.
DigParameters dig_parameters(const GroupRatings& node_groups, const DigCapabilities& capabilities);

}  // namespace terravox
