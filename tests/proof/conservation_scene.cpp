#include "tests/proof/conservation_scene.hpp"

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/node_drops.hpp"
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
  computers_.set_up(ann);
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
    for (const std::string_view item : SceneComputers::stock()) player->give(item);
  }
  world_.run_for(2s);
  // A crash goes back no further than to the scene as set.
  is_set_ = true;
  game.server.checkpoint();
}

void ConservationScene::load_mods(ModLoader& mods) {
  load_all_mods(mods);
  SceneComputers::define_fixture(mods);
  mods.load("proof_ledgers", [this](Game& game) { game.handlers.add_checkpoint_handler([this] { keep_ledgers(); }); });
}

ItemCounts ConservationScene::totals() {
  ItemCounts counted = SceneComputers::in_ledger_units(count_items(world_, scene, players_));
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
  const bool is_computer = computers_.is_computer(*holder);
  if ((is_computer && !SceneComputers::wield_plain_item(player)) || !player.right_click(*holder)) return;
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

void ConservationScene::use_computers(TestPlayer& player) {
  const SceneComputers::Move move = computers_.act(player, has_blasted_);
  if (move == SceneComputers::Move::wants_gathering) gather(player);
  moves_made_ += move == SceneComputers::Move::made ? 1 : 0;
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
    add_counts(at_risk, SceneComputers::in_ledger_units(count_node_contents(world_, NodeArea::around(pos, 0))));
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
