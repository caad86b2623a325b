/*
 * Builds aliases from the many names that cut shapes once had to the names that shape_node_name
 * gives them now. The blocks the workbench cuts drive the first two passes, current shape names
 * and then outdated ones, limited to the mods in short_form_mods. Three further passes work from
 * fixed tables: renamed blocks, metals and blocks that are no longer cut. The order matters where
 * two passes spell an alias alike, because the first definition keeps it.
 */
#include "mods/mechanisms/deprecated/shape_aliases.hpp"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "mods/player/workbench/carved_shapes.hpp"

namespace terravox {
namespace {

/// The mods whose blocks' shapes were once named by the block's own name alone.
constexpr std::string_view short_form_mods[] = {"default", "farming", "mobs", "wool"};

// A shape name that is no longer used, and the current shape that takes its place.
struct OldShape {
  std::string_view old_name;
  std::string_view shape;
};

constexpr OldShape old_shapes[] = {
    {"corner", "outerstair"},      {"invcorner", "outerstair"}, {"stair_outer", "innerstair"},
    {"stair_inner", "innerstair"}, {"nanoslab", "microslab"},
};

/// Blocks whose shapes were stored under a name other than the block's.
struct RenamedBlock {
  std::string_view stored_name;
  std::string_view block;
  // Whether the names in old_shapes were also stored for this block; if not, only the current
  // shape names get aliases.
  bool has_old_shapes;
};

constexpr RenamedBlock renamed_blocks[] = {
    {"coal", "default:coalblock", true},
    {"lapis_block", "default:lapisblock", true},
    {"mobs_cheeseblock", "mobs_animals:cheeseblock", false},
};

// The metals were stored under the bare metal name, so they need a table apart from the one for
// ordinary blocks.
struct MetalShape {
  std::string_view old_name;
  std::string_view shape;
};

constexpr std::string_view metals[] = {"steel", "gold", "diamond"};
constexpr MetalShape metal_shapes[] = {{"stair", "stair"}, {"slab", "slab"}, {"corner", "outerstair"}};

constexpr std::string_view uncut_blocks[] = {
    "default:stone_with_bluestone", "default:stone_with_coal",      "default:stone_with_diamond",
    "default:stone_with_emerald",   "default:stone_with_iron",      "default:stone_with_gold",
    "default:stone_with_lapis",     "farming_addons:pumpkin_fruit", "sponge:sponge",
};

/// The text before the last colon.
std::string_view mod_part(std::string_view name) {
  const auto colon = name.rfind(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

/// The text after the first colon.
std::string_view own_part(std::string_view name) {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// A name without a colon has an empty mod part, which matches no entry, so it has no short forms.
bool has_short_forms(std::string_view block) {
  return std::ranges::count(short_form_mods, mod_part(block)) != 0;
}

// Each shape gets two short forms. For default:stone and the shape slab they are stairs:slab_stone
// and default:stone_slab.
void alias_current_shapes(ItemRegistry& items, std::string_view block) {
  for (const CarvedShape& shape : carved_shapes()) {
    const std::string target = shape_node_name(shape, block);
    items.define_alias(fmt::format("stairs:{}_{}", shape.name, own_part(block)), target);
    items.define_alias(fmt::format("{}_{}", block, shape.name), target);
  }
}

// An outdated shape name was used in three spellings: the two short forms and the full form that
// shape_node_name builds. For default:stone, stairs:nanoslab_stone and default:stone_nanoslab are
// two of them, and all three lead to the microslab.
void alias_old_shapes(ItemRegistry& items, std::string_view block) {
  for (const auto& [old_name, shape] : old_shapes) {
    const std::string target = shape_node_name(shape, block);
    items.define_alias(fmt::format("stairs:{}_{}", old_name, own_part(block)), target);
    items.define_alias(shape_node_name(old_name, block), target);
    items.define_alias(fmt::format("{}_{}", block, old_name), target);
  }
}

void alias_renamed_blocks(ItemRegistry& items) {
  for (const auto& [stored_name, block, has_old_shapes] : renamed_blocks) {
    for (const CarvedShape& shape : carved_shapes()) {
      items.define_alias(fmt::format("stairs:{}_{}", shape.name, stored_name), shape_node_name(shape, block));
    }
  }
  // A second loop, so that the current shape names of every renamed block are in place before any
  // outdated one.
  for (const auto& [stored_name, block, has_old_shapes] : renamed_blocks) {
    if (!has_old_shapes) continue;
    for (const auto& [old_name, shape] : old_shapes) {
      items.define_alias(fmt::format("stairs:{}_{}", old_name, stored_name), shape_node_name(shape, block));
    }
  }
}

void alias_metal_shapes(ItemRegistry& items) {
  for (const std::string_view metal : metals) {
    // The stored name has the bare metal and the current block adds a suffix: stairs:corner_gold
    // leads to the outerstair of default:goldblock.
    const std::string block = fmt::format("default:{}block", metal);
    for (const auto& [old_name, shape] : metal_shapes) {
      items.define_alias(fmt::format("stairs:{}_{}", old_name, metal), shape_node_name(shape, block));
    }
  }
}

// Here the alias is the full shape name and its target the whole block, so a stored slab of
// sponge:sponge comes back as a full sponge.
void alias_uncut_shapes(ItemRegistry& items) {
  for (const std::string_view block : uncut_blocks) {
    for (const CarvedShape& shape : carved_shapes()) items.define_alias(shape_node_name(shape, block), block);
  }
}

}  // namespace

void define_shape_aliases(ItemRegistry& items, const NameSet& cut_blocks) {
  for (const std::string& block : cut_blocks) {
    if (has_short_forms(block)) alias_current_shapes(items, block);
  }
  // This stays a loop of its own: merged with the one above, an outdated name of an early block
  // could claim an alias before the current name of a later block.
  for (const std::string& block : cut_blocks) {
    if (has_short_forms(block)) alias_old_shapes(items, block);
  }
  alias_renamed_blocks(items);
  alias_metal_shapes(items);
  alias_uncut_shapes(items);
}

}  // namespace terravox
