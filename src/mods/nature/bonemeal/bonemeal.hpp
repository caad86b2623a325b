#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "platform/map/node.hpp"
#include "support/name_map.hpp"

namespace terravox {

class DefaultMod;
class Flowers;

/// A crop that bone meal ripens. Its seed counts as stage 0, and stage k is the node named by the prefix and k.
struct CropEntry {
  std::string stage_prefix;
  /// The last stage.
  int stages;
  std::string seed;
};

/// What bone meal grows on a ground. An entry "" is a blank: drawing it places nothing, which thins out the rest.
struct DecoEntry {
  std::string surface;
  /// Drawn from four times in five.
  std::vector<std::string> grass;
  /// Drawn from once in five.
  std::vector<std::string> decorations;
};

/// Bone meal: the white dye, which makes plants grow and covers ground with grass and flowers.
class Bonemeal {
 public:
  /// How strongly the item itself works, on the scale from 1 to 4 of `on_use`.
  static constexpr int item_strength = 3;

  /// The flowers load before it, since it collects them for its patches.
  Bonemeal(Game& game, DefaultMod& base, const Flowers& flowers);
  /// Its item's use handler refers to it.
  Bonemeal(const Bonemeal&) = delete;
  Bonemeal& operator=(const Bonemeal&) = delete;

  /// Appends the rows to the crop list. An earlier row that names the same node keeps it.
  void add_crop(const std::vector<CropEntry>& crops);
  /// Adds the names that a row of the same surface lacks to its lists, and every blank; or appends the entry.
  void add_deco(const std::vector<DecoEntry>& decos);
  /// Replaces the lists of a row of the same surface, or appends the entry.
  void set_deco(const std::vector<DecoEntry>& decos);

  /// Makes the pointed node grow, from a strength of 1 to 4. True when the bone meal took effect and is used up.
  /// The node is read when not given. Only with a user's name are the cells of a ground patch tested for protection.
  bool on_use(const AimTarget& aim, std::optional<int> strength = {}, std::optional<Node> node = {},
              std::optional<std::string_view> user_name = {});

 private:
  /// Where a node stands in the crop list.
  struct CropStage {
    std::size_t row;
    int stage;
  };

  PileResult use_item(ItemPile& pile, PlayerHandle user, const AimTarget& aim);
  bool grow_plant_node(NodePos pos, Node node, int strength);
  bool ripen_crop(NodePos pos, Node node, int strength);
  void cover_ground(NodePos pos, Node ground, int strength, std::optional<std::string_view> user_name);
  std::string_view draw_plant(const DecoEntry& patch);
  const DecoEntry& patch_for(std::string_view surface) const;
  void show_particles(NodePos pos);

  Game& game_;
  DefaultMod& base_;
  std::vector<CropEntry> crops_;
  NameMap<CropStage> crop_stages_;
  std::vector<DecoEntry> decos_;
  /// Where no row names the ground.
  DecoEntry default_patch_;
};

}  // namespace terravox
