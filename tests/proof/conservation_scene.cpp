#include "tests/proof/conservation_scene.hpp"

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/node_drops.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/computers/laptop/kernova.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/printing/print_dialog.hpp"
#include "mods/computers/laptop/printing/printer_queue.hpp"
#include "mods/creatures/mobs_npc/trade_form.hpp"
#include "mods/creatures/mobs_npc/trader.hpp"
#include "mods/load_order.hpp"
#include "mods/mechanisms/tnt/blast.hpp"
#include "mods/mechanisms/voltics_pistons/voltics_pistons.hpp"
#include "platform/items/inventories/inventory_handle.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/server.hpp"

namespace terravox {
namespace {

/// A node that keeps items, where the scene puts it.
struct Holder {
  NodePos pos;
  std::string_view name;
};

constexpr Holder holders[] = {
    {{-2, 0, 2}, "default:chest"},       {{-1, 0, 2}, "default:chest"},
    {{2, 0, -2}, "default:chest"},       {{1, 0, 2}, "default:furnace"},
    {{2, 0, 2}, "default:bookshelf"},    {{-3, 0, -2}, "casaline:oven"},
    {{-2, 0, -2}, "vessels:shelf"},      {{1, 0, -2}, "gearward_stand:armor_stand"},
    {{-2, 0, 0}, "workbench:workbench"}, {{-1, 0, -2}, "mobs_water:aquarium_empty"},
};

constexpr NodePos wall{2, 0, 0};
constexpr NodePos frame = wall + NodePos{0, 0, 1};
/// It pushes the oven, the shelf and the aquarium along their row towards the armor stand, which stops them.
constexpr NodePos piston{-4, 0, -2};
constexpr int facing_east = 3;
constexpr char piston_off[] = "voltics_pistons:piston_sticky_off";
constexpr NodePos horse_stall{3, 0, -1};
constexpr NodePos trader_stall{-3, 0, 1};
constexpr NodePos rails_start{-3, 0, 3};
constexpr NodePos rails_end{3, 0, 3};
constexpr NodePos cart_stop{0, 0, 3};
constexpr NodePos computer{-1, 0, -3};
constexpr NodePos printer{1, 0, -3};
constexpr char computer_off[] = "laptop:core_closed";
constexpr char computer_on[] = "laptop:core_open_on";
constexpr char printer_off[] = "proof_fixture:printer_off";
constexpr char printer_on[] = "proof_fixture:printer_on";
/// The laptop takes it as a medium.
constexpr char disk[] = "proof_fixture:disk";
/// What the totals count dye in, since printing uses a tenth of one for each page.
constexpr char dye_tenths[] = "tenths of dye:black";
constexpr int hotbar_slots = 8;
constexpr NodeArea scene = NodeArea::between({-5, -1, -5}, {5, 2, 5});
/// Blasts leave it, so that they yield nothing that a furnace could cook with fuel that the players have.
constexpr NodeArea blast_proof_floor = NodeArea::between({-6, -5, -6}, {6, -1, 6});

constexpr char brown_horse[] = "mobs_horse:horse_brown";
constexpr char fish[] = "mobs_water:fish_small";
constexpr char cart[] = "carts:cart";
constexpr char empty_bucket[] = "bucket:bucket_empty";
constexpr int apples_to_tame = 10;
/// A blast tears the scene open, so it comes once, at a time of chance.
constexpr int blasts_among_pistons = 5;
/// The walk keeps to the first slots of each list, so that piles meet often; the stock fills about as many.
constexpr int slots_in_reach = 16;

/// Nothing here is both fuel and something to cook, so neither the furnace nor the oven changes anything.
constexpr std::string_view stock[] = {
    "default:dirt 64",           "default:dirt 33",         "default:diamond 50",    "default:book 9",
    "default:pick_steel 1 9",    "gearward:helmet_steel",   "gearward:helmet_gold",  "gearward:boots_steel",
    "default:emerald 20",        "vessels:glass_bottle 5",  "mobs:saddle 2",         "mobs_horse:armor_steel",
    "mobs_horse:horseshoe_gold", "mobs_water:fish_small 2", "bucket:bucket_empty 2",
};
/// What the laptop and the printer take.
constexpr std::string_view computer_stock[] = {"default:paper 30", "dye:black 3", disk};

/// Goods that the trader's own list offers, for prices that the players have.
const std::vector<std::vector<std::string>> trader_offers = {
    {"default:diamond 1", "default:emerald 2"},
    {"default:ruby 1", "default:diamond 5"},
    {"mobs_water:fish_small 1", "default:emerald 2"},
};

/// What each slot of the horse's tack list takes.
constexpr std::string_view tack_items[] = {"mobs:saddle", "mobs_horse:armor_steel", "mobs_horse:horseshoe_gold"};

std::string horse_menu_of(TestPlayer& player) {
  return "mobs_horse:" + player.name();
}

/// A printer and a disk: the game's computers serve both, though no mod of the game defines them.
void define_printing(Laptop& laptop) {
  HardwareVariant off{.node = {.render_style = RenderStyle::box_shape, .param2_mode = Param2Mode::turn_facing},
                      .hw_state = HardwareState::power_off};
  off.node.item.group_ratings = {{std::string(printer_group), 1}, {"oddly_breakable_by_hand", 1}};
  HardwareVariant on = off;
  on.hw_state = HardwareState::power_on;
  laptop.register_hardware("proof_fixture:printer", {.description = "Printer",
                                                     .infotext = "Printer",
                                                     .sequence = {"off", "on"},
                                                     .node_defs = {{"off", off}, {"on", on}},
                                                     .custom_launcher = "printer_launcher",
                                                     .hw_capabilities = {"hdd"}});
  ItemRegistry& items = laptop.game.items;
  items.define_craft_item(disk,
                          {.item_title = "Disk", .max_pile_size = 1, .group_ratings = {{"laptop_removable_usb", 1}}});
  items.define_craft_item(":" + std::string(printed_page_item), {.item_title = "Printed page", .max_pile_size = 1});
}

/// Printing turns a sheet of paper and a tenth of a dye into a page, so the totals count each page as what it was made
/// of, and dye in tenths.
ItemCounts in_ledger_units(ItemCounts counts) {
  const int pages = std::exchange(counts[std::string(printed_page_item)], 0);
  const int dye_items = std::exchange(counts[std::string(dye_item)], 0);
  const int ink = std::exchange(counts[std::string(printer_ink)], 0);
  counts[std::string(paper_item)] += pages;
  counts[dye_tenths] += dye_items * dye_tenths_per_item + ink + pages;
  return without_zeros(counts);
}

/// Neither a disk, which a punch would put into a computer, nor anything that a click on a computer without a form
/// would place beside it. False when the hotbar holds nothing else.
bool wield_plain_item(TestPlayer& player) {
  const std::vector<ItemPile> main = player.inventory().inv_list("main");
  for (int index = 0; index < std::min<int>(main.size(), hotbar_slots); ++index) {
    const ItemTypeDef* definition = main[index].pile_definition();
    const bool places = definition && (definition->item_kind == ItemKind::node || definition->handle_place);
    if (!places && !main[index].is(disk)) return static_cast<bool>(player.client().select_slot(index));
  }
  return false;
}

/// True when the computer is on and the player wields a plain item.
bool switch_on(TestWorld& world, TestPlayer& player, NodePos pos, std::string_view on) {
  if (!wield_plain_item(player)) return false;
  for (int punches = 0; punches < 3 && world.name_at(pos) != on; ++punches) player.punch(pos);
  return world.name_at(pos) == on;
}

}  // namespace

ConservationScene::ConservationScene(std::uint64_t seed)
    : world_({.mods = [this](ModLoader& mods) { load_mods(mods); },
              .settings = {{"item_entity_ttl", "0"}},
              .multiplayer = true,
              .on_disk = true}),
      random_(seed),
      players_{&world_.player("ann"), &world_.player("bob")} {
  for (TestPlayer* player : players_) {
    player->join();
    player->inventory().inv_replace_list("main");
  }
  world_.fill(blast_proof_floor, "default:obsidian");
  TestPlayer& ann = *players_[0];
  for (const Holder& holder : holders) ann.place(holder.name, holder.pos);
  ann.place(computer_off, computer);
  ann.place(printer_off, printer);
  switch_on(world_, ann, computer, computer_on);
  switch_on(world_, ann, printer, printer_on);
  world_.put(wall, "default:obsidian");
  ann.hold("itemframes:frame");
  ann.client().right_click(AimTarget::at_node(wall, frame));
  world_.put(piston, piston_off, facing_east);
  world_.map().node_metadata_at(piston).meta_put_text("owner", ann.name());
  world_.fill(NodeArea::between(rails_start, rails_end), "carts:rail");
  ann.hold(cart);
  ann.client().right_click(AimTarget::at_node(cart_stop, cart_stop.above()));

  Game& game = world_.game();
  Mob* horse = as_mob(game.objects.spawn_entity(horse_stall.center(), brown_horse));
  ann.hold(fmt::format("default:apple {}", apples_to_tame));
  for (int click = 0; click < apples_to_tame; ++click) ann.right_click(horse->object());
  Mob* trader = as_mob(game.objects.spawn_entity(trader_stall.center(), trader_name));
  trader->object().obj_strike({.puncher = trader->object()});
  trader->extension<TraderState>().trades = trader_offers;

  ann.hold("");
  for (TestPlayer* player : players_) {
    for (const std::string_view item : stock) player->give(item);
    for (const std::string_view item : computer_stock) player->give(item);
  }
  world_.run_for(2s);
  // A crash goes back no further than to the scene as set.
  is_set_ = true;
  game.server.checkpoint();
}

void ConservationScene::load_mods(ModLoader& mods) {
  load_all_mods(mods);
  Laptop& laptop = *mods.find<Laptop>();
  mods.load("proof_fixture", [this, &laptop](Game& game) {
    define_printing(laptop);
    game.handlers.add_checkpoint_handler([this] { keep_ledgers(); });
  });
}

ItemCounts ConservationScene::totals() {
  ItemCounts counted = in_ledger_units(count_items(world_, scene, players_));
  add_counts(counted, traded_);
  add_counts(counted, destroyed_);
  return without_zeros(counted);
}

void ConservationScene::act(int action) {
  TestPlayer& player = *random_.pick(players_);
  player.go({0, 0, action / 100 % 2});
  act(player);
}

void ConservationScene::act(TestPlayer& player) {
  const int roll = random_.random_int_between(1, 200);
  if (roll == 1) return restart();
  if (roll == 2) return crash();
  if (roll <= 5) {
    player.leave();
    player.join();
  } else if (roll <= 10) {
    player.client().drop_wielded();
  } else if (roll <= 15) {
    player.client().open_inventory();
    player.client().close_form();
  } else if (roll <= 17) {
    gather(player);
  } else if (roll <= 35) {
    world_.step(random_.random_int_between(1, 12));
  } else if (roll <= 45) {
    use_frame(player);
  } else if (roll <= 52) {
    use_aquarium(player);
  } else if (roll <= 60) {
    use_horse_menu(player);
  } else if (roll <= 66) {
    trade(player);
  } else if (roll <= 72) {
    use_cart(player);
  } else if (roll <= 74) {
    switch_piston();
  } else if (roll == 75 && !has_blasted_ && random_.one_in(blasts_among_pistons)) {
    blast(player);
  } else if (roll <= 85) {
    use_holder_form(player);
  } else if (roll <= 95) {
    use_computers(player);
  } else {
    move_items(player, roll);
  }
}

std::vector<InventoryLocation> ConservationScene::own_places(TestPlayer& player) {
  return {player.handle().id(), player.name() + "_armor", player.name() + "_split"};
}

/// Wherever the piston has moved them.
std::vector<InventoryLocation> ConservationScene::holder_places(TestPlayer& player) {
  std::vector<InventoryLocation> places{horse_menu_of(player)};
  scene.for_each([&](NodePos pos) {
    const Inventory* held = world_.map().find_inventory(pos);
    if (held && !held->lists().empty()) places.emplace_back(pos);
  });
  return places;
}

/// A workbench's offered shapes are made from the blocks under them, which is no move of the same items.
std::optional<SlotAddress> ConservationScene::any_slot(const std::vector<InventoryLocation>& places,
                                                       bool wants_filled) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const InventoryLocation& place = random_.pick(places);
    const Inventory contents = InventoryHandle(world_.game().platform, place).inv_export();
    if (contents.lists().empty()) continue;
    const InventoryList& list = random_.pick(contents.lists());
    if (list.slots.empty() || list.name == "forms") continue;
    const int index = random_.random_int_between(0, std::min<int>(list.slots.size(), slots_in_reach) - 1);
    if (!wants_filled || !list.slots[index].pile_is_empty() || random_.one_in(50)) {
      return SlotAddress{place, list.name, index};
    }
  }
  return std::nullopt;
}

/// Mostly between the player and the things around, in either direction, and now and then between any two slots,
/// those of the other player too.
void ConservationScene::move_items(TestPlayer& player, int roll) {
  const std::vector<InventoryLocation> own = own_places(player);
  std::vector<InventoryLocation> around = holder_places(player);
  std::vector<InventoryLocation> anywhere = own;
  anywhere.insert(anywhere.end(), around.begin(), around.end());
  for (TestPlayer* other : players_) {
    if (other == &player) continue;
    for (const InventoryLocation& place : own_places(*other)) anywhere.push_back(place);
    anywhere.emplace_back(horse_menu_of(*other));
  }
  const int way = random_.random_int_between(1, 5);
  const std::vector<InventoryLocation>& sources = way <= 2 ? own : way <= 4 ? around : anywhere;
  const std::vector<InventoryLocation>& targets = way <= 2 ? around : way <= 4 ? own : anywhere;

  const std::optional<SlotAddress> from = any_slot(sources, true);
  const std::optional<SlotAddress> to = any_slot(targets, false);
  if (!from || !to) return;
  const std::optional<int> count = random_.one_in(2) ? std::nullopt : std::optional(roll % 40 + 1);
  moves_made_ += player.client().move_items(*from, *to, count) ? 1 : 0;
}

/// Whatever is wielded goes into the frame, and what it held falls out.
void ConservationScene::use_frame(TestPlayer& player) {
  player.client().select_slot(random_.random_int_between(0, 7));
  moves_made_ += player.right_click(frame) ? 1 : 0;
}

/// A fish goes in from its bucket, or comes out into an empty one.
void ConservationScene::use_aquarium(TestPlayer& player) {
  std::optional<NodePos> found;
  scene.for_each([&](NodePos pos) {
    if (world_.name_at(pos).starts_with("mobs_water:aquarium_")) found = pos;
  });
  if (!found) return;
  const NodePos aquarium = *found;
  if (world_.name_at(aquarium) == "mobs_water:aquarium_empty") {
    if (player.client().wield_item(fish))
      moves_made_ += player.use(AimTarget::at_node(aquarium, aquarium.above())) ? 1 : 0;
  } else if (player.client().wield_item(empty_bucket)) {
    moves_made_ += player.right_click(aquarium) ? 1 : 0;
  }
}

/// Only the owner's sneaking click opens it; later moves take from and put into its tack list.
void ConservationScene::use_horse_menu(TestPlayer& player) {
  Mob* horse = find_mob(brown_horse);
  if (!horse) return;
  player.client().hold_keys({.sneak = true});
  player.right_click(horse->object());
  player.client().hold_keys({});

  const SlotAddress tack{horse_menu_of(player), "tmp", random_.random_int_between(0, 2)};
  const std::vector<ItemPile> main = player.inventory().inv_list("main");
  const std::string_view wanted = tack_items[tack.index];
  const auto found = std::ranges::find_if(main, [&](const ItemPile& pile) { return pile.is(wanted); });
  const int index = found == main.end() ? random_.random_int_between(0, 7) : static_cast<int>(found - main.begin());
  const SlotAddress own{player.handle().id(), "main", index};
  const bool puts = random_.one_in(2);
  moves_made_ += player.client().move_items(puts ? own : tack, puts ? tack : own) ? 1 : 0;
}

void ConservationScene::trade(TestPlayer& player) {
  Mob* trader = find_mob(trader_name);
  if (!trader) return;
  player.right_click(trader->object());
  const std::optional<OpenForm>& form = player.client().open_form();
  if (!form || form->name != trade_form_name) return;

  const TraderState& state = trader->extension<TraderState>();
  const int index = random_.random_int_between(1, state.offer_count());
  const std::optional<TradeOffer> offer = state.offer(index);
  if (!offer) return;
  const ItemPile price = world_.pile(offer->price);
  const bool can_pay = player.inventory().inv_holds("main", price);
  player.press(fmt::format("{}#{}#{}", random_.one_in(2) ? "prices" : "goods", index, state.id));
  if (!can_pay) return;
  add_pile(traded_, price);
  add_pile(traded_, world_.pile(offer->goods), -1);
  ++moves_made_;
}

/// The punched cart takes along the items that lie beside it. Sneaking, its owner takes it, and puts it back later.
void ConservationScene::use_cart(TestPlayer& player) {
  const std::vector<ObjectHandle> carts = world_.entities(cart);
  if (carts.empty()) {
    if (player.client().wield_item(cart)) player.client().right_click(AimTarget::at_node(cart_stop, cart_stop.above()));
    return;
  }
  const bool sneaks = random_.one_in(4);
  player.client().hold_keys({.sneak = sneaks});
  player.punch(carts.front());
  player.client().hold_keys({});
}

/// Opens the form of a holder, then presses one of its buttons or closes it. Crafting everything at once makes new
/// items of old ones, which is no move.
void ConservationScene::use_holder_form(TestPlayer& player) {
  const std::vector<InventoryLocation> places = holder_places(player);
  const InventoryLocation& place = random_.pick(places);
  const NodePos* holder = std::get_if<NodePos>(&place);
  if (!holder) return;
  // A computer that is off shows no form, and the click would place what the player wields.
  const bool is_computer = world_.mod<Laptop>().node_config(world_.name_at(*holder)) != nullptr;
  if ((is_computer && !wield_plain_item(player)) || !player.right_click(*holder)) return;
  const std::optional<OpenForm>& form = player.client().open_form();
  if (!form || form->origin != FormOrigin::node || form->node != *holder) return;

  std::vector<ParsedForm::Button> buttons = player.form().buttons;
  std::erase_if(buttons, [](const ParsedForm::Button& button) { return button.name == "craft_all"; });
  if (buttons.empty() || random_.one_in(3)) {
    player.client().close_form();
  } else {
    player.press(random_.pick(buttons).name);
  }
}

/// A disk goes into the laptop, in place of the one there, or comes out of it; a page goes from the laptop to the
/// printer; paper or dye goes into the printer, or a page out of it; or either computer goes into a player's hands with
/// all that it holds, or back to its place.
void ConservationScene::use_computers(TestPlayer& player) {
  // What the blast leaves of them stays as it is.
  if (!has_blasted_ && world_.name_at(computer) == "air") return place_computer(player, computer, computer_off);
  if (!has_blasted_ && world_.name_at(printer) == "air") return place_computer(player, printer, printer_off);
  switch (random_.random_int_between(0, 5)) {
    case 0:
      if (player.client().wield_item(disk)) moves_made_ += player.punch(computer) ? 1 : 0;
      break;
    case 1:
      moves_made_ += player.take(computer, medium_list) ? 1 : 0;
      break;
    case 2:
      print(player);
      break;
    case 3:
      feed_printer(player);
      break;
    case 4:
      dig_computer(player);
      break;
    default:
      if (!switch_on(world_, player, printer, printer_on)) return;
      player.right_click(printer);
      player.press("view_out");
      moves_made_ += player.take(printer, medium_list) ? 1 : 0;
  }
}

/// As an app asks for it: the dialog opens on the laptop, and the player picks the printer and prints.
void ConservationScene::print(TestPlayer& player) {
  if (!switch_on(world_, player, computer, computer_on) || !switch_on(world_, player, printer, printer_on)) return;
  const std::shared_ptr<Kernova> laptop = world_.mod<Laptop>().os_get(computer);
  print_file_dialog(*laptop, {.text = "Notes"});
  player.right_click(computer);
  player.press("scan");
  player.submit({{"printers", "CHG:1:1"}});
  player.press("print");
}

/// The printer's slot takes paper while it shows the paper tray, and dye while it shows the dye tray; it prints only
/// while it shows the output tray.
void ConservationScene::feed_printer(TestPlayer& player) {
  const bool paper = random_.one_in(2);
  if (!switch_on(world_, player, printer, printer_on)) return;
  player.right_click(printer);
  player.press(paper ? "view_paper" : "view_dye");
  const std::vector<ItemPile> main = player.inventory().inv_list("main");
  const auto found =
      std::ranges::find_if(main, [&](const ItemPile& pile) { return pile.is(paper ? paper_item : dye_item); });
  if (found != main.end()) {
    const SlotAddress own{player.handle().id(), "main", static_cast<int>(found - main.begin())};
    const SlotAddress tray{printer, std::string(medium_list)};
    moves_made_ += player.client().move_items(own, tray, random_.random_int_between(1, 5)) ? 1 : 0;
  }
  if (!random_.one_in(4)) player.press("view_out");
}

/// Placed again, a computer is off, and takes up what its item carried.
void ConservationScene::place_computer(TestPlayer& player, NodePos place, std::string_view item) {
  // Dug, it lies where it stood, out of the magnet's reach.
  if (!player.client().wield_item(item)) return gather(player);
  moves_made_ += player.client().right_click(AimTarget::at_node(place.below(), place)) ? 1 : 0;
}

void ConservationScene::dig_computer(TestPlayer& player) {
  const NodePos place = random_.one_in(2) ? computer : printer;
  if (world_.mod<Laptop>().node_config(world_.name_at(place)) && wield_plain_item(player)) {
    moves_made_ += player.dig(place) ? 1 : 0;
  }
}

/// TNT goes off at one of the holders. What the nodes in its reach kept may be destroyed with them, and what they
/// yield may appear; nothing else changes. From then on the totals count what was destroyed as still there.
void ConservationScene::blast(TestPlayer& player) {
  const std::vector<InventoryLocation> places = holder_places(player);
  const NodePos* center = std::get_if<NodePos>(&random_.pick(places));
  if (!center) return;
  has_blasted_ = true;

  ItemCounts at_risk;
  ItemCounts yield;
  NodeArea::around(*center, tnt_range).for_each([&](NodePos pos) {
    const NodePos offset = pos - *center;
    if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z > tnt_range * tnt_range + tnt_range) return;
    add_counts(at_risk, in_ledger_units(count_node_contents(world_, NodeArea::around(pos, 0))));
    for (const ItemPile& pile : node_drop_list(world_.game(), world_.map().read_node(pos))) add_pile(yield, pile);
  });
  const ItemCounts before = totals();
  push_objects(world_.game(), center->center(), tnt_range);
  blast_nodes(world_.game(), center->center());
  const ItemCounts after = totals();

  ItemCounts lost = before;
  add_counts(lost, after, -1);
  for (const auto& [item, count] : without_zeros(lost)) {
    const auto risked = at_risk.find(item);
    const auto yielded = yield.find(item);
    EXPECT_LE(count, risked == at_risk.end() ? 0 : risked->second) << item << " was lost outside the blast";
    EXPECT_GE(count, yielded == yield.end() ? 0 : -yielded->second) << item << " was made by the blast";
  }
  add_counts(destroyed_, lost);
}

void ConservationScene::switch_piston() {
  Pistons& pistons = world_.mod<Pistons>();
  const Node node = world_.map().read_node(piston);
  if (node.is(piston_off)) {
    pistons.piston_on(piston, node);
  } else {
    pistons.piston_off(piston, node);
  }
}

void ConservationScene::gather(TestPlayer& player) {
  const Vec3 feet = player.handle().obj_position();
  const std::vector<ObjectHandle> carts = world_.entities("carts:cart");
  for (const ObjectHandle& item : world_.entities("__builtin:item")) {
    if (item.obj_attachment_parent()) continue;
    const bool beside_cart = !carts.empty() && random_.one_in(3);
    item.obj_place_at(beside_cart ? carts.front().obj_position() : feet.raised(1));
  }
  if (Mob* horse = find_mob(brown_horse)) horse->object().obj_place_at(horse_stall.center());
  if (Mob* trader = find_mob(trader_name)) trader->object().obj_place_at(trader_stall.center());
}

void ConservationScene::restart() {
  world_.restart();
  for (TestPlayer* player : players_) player->join();
}

void ConservationScene::keep_ledgers() {
  if (is_set_) committed_ = {traded_, destroyed_, has_blasted_};
}

/// The world goes back to its last checkpoint, and the ledgers with it.
void ConservationScene::crash() {
  world_.crash_and_restart();
  traded_ = committed_.traded;
  destroyed_ = committed_.destroyed;
  has_blasted_ = committed_.has_blasted;
  for (TestPlayer* player : players_) player->join();
}

Mob* ConservationScene::find_mob(std::string_view name) {
  const std::vector<ObjectHandle> found = world_.entities(name);
  return found.empty() ? nullptr : as_mob(found.front());
}

}  // namespace terravox
