#include "mods/building/casaline_common/oven_cooking.hpp"

#include "mods/world/default/furnace/cooking_leftovers.hpp"
#include "mods/world/default/furnace/cooking_times.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr std::string_view source_total_time_key = "src_totaltime";
constexpr double seconds_per_run = 1;

/// One run of one oven. The numbers are read at the start and written back at the end.
class OvenRun {
 public:
  OvenRun(Game& game, NodePos pos, const OvenKind& kind)
      : game_(game),
        pos_(pos),
        kind_(kind),
        meta_(game.map.node_metadata_at(pos)),
        inventory_(meta_.meta_node_inventory()),
        times_(CookingTimes::read(meta_)) {}

  void run() {
    const bool was_burning = is_burning();
    if (was_burning) burn();
    if (is_burning()) {
      const int percent = floor_to_int(100 * times_.fuel_time / times_.fuel_total_time);
      show(kind_.translate("@1 (active: @2%)", kind_.description, percent), kind_.burning_name, percent);
    } else {
      light_next_fuel(was_burning);
    }
    store();
  }

 private:
  bool is_burning() const { return times_.is_burning(); }
  ItemPile slot(std::string_view list) const { return inventory_.inv_slot(list, 0); }
  CraftResult cooking() const { return game_.crafts.evaluate_recipe(CraftMethod::smelting, slot(furnace_source_list)); }

  /// Progress beyond the cook time is dropped, and an item that finds no room starts again.
  void burn() {
    const CraftResult cooked = cooking();
    times_.fuel_time += seconds_per_run;
    times_.source_time += kind_.cook_speed;
    if (times_.source_time < cooked.seconds) return;

    if (cooked.seconds > 0 && inventory_.inv_has_room(furnace_output_list, cooked.item)) {
      inventory_.inv_insert(furnace_output_list, cooked.item);
      replace_cooked_source(game_, pos_, inventory_, cooked);
    }
    times_.source_time = 0;
  }

  /// The new fuel starts to burn in the next run.
  void light_next_fuel(bool was_burning) {
    const CraftResult fuel = game_.crafts.evaluate_recipe(CraftMethod::burnable, slot(furnace_fuel_list));
    const CraftResult cooked = cooking();
    if (fuel.seconds <= 0) return go_cold("@1 (out of fuel)");
    if (cooked.seconds == 0) {
      if (was_burning) go_cold("@1 (empty)");
      return;
    }
    if (!inventory_.inv_has_room(furnace_output_list, cooked.item)) return go_cold("@1 (output bins are full)");

    times_.fuel_total_time = fuel.seconds;
    times_.fuel_time = 0;
    replace_burnt_fuel(game_, pos_, inventory_, fuel);
  }

  void go_cold(std::string_view status_line) { show(kind_.status(status_line), kind_.idle_name, 0); }

  void show(std::string_view status_line, std::string_view type_name, int fuel_percent) {
    meta_.meta_put_text(hover_text, status_line);
    const Node node = game_.map.read_node(pos_);
    if (!node.is(type_name)) game_.map.exchange_node(pos_, type_name, node.param2);
    meta_.meta_put_text(node_form, kind_.form.with_fire(fuel_percent).text());
  }

  void store() const { times_.write(meta_); }

  Game& game_;
  NodePos pos_;
  const OvenKind& kind_;
  NodeMetadata meta_;
  InventoryHandle inventory_;

  CookingTimes times_;
};

/// The oven never uses this number but keeps it set. The cooking times need no such care, as every run writes them.
void start_source_total_time(const NodeMetadata& meta) {
  if (!meta.meta_has(source_total_time_key)) meta.meta_put_number(source_total_time_key, 0);
}

}  // namespace

void run_oven(Game& game, NodePos pos, const OvenKind& kind) {
  start_source_total_time(game.map.node_metadata_at(pos));
  OvenRun(game, pos, kind).run();
}

}  // namespace terravox
