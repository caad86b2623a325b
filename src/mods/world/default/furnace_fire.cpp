#include "mods/world/default/furnace_fire.hpp"

#include <algorithm>

#include "platform/items/crafts.hpp"
#include "platform/map/map.hpp"
#include "support/numbers.hpp"

namespace terravox {
namespace {

constexpr std::string_view fuel_time_key = "fuel_time";
constexpr std::string_view fuel_total_time_key = "fuel_totaltime";
constexpr std::string_view source_time_key = "src_time";

int percent_of(double part, double whole) {
  return floor_to_int(part / whole * 100);
}

/// The fire of one furnace, for the length of one run.
class FurnaceFire {
 public:
  FurnaceFire(Game& game, NodePos pos)
      : game_(game),
        pos_(pos),
        meta_(game.map.node_metadata_at(pos)),
        inventory_(meta_.meta_node_inventory()),
        fuel_time_(meta_.meta_read_number(fuel_time_key)),
        fuel_total_time_(meta_.meta_read_number(fuel_total_time_key)),
        source_time_(meta_.meta_read_number(source_time_key)) {}

  /// Goes from event to event: an item is done, or a piece of fuel is spent.
  void run(double elapsed) {
    if (elapsed <= 0) return;

    for (bool makes_progress = true; makes_progress && elapsed > 0;) {
      const CraftResult cooked = game_.crafts.evaluate_recipe(CraftMethod::smelting, slot(furnace_source_list));
      cook_time_ = cooked.seconds;
      const double step = std::min(elapsed, time_to_next_event());
      makes_progress = fuel_time_ < fuel_total_time_ ? burn(step, cooked) : relight();
      elapsed -= step;
    }

    has_source_ = !slot(furnace_source_list).pile_is_empty();
    has_fuel_ = !slot(furnace_fuel_list).pile_is_empty();
    if (!has_source_) source_time_ = 0;
  }

  void store() const {
    meta_.meta_put_number(fuel_total_time_key, fuel_total_time_);
    meta_.meta_put_number(fuel_time_key, fuel_time_);
    meta_.meta_put_number(source_time_key, source_time_);
  }

  FurnaceStatus status() const {
    FurnaceStatus status{.is_output_full = is_output_full_, .has_source = has_source_, .has_fuel = has_fuel_};
    if (fuel_total_time_ != 0) status.fuel_percent = 100 - percent_of(fuel_time_, fuel_total_time_);
    if (is_cookable()) status.item_percent = percent_of(source_time_, cook_time_);
    return status;
  }

 private:
  ItemPile slot(std::string_view list) const { return inventory_.inv_slot(list, 0); }
  bool is_cookable() const { return cook_time_ != 0; }

  /// Zero while the output is full, and negative when the source was swapped for one that cooks faster.
  double time_to_next_event() const {
    const double fuel_left = fuel_total_time_ - fuel_time_;
    return is_cookable() ? std::min(fuel_left, cook_time_ - source_time_) : fuel_left;
  }

  /// False when more time would change nothing.
  bool burn(double step, const CraftResult& cooked) {
    fuel_time_ += step;
    if (!is_cookable()) return false;

    source_time_ += step;
    if (source_time_ < cook_time_) return true;

    is_output_full_ = !inventory_.inv_has_room(furnace_output_list, cooked.item);
    if (!is_output_full_) finish_item(cooked);
    return !is_output_full_;
  }

  void finish_item(const CraftResult& cooked) {
    inventory_.inv_insert(furnace_output_list, cooked.item);
    source_time_ -= cook_time_;
    replace_cooked_source(game_, pos_, inventory_, cooked);
  }

  /// Takes new fuel only for something to cook. False when the fire goes out.
  bool relight() {
    const CraftResult fuel =
        is_cookable() ? game_.crafts.evaluate_recipe(CraftMethod::burnable, slot(furnace_fuel_list)) : CraftResult{};
    const double overrun = fuel_time_ - fuel_total_time_;
    fuel_time_ = 0;
    if (fuel.seconds == 0) {
      fuel_total_time_ = 0;
      source_time_ = 0;
      return false;
    }

    fuel_total_time_ = fuel.seconds - overrun;
    replace_burnt_fuel(game_, pos_, inventory_, fuel);
    return true;
  }

  Game& game_;
  NodePos pos_;
  NodeMetadata meta_;
  InventoryHandle inventory_;

  double fuel_time_;
  double fuel_total_time_;
  double source_time_;
  /// Of the source that was looked at last; 0 when that cannot be cooked.
  double cook_time_ = 0;
  bool is_output_full_ = false;
  bool has_source_ = false;
  bool has_fuel_ = false;
};

}  // namespace

FurnaceStatus run_furnace(Game& game, NodePos pos, double elapsed) {
  FurnaceFire fire(game, pos);
  fire.run(elapsed);
  fire.store();
  return fire.status();
}

}  // namespace terravox
