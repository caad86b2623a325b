/*
 * Loads the mods in one fixed sequence and hands many of them the earlier mods they work with. A
 * result kept in a reference is an argument for a later load, so the declarations force much of
 * the order: a line moved above one it takes from does not compile. Where a mod takes nothing from
 * another, only its place in the list sets when it loads. Mods come as types, built with the
 * arguments after their name, or as functions, wrapped in a lambda when they need more than the
 * game.
 */
#include "mods/load_order.hpp"

#include "mods/building/basic_materials/basic_materials.hpp"
#include "mods/building/beds/beds.hpp"
#include "mods/building/casaline_common/casaline_common.hpp"
#include "mods/building/casaline_kitchen/casaline_kitchen.hpp"
#include "mods/building/colored/colored.hpp"
#include "mods/building/doors/doors.hpp"
#include "mods/building/furniture/plankwork.hpp"
#include "mods/building/furniture/upholstered.hpp"
#include "mods/building/itemframes/itemframes.hpp"
#include "mods/building/painting/painting.hpp"
#include "mods/building/screwdriver/screwdriver.hpp"
#include "mods/building/signs/signs.hpp"
#include "mods/building/trash_can/trash_can.hpp"
#include "mods/building/vessels/vessels.hpp"
#include "mods/building/walls/walls.hpp"
#include "mods/building/xpanes/xpanes.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/creatures/mobs_animal/mobs_animal.hpp"
#include "mods/creatures/mobs_animals/mobs_animals.hpp"
#include "mods/creatures/mobs_horse/mobs_horse.hpp"
#include "mods/creatures/mobs_monster/mobs_monster.hpp"
#include "mods/creatures/mobs_npc/mobs_npc.hpp"
#include "mods/creatures/mobs_water/mobs_water.hpp"
#include "mods/creatures/villages/villages.hpp"
#include "mods/mechanisms/boats/boats.hpp"
#include "mods/mechanisms/carts/carts.hpp"
#include "mods/mechanisms/circuit_devices/circuit_devices.hpp"
#include "mods/mechanisms/deprecated/deprecated.hpp"
#include "mods/mechanisms/throwing/throwing.hpp"
#include "mods/mechanisms/tnt/tnt.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/mechanisms/voltics_alias/voltics_alias.hpp"
#include "mods/mechanisms/voltics_mvps/movable_stacks.hpp"
#include "mods/mechanisms/voltics_pistons/voltics_pistons.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/nature/bonemeal/bonemeal.hpp"
#include "mods/nature/bucket/bucket.hpp"
#include "mods/nature/butterflies/butterflies.hpp"
#include "mods/nature/dungeon_loot/dungeon_loot.hpp"
#include "mods/nature/farming/farming.hpp"
#include "mods/nature/farming_addons/farming_addons.hpp"
#include "mods/nature/farming_plants/farming_plants.hpp"
#include "mods/nature/fire/fire.hpp"
#include "mods/nature/fireflies/fireflies.hpp"
#include "mods/nature/flowers/flowers.hpp"
#include "mods/nature/ocean/ocean.hpp"
#include "mods/nature/pie/pie.hpp"
#include "mods/nature/sponge/sponge.hpp"
#include "mods/nature/weather/weather.hpp"
#include "mods/player/cliqua/cliqua.hpp"
#include "mods/player/craftguide/craftguide.hpp"
#include "mods/player/creative/creative.hpp"
#include "mods/player/gearward/gearward.hpp"
#include "mods/player/gearward_stand/gearward_stand.hpp"
#include "mods/player/inventory/inventory_mod.hpp"
#include "mods/player/pagedeck/pagedeck.hpp"
#include "mods/player/pep/pep.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/player/player_cape/player_cape.hpp"
#include "mods/player/player_nametag/player_nametag.hpp"
#include "mods/player/player_skin/player_skin.hpp"
#include "mods/player/playereffects/playereffects.hpp"
#include "mods/player/sethome/sethome.hpp"
#include "mods/player/toolranks/toolranks.hpp"
#include "mods/player/watch/watch.hpp"
#include "mods/player/workbench/workbench.hpp"
#include "mods/protocols/move_stoppers.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/dye/dye.hpp"

namespace terravox {

void load_all_mods(ModLoader& mods) {
  // Comes before every mod because three share it: the armor stands and item frames, and much
  // later the movable stacks. Through it the first two need no reference to the stacks, which do
  // not exist yet when they load.
  auto& stoppers = mods.provide<MoveStoppers>();

  auto& base = mods.load<DefaultMod>("default");
  auto& dye = mods.load<Dye>("dye");

  // A pointer rather than a reference, since the load is conditional. It is passed on untested, so
  // whatever takes it must accept null.
  Cliqua* const cliqua = load_cliqua_if_enabled(mods);
  auto& bodies = mods.load<PlayerApi>("player_api", cliqua);
  auto& pages = mods.load<PageDeck>("pagedeck", base, cliqua);
  auto& skins = mods.load<PlayerSkin>("player_skin", base, bodies, pages, cliqua);
  mods.load<PlayerCape>("player_cape", bodies, skins);
  mods.load<PlayerNametag>("player_nametag", dye, skins);
  mods.load<Creative>("creative");
  auto& ranks = mods.load<ToolRanks>("toolranks", base);
  mods.load<Watch>("watch");
  auto& effects = mods.load<PlayerEffects>("playereffects");
  // Sits between the effects it takes and the mobs, which take it in turn.
  auto& potions = mods.load<Pep>("pep", effects);
  auto& armor = mods.load<Armor>("gearward", base, bodies, pages);
  mods.load<ArmorStands>("gearward_stand", base, &stoppers);
  auto& homes = mods.load<SetHome>("sethome", base, bodies);
  mods.load<CraftGuide>("craftguide", pages, cliqua);
  auto& workbench = mods.load<Workbench>("workbench", base, pages);
  // Has to follow skins, armor and homes, whose addresses it receives. Those three are never null
  // here, while the first add-on can be.
  mods.load<InventoryMod>("inventory", base, pages, bodies, InventoryAddOns{cliqua, &skins, &armor, &homes});

  // Waits for the player bodies, potions and tool ranks; the creature mods further down all take
  // the result.
  auto& mobs = mods.load<Mobs>("mobs", bodies, &potions, &ranks);

  auto& farming = mods.load<Farming>("farming", base);
  mods.load<FarmingAddons>("farming_addons", farming);
  mods.load<Fire>("fire", &ranks);
  auto& flowers = mods.load<Flowers>("flowers");
  auto& bonemeal = mods.load<Bonemeal>("bonemeal", base, flowers);
  // Kept apart from the other farming mods because it also needs bonemeal, which in turn needs
  // flowers.
  mods.load<FarmingPlants>("farming_plants", farming, &bonemeal);
  mods.load("ocean", define_ocean);
  auto& bucket = mods.load<Bucket>("bucket");
  mods.load<Pie>("pie", bucket);
  mods.load("sponge", define_sponge);
  mods.load("butterflies", define_butterflies);
  mods.load("fireflies", define_fireflies);
  load_weather_if_enabled(mods, cliqua);
  mods.load<DungeonLoot>("dungeon_loot");

  // One letter separates this mod from the next, which takes it as an argument, so the two cannot
  // trade places.
  auto& animals = mods.load<MobsAnimal>("mobs_animal", mobs, dye);
  mods.load<MobsAnimals>("mobs_animals", mobs, animals, &armor);
  mods.load<MobsHorse>("mobs_horse", mobs, base);
  mods.load<MobsMonster>("mobs_monster", mobs);
  mods.load<MobsWater>("mobs_water", mobs);
  mods.load<MobsNpc>("mobs_npc", mobs, base);
  // Takes nothing but the game, so the compiler would accept it anywhere; its position alone puts
  // it after the creature mods.
  mods.load<Villages>("villages");

  mods.load<Walls>("walls");
  auto& panes = mods.load<Xpanes>("xpanes");
  mods.load("trash_can", define_trash_can);
  // The lambda fits a function with two parameters to a loader that passes only the game. Its
  // capture refers to the mod itself, not to a copy.
  mods.load("painting", [&dye](Game& game) { define_paintings(game, dye); });
  mods.load("basic_materials", define_basic_materials);
  mods.load("screwdriver", define_screwdriver);
  auto& casaline = mods.load<CasalineCommon>("casaline_common", base);
  mods.load("casaline_kitchen", [&casaline](Game& game) { define_casaline_kitchen(game, casaline); });
  mods.load<Doors>("doors");
  mods.load<Signs>("signs");
  mods.load("itemframes", [&stoppers](Game& game) { define_itemframes(game, &stoppers); });
  auto& beds = mods.load<Beds>("beds", base, bodies);
  mods.load<Plankwork>("plankwork", bodies);
  // The load name differs from the type's name, so a search for one does not find the other.
  mods.load<UpholsteredFurniture>("3d_furniture", dye, bodies);
  // Follows both the beds and the panes, as it takes the two along with the dyes.
  mods.load("colored", [&dye, &beds, &panes](Game& game) { define_colored_blocks(game, dye, beds, panes); });

  // The device mods, movable stacks, pistons and carts all take this one, so it leads the group.
  auto& circuit = mods.load<Voltic>("voltics");
  load_circuit_device_mods(mods, circuit);
  auto& stacks = mods.load<MovableStacks>("voltics_mvps", circuit, stoppers);
  // Needs the stacks as well as the circuit, and therefore loads after both.
  mods.load<Pistons>("voltics_pistons", circuit, stacks);
  mods.load("tnt", define_tnt);
  mods.load("voltics_alias", define_circuit_aliases);
  mods.load("vessels", [&base](Game& game) { define_vessels(game, base); });

  mods.load<Carts>("carts", circuit, bodies);
  mods.load<Boats>("boats", bodies);
  mods.load<Throwing>("throwing");
  // Uses the workbench loaded far above, the only later use of that reference.
  mods.load("deprecated", [&workbench](Game& game) { define_deprecated(game, workbench); });

  mods.load<Laptop>("laptop");
}

}  // namespace terravox
