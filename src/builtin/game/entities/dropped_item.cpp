#include "builtin/game/entities/dropped_item.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

#include "builtin/game/entities/flow_direction.hpp"
#include "builtin/game/entities/gravity.hpp"
#include "builtin/game/entities/item_magnet.hpp"
#include "builtin/game/entities/smoke.hpp"
#include "builtin/game/entities/throwing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/objects/turns/resting_turns.hpp"
#include "platform/players/effects.hpp"
#include "platform/server/clock.hpp"
#include "support/prefetch.hpp"
#include "support/records/value_text.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr double default_time_to_live = 600;
constexpr double hop_speed = 2;
constexpr double ground_probe = 0.05;
constexpr double min_sliding_speed = 0.2;
constexpr double merge_radius = 0.5;
/// Room for the age, a player's name and an item with a few fields of its own.
constexpr std::size_t usual_record_size = 96;
/// How far a merged pile is lifted when it takes in a full one.
constexpr double merge_lift = 0.15;

/// Appends the pile's item string quoted, as `write_quoted` would, without making the item string first when it is
/// only the name and the count: neither the space nor the digits need an escape.
void write_quoted_pile(std::string& text, const ItemPile& pile) {
  if (pile.pile_item_name().empty() || pile.pile_wear() != 0 || !pile.metadata().empty()) {
    write_quoted(text, pile.pile_to_text());
    return;
  }
  write_quoted(text, pile.pile_item_name());
  if (pile.pile_count() == 1) return;

  // A sign and every digit of the largest int.
  std::array<char, std::numeric_limits<int>::digits10 + 2> digits;
  char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), pile.pile_count()).ptr;
  // In place of the closing quote, which follows the count.
  text.back() = ' ';
  text.append(digits.data(), end - digits.data());
  text += '"';
}

/// The pile is drawn larger the fuller it is.
void show_pile(const ItemRegistry& items, const ItemPile& pile, ObjectProperties& look) {
  const ItemTypeDef& shown = items.table().definition_of(pile);
  const NodeTypeDef* node = pile.type()->node;
  const double fullness = std::min(static_cast<double>(pile.pile_count()) / pile.pile_max_count(), 1.0);
  const double size = 0.2 + 0.1 * std::cbrt(fullness);
  const double half_height = 0.75 * size;

  look.ent_visible = true;
  look.ent_visual_kind = VisualKind::held_item_model;
  look.ent_textures = {pile.pile_is_registered() ? pile.pile_item_name() : "unknown"};
  look.ent_visual_scale = {size, size};
  look.ent_collision_box = {-size, -half_height, -size, size, half_height, size};
  look.ent_selection_box = Box::cube(size);
  look.ent_spin_rate = std::numbers::pi * 0.5 * 0.15 / size;
  look.ent_shown_item = pile.pile_to_text();
  look.ent_glow = node ? truncate_to_int(node->light_emission) : 0;
  look.ent_hover_text = shown.item_title;
}

}  // namespace

/// What a node means to an item in or on it. An unloaded or unregistered one means nothing.
struct DroppedItem::NodeFacts {
  bool is_solid = false;
  bool is_open = false;
  bool is_solid_block = false;
  bool is_lava = false;
  bool is_flowing = false;
  int slipperiness = 0;

  static NodeFacts of(const ItemType& type) {
    if (!type.node) return {};
    return {
        .is_solid = type.node->is_solid,
        .is_open = !type.node->is_solid,
        .is_solid_block = type.node->is_solid && type.node->render_style == RenderStyle::full_block,
        .is_lava = type.has_group("lava"),
        .is_flowing = type.node->liquid_kind == LiquidKind::flowing_cell,
        .slipperiness = type.rating("slippery"),
    };
  }
};

struct DroppedItem::Rules {
  explicit Rules(Game& game)
      : time_to_live(game.settings.setting_number("item_entity_ttl").value_or(default_time_to_live)),
        gravity(movement_gravity(game.settings)),
        drifts(game.settings.setting_flag("item_water_flow").value_or(true)),
        burns(game.settings.setting_flag("item_lava_destroy").value_or(true)),
        air(game.items.make_matcher({"air"})),
        node_facts(game.items.table(), NodeFacts::of) {}

  NodeFacts facts_of(std::optional<Node> node) const { return node ? node_facts.of(*node->type) : NodeFacts{}; }

  /// 0 or less never expires.
  double time_to_live;
  double gravity;
  bool drifts;
  bool burns;
  NodeMatcher air;
  TypeCache<NodeFacts> node_facts;
  /// Kept, so that looking for piles to merge allocates nothing.
  std::vector<ObjectHandle> neighbors;
};

DroppedItem::DroppedItem(Game& game, std::shared_ptr<Rules> rules)
    : aged_until_(game.clock.game_seconds()), game_(game), rules_(std::move(rules)) {}

void DroppedItem::set_item(ItemPile pile) {
  pile_ = std::move(pile);
  entity_object_handle().obj_mark_changed();
  if (pile_.pile_is_empty()) return;
  entity_object_handle().obj_apply_properties([this](ObjectProperties& look) { show_pile(game_.items, pile_, look); });
}

ItemPile DroppedItem::take_and_despawn() {
  ItemPile taken = std::exchange(pile_, {});
  entity_object_handle().obj_despawn();
  return taken;
}

std::string DroppedItem::snapshot_static_data() const {
  std::string text;
  // The text would otherwise grow three times on the way.
  text.reserve(usual_record_size);
  write_record(text);
  return text;
}

std::string_view DroppedItem::write_static_data(StaticDataRoom& room) const {
  write_record(room.text);
  return room.text;
}

/// Written as `serialize_value` writes the record, with its fields in the order of their keys, but without building
/// it first: thousands of items lie about at every checkpoint.
void DroppedItem::write_record(std::string& room) const {
  room.assign("return {age=");
  append_exact_number(room, age);
  if (!dropped_by.empty()) {
    room += ",dropped_by=";
    write_quoted(room, dropped_by);
  }
  room += ",itemstring=";
  write_quoted_pile(room, pile_);
  room += '}';
}

void DroppedItem::prefetch_static_data() const {
  prefetch_memory(this, sizeof(DroppedItem));
}

void DroppedItem::handle_activate(std::string_view static_data, double seconds_stored) {
  if (!static_data.starts_with("return")) {
    set_item(game_.items.make_item_pile(static_data));
  } else if (const Value saved = deserialize_value(static_data); saved.is_table()) {
    set_item(game_.items.make_item_pile(saved["itemstring"].text().value_or("")));
    dropped_by = saved["dropped_by"].text().value_or("");
    age = saved["age"].number().value_or(0) + seconds_stored;
  }

  const ObjectHandle object = entity_object_handle();
  object.obj_set_armor_ratings({{armor_immortal, 1}, {armor_silent, 1}});
  object.obj_set_velocity({0, hop_speed, 0});
  object.obj_set_acceleration({0, -rules_->gravity, 0});
}

void DroppedItem::handle_step(double seconds) {
  const ObjectHandle object = entity_object_handle();
  const Vec3 position = object.obj_position();
  const double underside = object.obj_properties().ent_collision_box.min.y;
  const NodePos below = nearest_node(position.raised(underside - ground_probe));
  const auto node_below = game_.map.read_node_if_loaded(below);

  age += seconds;
  aged_until_ = game_.clock.game_seconds();
  const bool has_expired = rules_->time_to_live > 0 && age > rules_->time_to_live;
  if (has_expired || (node_below && node_below->is_ignore())) {
    take_and_despawn();
    return;
  }

  const NodeFacts inside = rules_->facts_of(game_.map.read_node_if_loaded(nearest_node(position)));
  if (inside.is_lava && rules_->burns) {
    burn();
  } else if (inside.is_flowing && rules_->drifts) {
    object.obj_set_velocity(flow_direction(game_.map, position).with_y(object.obj_velocity().y));
  } else {
    const bool escapes = inside.is_solid_block && !stuck_;
    const bool was_still = !escapes && object.obj_velocity() == Vec3{};
    if (escapes) escape_from_solid_node();
    fall_slide_or_rest(rules_->facts_of(node_below));
    merge_with_neighbors(position);
    if (was_still) rest_if_still(position, below);
  }
}

/// Ageing is all that is left of its turns, while it stays still where it is, with the same nodes in and below it, and
/// no pile changes near it that could merge with it.
void DroppedItem::rest_if_still(Vec3 position, NodePos below) {
  const ObjectHandle object = entity_object_handle();
  if (object.obj_velocity() != Vec3{} || object.obj_acceleration() != Vec3{} || object.obj_position() != position) {
    return;
  }
  const bool seeks_merges = pile_.pile_room_left() != 0;
  if (seeks_merges && !(has_searched_in_vain_ && searched_in_vain_from_ == position)) return;

  RestingWatch watch{.nodes_read = {nearest_node(position), below}, .node_count = 2};
  if (seeks_merges) watch.kin_radius = merge_radius;
  object.obj_rest(watch);
}

bool DroppedItem::handle_resting_step(double seconds) {
  const double aged = age + seconds;
  if (rules_->time_to_live > 0 && aged > rules_->time_to_live) return false;
  age = aged;
  aged_until_ = game_.clock.game_seconds();
  return true;
}

/// Items age one after the other, so in the middle of a step their plain ages cannot be compared.
bool DroppedItem::is_as_old_as(const DroppedItem& other) const {
  constexpr double rounding_tolerance = 1e-6;
  return std::abs((aged_until_ - age) - (other.aged_until_ - other.age)) < rounding_tolerance;
}

void DroppedItem::burn() {
  const Vec3 position = entity_object_handle().obj_position();
  game_.effects.play_sound({"default_cool_lava"}, {.at_position = position, .hear_distance = 10});
  take_and_despawn();
  puff_of_smoke(game_.effects, position);
}

void DroppedItem::escape_from_solid_node() {
  const ObjectHandle object = entity_object_handle();
  if (const auto free_cell = game_.map.find_nearby_node(nearest_node(object.obj_position()), 1, rules_->air)) {
    object.obj_shift_to(free_cell->center());
  } else {
    stuck_ = true;
  }
}

void DroppedItem::fall_slide_or_rest(const NodeFacts& below) {
  const ObjectHandle object = entity_object_handle();
  const Vec3 velocity = object.obj_velocity();

  const bool is_fast = std::abs(velocity.x) > min_sliding_speed || std::abs(velocity.z) > min_sliding_speed;
  if (below.is_solid && below.slipperiness != 0 && is_fast) {
    const double friction = 4.0 / (below.slipperiness + 4);
    object.obj_set_acceleration(-velocity.with_y(0) * friction);
    return;
  }

  const bool is_moving = below.is_solid ? velocity.y != 0 : below.is_open || velocity != Vec3{};
  object.obj_set_acceleration({0, is_moving ? -rules_->gravity : 0, 0});
  if (!is_moving) object.obj_set_velocity({});
}

void DroppedItem::release_claim() {
  collectioner = false;
  entity_object_handle().obj_mark_changed();
}

/// A merge needs a change: of this pile or its place, or of a pile that can be near it, each of which marks the
/// piles changed there, or of the definitions. Other objects moving near it change nothing. Until then a search that
/// found nothing would find nothing again.
void DroppedItem::merge_with_neighbors(Vec3 position) {
  if (pile_.pile_room_left() == 0) return;

  const std::uint64_t revision = game_.items.table().revision();
  if (has_searched_in_vain_ && searched_in_vain_from_ == position && searched_in_vain_revision_ == revision &&
      !game_.objects.has_kin_changed_near(position, merge_radius, searched_in_vain_at_)) {
    // The same search now would find nothing either, so the next question need only reach back to here.
    searched_in_vain_at_ = game_.objects.object_change_count();
    return;
  }

  const std::uint64_t searched_at = game_.objects.object_change_count();
  game_.objects.nearby_objects(position, merge_radius, rules_->neighbors);
  bool has_merged = false;
  for (const ObjectHandle neighbor : rules_->neighbors) {
    if (neighbor == entity_object_handle()) continue;
    if (auto* other = neighbor.entity_as<DroppedItem>()) has_merged = try_merge_with(*other) || has_merged;
  }
  has_searched_in_vain_ = !has_merged;
  searched_in_vain_from_ = position;
  searched_in_vain_at_ = searched_at;
  searched_in_vain_revision_ = revision;
}

bool DroppedItem::try_merge_with(DroppedItem& other) {
  // An equal age rules out the item itself.
  if (is_as_old_as(other) || collectioner || other.collectioner) return false;
  if (pile_.pile_is_empty() || !pile_.stacks_with(other.pile_)) return false;
  if (other.pile_.pile_count() > pile_.pile_room_left()) return false;

  const int taken_count = other.pile_.pile_count();
  const double lift = merge_lift * taken_count / pile_.pile_max_count();
  entity_object_handle().obj_shift_to(other.entity_object_handle().obj_position().raised(lift));
  age = 0;
  set_item(pile_.with_count(pile_.pile_count() + taken_count));
  other.take_and_despawn();
  return true;
}

bool DroppedItem::handle_entity_punch(const Punch& punch, int /*damage*/) {
  if (collectioner) return true;

  const InventoryHandle inventory = punch.puncher.as_player().player_inventory_handle();
  set_item(inventory ? inventory.inv_insert("main", pile_) : ItemPile{});
  if (pile_.pile_is_empty()) entity_object_handle().obj_despawn();
  return true;
}

void define_item_entities(Game& game) {
  const ObjectProperties properties{
      .ent_max_health = 1,
      .ent_collides_with_nodes = true,
      .ent_collides_with_objects = false,
      .ent_collision_box = Box::cube(0.3),
      .ent_visual_kind = VisualKind::held_item_model,
      .ent_visual_scale = {0.4, 0.4},
      .ent_textures = {""},
      .ent_visible = false,
  };
  const auto make_item = [rules = std::make_shared<DroppedItem::Rules>(game)](Game& owner) {
    return std::make_unique<DroppedItem>(owner, rules);
  };
  define_entity(game, ":" + std::string(dropped_item_type), {properties, make_item});
  define_thrown_item(game);

  if (game.settings.setting_flag("item_collection").value_or(true)) start_item_magnet(game);
}

ObjectHandle make_item_entity(Game& game, Vec3 position, const ItemPile& pile) {
  const ObjectHandle object = game.objects.spawn_entity(position, dropped_item_type);
  if (auto* item = object.entity_as<DroppedItem>()) item->set_item(pile);
  return object;
}

}  // namespace terravox
