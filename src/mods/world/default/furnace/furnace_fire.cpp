#include "mods/world/default/furnace/furnace_fire.hpp"

#include <algorithm>

#include "mods/world/default/furnace/cooking_times.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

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
        times_(CookingTimes::read(meta_)) {}

  /// Goes from event to event: an item is done, or a piece of fuel is spent.
  void run(double elapsed) {
    if (elapsed <= 0) return;

    for (bool makes_progress = true; makes_progress && elapsed > 0;) {
      const CraftResult cooked = game_.crafts.evaluate_recipe(CraftMethod::smelting, slot(furnace_source_list));
      cook_time_ = cooked.seconds;
      const double step = std::min(elapsed, time_to_next_event());
      makes_progress = times_.is_burning() ? burn(step, cooked) : relight();
      elapsed -= step;
    }

    has_source_ = !slot(furnace_source_list).pile_is_empty();
    has_fuel_ = !slot(furnace_fuel_list).pile_is_empty();
    if (!has_source_) times_.source_time = 0;
  }

  void store() const { times_.write(meta_); }

  FurnaceStatus status() const {
    FurnaceStatus status{.is_output_full = is_output_full_, .has_source = has_source_, .has_fuel = has_fuel_};
    if (times_.fuel_total_time != 0) status.fuel_percent = 100 - percent_of(times_.fuel_time, times_.fuel_total_time);
    if (is_cookable()) status.item_percent = percent_of(times_.source_time, cook_time_);
    return status;
  }

 private:
  ItemPile slot(std::string_view list) const { return inventory_.inv_slot(list, 0); }
  bool is_cookable() const { return cook_time_ != 0; }

  /// Zero while the output is full, and negative when the source was swapped for one that cooks faster.
  double time_to_next_event() const {
    const double fuel_left = times_.fuel_total_time - times_.fuel_time;
    return is_cookable() ? std::min(fuel_left, cook_time_ - times_.source_time) : fuel_left;
  }

  /// False when more time would change nothing.
  bool burn(double step, const CraftResult& cooked) {
    times_.fuel_time += step;
    if (!is_cookable()) return false;

    times_.source_time += step;
    if (times_.source_time < cook_time_) return true;

    is_output_full_ = !inventory_.inv_has_room(furnace_output_list, cooked.item);
    if (!is_output_full_) finish_item(cooked);
    return !is_output_full_;
  }

  void finish_item(const CraftResult& cooked) {
    inventory_.inv_insert(furnace_output_list, cooked.item);
    times_.source_time -= cook_time_;
    replace_cooked_source(game_, pos_, inventory_, cooked);
  }

  /// Takes new fuel only for something to cook. False when the fire goes out.
  bool relight() {
    const CraftResult fuel =
        is_cookable() ? game_.crafts.evaluate_recipe(CraftMethod::burnable, slot(furnace_fuel_list)) : CraftResult{};
    const double overrun = times_.fuel_time - times_.fuel_total_time;
    times_.fuel_time = 0;
    if (fuel.seconds == 0) {
      times_.fuel_total_time = 0;
      times_.source_time = 0;
      return false;
    }

    times_.fuel_total_time = fuel.seconds - overrun;
    replace_burnt_fuel(game_, pos_, inventory_, fuel);
    return true;
  }

  Game& game_;
  NodePos pos_;
  NodeMetadata meta_;
  InventoryHandle inventory_;

  CookingTimes times_;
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
