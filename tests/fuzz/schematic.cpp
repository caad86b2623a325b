// The reader of schematics, and the stamping of what it reads into the map.

#include "platform/mapgen/features/schematic.hpp"

#include "platform/items/item_table.hpp"
#include "support/errors.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

/// Larger ones take long to stamp, and stamp no other way.
constexpr int max_stamped_cells = 4096;
constexpr SchematicRotation rotations[] = {SchematicRotation::none, SchematicRotation::by_90, SchematicRotation::by_180,
                                           SchematicRotation::by_270, SchematicRotation::random};

/// Content ids last as long as the game, so names that no mod registers would pile up from input to input.
bool names_only_known_nodes(const Schematic& schematic, const ItemTable& items) {
  return std::ranges::all_of(schematic.palette, [&](const SchematicNode& node) {
    const ItemType* type = items.find(node.name);
    return node.name.empty() || (type && type->item);
  });
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzChoice input = fuzz_choice(data, size);
  Schematic schematic;
  try {
    schematic = parse_schematic(input.rest, "fuzz.tvs");
  } catch (const ModError&) {
    return 0;
  }

  Platform& platform = fuzz_game().platform;
  if (schematic.cells.size() > max_stamped_cells) return 0;
  if (!names_only_known_nodes(schematic, platform.item_table)) return 0;

  const StampOptions options{
      .rotation = rotations[input.of(std::size(rotations))],
      .replacements = {{"default:stone", "default:dirt"}},
      .force = (input.pick & 0x80) != 0,
  };
  stamp_schematic(platform, {-8, 2, -8}, schematic, options);
  return 0;
}
