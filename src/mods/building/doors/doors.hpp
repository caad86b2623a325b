#pragma once

#include <optional>
#include <string>
#include <vector>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/building/doors/door_control.hpp"
#include "platform/items/crafting/recipe.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "support/name_map.hpp"

namespace terravox {

inline constexpr std::string_view open_suffix = "_open";

/// A door: one node whose model stands two cells high. The node fields pass to both of its node types.
struct DoorDef {
  /// Its title, icon and groups also make the door item.
  NodeTypeDef node;
  std::optional<double> fuel;
  /// Rows of item names that make one door.
  std::vector<RecipeRow> recipe;
  /// The wood set when unset. Its placed sound is heard when the door is put up.
  std::optional<NodeSoundSet> node_sound_set;
  std::string sound_open = "doors_door_open";
  std::string sound_close = "doors_door_close";
  /// Keeps its placer as owner: only he opens it by hand or digs it, and explosions leave it.
  bool is_protected = false;
};

/// A hatch that lies at the bottom of its cell when closed and stands at its back when open.
struct TrapdoorDef {
  NodeTypeDef node;
  std::string tile_front;
  /// The front when unset.
  std::optional<std::string> tile_bottom;
  std::string tile_side;
  /// The frame and cross when unset.
  std::optional<NodeBoxes> node_box_close;
  std::optional<NodeBoxes> node_box_open;
  std::string material;
  std::optional<double> fuel;
  std::optional<NodeSoundSet> node_sound_set;
  std::string sound_open = "doors_door_open";
  std::string sound_close = "doors_door_close";
  bool is_protected = false;
};

/// A gate that sits in a fence line and joins fences only at its two ends. It has no node sounds unless given.
struct FenceGateDef {
  NodeTypeDef node;
  /// Every face. Its back faces are culled unless the tile says otherwise.
  Tile texture;
  std::string material;
  std::string sound_open = "doors_fencegate_open";
  std::string sound_close = "doors_fencegate_close";
};

/// The name that a door, trapdoor or gate was registered by, and the sounds of its toggles, by node name.
struct DoorSounds {
  std::string name;
  std::string close_sound;
  std::string open_sound;
};

/// The node metadata field that holds a door's state.
inline constexpr std::string_view door_state_key = "state";

/// The stored state of a door: bit 0 is set while it is open, bit 1 when it hangs on the right. 0 when missing.
int door_state(const NodeMetadata& meta);

/// Doors, trapdoors and fence gates, which open and close by hand and by circuit, and their content.
class Doors {
 public:
  explicit Doors(Game& game);
  /// Its nodes' handlers refer to it.
  Doors(const Doors&) = delete;
  Doors& operator=(const Doors&) = delete;

  /// Nothing where no door, trapdoor or gate stands.
  std::optional<DoorControl> get(NodePos pos) const;

  /// A node that is not given is read. A clicker, when given, must be allowed to use it.
  bool door_toggle(NodePos pos, std::optional<Node> node, PlayerHandle clicker) const;
  /// False when refused, nothing when turned.
  std::optional<bool> trapdoor_toggle(NodePos pos, std::optional<Node> node, PlayerHandle clicker) const;
  std::optional<bool> fencegate_toggle(NodePos pos, std::optional<Node> node, PlayerHandle clicker) const;

  /// The door item takes the name, with "doors:" before a bare one; its nodes add "_a" and "_b".
  void register_door(std::string_view name, DoorDef def);
  /// The closed node takes the name, and the open one adds "_open".
  void register_trapdoor(std::string_view name, TrapdoorDef def);
  void register_fencegate(std::string_view name, FenceGateDef def);

  NameSet registered_doors;
  NameSet registered_trapdoors;
  NameSet registered_fencegates;

 private:
  /// What placing a door item needs to know of it.
  struct DoorItem {
    std::string name;
    std::string title;
    bool is_protected = false;
    SharedValue<SoundSpec> placed_sound;
  };

  /// A trapdoor or gate: the closed node and the open one.
  struct HatchNames {
    std::string closed;
    std::string open;
  };

  HatchNames prepare_hatch(std::string_view given_name, NodeTypeDef& node) const;
  void define_hatch(const HatchNames& names, NodeTypeDef open, NodeTypeDef closed, const DoorSounds& sounds,
                    NameSet& registry);
  std::optional<bool> swap_open_and_closed(NodePos pos, std::optional<Node> node, PlayerHandle clicker) const;
  PileResult place_door(const DoorItem& door, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) const;
  void give_circuit_role(NodeTypeDef& node) const;
  void play_toggle_sound(NodePos pos, const std::string& sound) const;

  Game& game_;
  const Translator& translate_;
  NameMap<DoorSounds> sounds_;
};

}  // namespace terravox
