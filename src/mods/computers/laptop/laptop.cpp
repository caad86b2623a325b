/*
 * Sets the computers up in the game and finds the system that runs on a node. The constructor
 * registers themes, apps, chess pieces and hardware, then ties the cache to the game's events.
 * Registering hardware makes one node type and one configuration per variant, and os_get later
 * uses that configuration to tell a computer from another node.
 */
#include "mods/computers/laptop/laptop.hpp"

#include <stdexcept>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/computers/laptop/apps/chess_pieces.hpp"
#include "mods/computers/laptop/hardware/computer_node.hpp"
#include "mods/computers/laptop/hardware/hardware_nodes.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "mods/computers/laptop/os/os_versions.hpp"
#include "mods/computers/laptop/system_apps/system_apps.hpp"
#include "mods/computers/laptop/theme/theme_table.hpp"
#include "platform/map/map.hpp"
#include "platform/server/clock.hpp"
#include "support/text/local_time.hpp"

namespace terravox {

Laptop::Laptop(Game& game)
    : game(game),
      cloud(game.mod_stores.open_mod_store()),
      wall_seconds([&game] { return game.clock.wall_seconds(); }),
      world_seconds([&game] { return game.clock.world_seconds(); }),
      local_time([&game](std::string_view format) { return local_time_text(game.clock.wall_seconds(), format); }) {
  register_system_themes(themes);
  register_system_apps(apps);
  define_chess_pieces(game.items);
  define_computers(*this);

  // These handlers capture this, so the object must stay at its address while they can run. The
  // first writes back and drops one computer, so that the next os_get there reads the node again;
  // a checkpoint writes all and keeps them.
  game.handlers.add_metadata_wanted_handler([this](NodePos pos) { kernova_cache.sync_and_free_at(pos); });
  game.handlers.add_checkpoint_handler([this] { kernova_cache.sync_all(); });
  game.handlers.add_shutdown_handler([this] { kernova_cache.sync_and_free_all(); });
}

std::shared_ptr<Kernova> Laptop::os_get(NodePos pos) {
  if (std::shared_ptr<Kernova> cached = kernova_cache.get(pos)) return cached;
  const NodeConfig* config = node_config(game.map.read_node(pos).name());
  if (!config) return nullptr;
  // The new object is not cached here; that happens when it is first saved.
  return std::make_shared<Kernova>(*this, pos, *config);
}

void Laptop::register_hardware(std::string_view name, HardwareDef hardware) {
  if (hardware.sequence.empty()) throw std::invalid_argument("Hardware without variants: " + std::string(name));
  // Refused at registration, because Kernova would otherwise run an unknown version as the default
  // one without a word.
  if (hardware.os_version && !os_version_attr().contains(*hardware.os_version)) {
    throw std::invalid_argument("Unknown system version " + *hardware.os_version);
  }
  const auto shared = std::make_shared<const HardwareDef>(std::move(hardware));
  const auto node_name = [&](const std::string& variant) { return std::string(name) + "_" + variant; };
  // The first variant is the item form: with the name "pc" and the sequence "off", "on" it is
  // "pc_off", and "pc_on" is given that name for its handlers.
  const std::string item_variant = node_name(shared->sequence.front());

  for (std::size_t index = 0; index < shared->sequence.size(); ++index) {
    const std::string& variant = shared->sequence[index];
    const HardwareVariant* definition = find_entry(shared->node_defs, variant);
    if (!definition) throw std::invalid_argument("No node for the variant " + node_name(variant));

    NodeConfig config{
        .name = std::string(name),
        .nodename = node_name(variant),
        .hardware = shared,
        .hw_state = definition->hw_state,
        .param2_mode = definition->node.param2_mode,
    };
    // The variants form a ring: of three, index 2 leads to (2 + 1) % 3 = 0. A single variant has
    // no next node.
    if (shared->sequence.size() > 1)
      config.next_node = node_name(shared->sequence[(index + 1) % shared->sequence.size()]);

    NodeTypeDef node = definition->node;
    node.item.item_title = shared->description;
    const bool is_item_variant = config.nodename == item_variant;
    give_computer_handlers(*this, node, is_item_variant ? std::nullopt : std::optional<std::string>(item_variant));
    game.items.define_node(config.nodename, std::move(node));
    node_config_.insert_or_assign(config.nodename, std::move(config));
  }
}

// Kernova keeps the returned pointer, so an entry must stay in place while a computer uses it.
const NodeConfig* Laptop::node_config(std::string_view node_name) const {
  return find_entry(node_config_, node_name);
}

}  // namespace terravox
