/*
 * Loads the whole game plus a creatures mod for tests, and spawns mobs of its types with their
 * feet on the floor of a cell.
 */
#include "tests/mods/mobs/fixture_creatures.hpp"

#include <stdexcept>

#include "builtin/game/items/item_registry.hpp"
#include "mods/load_order.hpp"

namespace terravox {

ModList with_creatures(std::function<void(Mobs&)> define_more) {
  return [define_more = std::move(define_more)](ModLoader& mods) {
    // Has to come first, since the next line dereferences the Mobs that it loads.
    load_all_mods(mods);
    Mobs& mobs = *mods.find<Mobs>();
    mods.load("creatures", [&](Game& game) {
      game.items.define_craft_item(":farming:string", {.item_title = "String"});
      mobs.register_mob("creatures:pig", pig_definition());
      mobs.register_mob("creatures:wolf", wolf_definition());
      mobs.register_mob("creatures:zombie", zombie_definition());
      mobs.register_egg("creatures:pig", {"Pig Egg", "mobs_pig_egg.png"});
      mobs.register_egg("creatures:wolf", {"Wolf Egg", "mobs_wolf_egg.png"});
      mobs.register_egg("creatures:zombie", {"Zombie Egg", "mobs_zombie_egg.png"});
      // Calling an empty std::function would throw, and the default argument is empty.
      if (define_more) define_more(mobs);
    });
  };
}

Mob& add_mob(TestWorld& world, std::string_view name, NodePos cell, std::string_view static_data) {
  const MobType* type = world.mod<Mobs>().find_type(name);
  if (!type) throw std::invalid_argument("No such mob type");

  // The floor lies 0.5 below the centre. The zombie's box starts at -1, so its origin goes up by
  // -0.5 + 1 = 0.5, while the pig's, at -0.01, goes down by 0.49.
  const Vec3 position = cell.center().raised(-0.5 - type->collisionbox.min.y);
  Mob* mob = as_mob(world.game().objects.spawn_entity(position, name, static_data));
  if (!mob) throw std::runtime_error("The mob did not stay");
  return *mob;
}

}  // namespace terravox
