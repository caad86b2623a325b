#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/items/definitions/node_type_def.hpp"
#include "support/ratings.hpp"

namespace terravox {

/// A crop: a seed, a harvest item and the stages between. Registration fills in what is left unset.
struct PlantDef {
  std::string item_title = "Seed";
  /// Unset, the plant's name with a capital.
  std::optional<std::string> harvest_description;
  std::string icon_texture = "unknown_item.png";
  /// Without it nothing is registered.
  std::optional<int> steps;
  int minlight = 1;
  int maxlight = 14;
  /// Groups of which the ground under a seed must rate in one for it to sprout.
  std::vector<std::string> fertility;
  /// Given to each stage that growth puts in place.
  std::optional<std::uint8_t> placed_param2;
  Param2Mode param2_mode = Param2Mode::no_param2;
  /// Of the harvest item, which is also rated 1 in `farming`. Unset, it burns.
  std::optional<GroupRatings> group_ratings;
};

/// What a registered plant is made of.
struct PlantNames {
  std::string seed;
  std::string harvest;
};

/// The names of one plant's nodes and items, from its registration name "mod:plant".
struct PlantNaming {
  std::string mod;
  std::string plant;

  explicit PlantNaming(std::string_view registration_name);

  std::string seed() const;
  std::string harvest() const;
  std::string stage(int number) const;
  std::string load_action() const;
};

}  // namespace terravox
