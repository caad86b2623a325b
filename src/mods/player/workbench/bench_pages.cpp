/*
 * Builds the markup of the crafting, carving and anvil forms once, when BenchPages is constructed.
 * The pages start from page_frame, which brings the common gui markup, the bench picture, the
 * split slot and the title; the two side pages add a back button through side_page_frame. The
 * markup refers to inventories by location and list name and holds no state of a bench or player,
 * so one copy serves them all.
 */
#include "mods/player/workbench/bench_pages.hpp"

#include "builtin/tongulib/translator.hpp"
#include "mods/player/pagedeck/page_buttons.hpp"
#include "mods/player/workbench/anvil.hpp"
#include "mods/player/workbench/bench_lists.hpp"
#include "mods/player/workbench/carving.hpp"
#include "mods/world/default/containers/container_rules.hpp"
#include "mods/world/default/containers/slot_cells.hpp"
#include "mods/world/default/default_mod.hpp"

namespace terravox {
namespace {

constexpr std::string_view anvil_texture = "workbench_anvil.png";

// The tooltip is tied to the button by its name, so both calls must get the same one.
FormMarkup button_with_tooltip(FormRect rect, std::string_view name, std::string_view tooltip) {
  return FormMarkup().form_image_button(rect, clear_button(name)).form_tooltip(name, tooltip);
}

FormMarkup picture_button(FormRect rect, std::string_view texture, std::string_view name, std::string_view tooltip) {
  return FormMarkup().form_image(rect, texture).append(button_with_tooltip(rect, name, tooltip));
}

FormMarkup page_frame(const DefaultMod& base, std::string_view title) {
  return FormMarkup(base.gui)
      .form_item_image({0, -0.1, 1, 1}, "workbench:workbench")
      .form_list(loc_this_node, split_list, {8, 3.14, 1, 1})
      .form_label({0.9, 0.1}, title);
}

// Give the subject untranslated, since it is translated here before it goes into the title.
FormMarkup side_page_frame(const DefaultMod& base, const Translator& translate, std::string_view subject) {
  const std::string back = translate("< Back");
  return page_frame(base, translate("Workbench: @1", translate(subject)))
      .append(button_with_tooltip({0.1, 0.9, 1.5, 0.7}, "back", back))
      .form_label({0.3, 1}, back);
}

// The grid and the preview belong to the viewer, not the bench. The bench's list of blocks is also
// named "craft", so the location is what tells the two apart.
FormMarkup make_crafting_page(const DefaultMod& base, const Translator& translate) {
  return page_frame(base, translate("Workbench"))
      .form_item_image({0.2, 1.1, 1, 1}, "stairs:stair_default_wood")
      .form_item_image({0.6, 1.3, 0.9, 0.9}, saw_item)
      .append(button_with_tooltip({0.1, 1, 1.4, 1.4}, "creating", translate("Carving")))
      .append(picture_button({0.1, 2.5, 1.4, 1.4}, anvil_texture, "anvil", translate("Anvil")))
      .append(list_on_cells(loc_viewer, "craft", {2, 1, 3, 3}))
      .form_image({5, 2, 1, 1}, arrow_texture)
      .append(result_slot_on_cell(loc_viewer, "craftpreview", {6, 2}, {5.9, 1.9}))
      .append(picture_button({6, 3.14, 1, 1}, "workbench_craft_all.png", "craft_all", translate("Craft All")))
      .append(picture_button({7, 3.14, 1, 1}, "craftguide_book.png", "craftguide", translate("Crafting Guide")));
}

// The shapes get 4 x 3 = 12 cells, one for each entry in the table of carved shapes; a longer
// table needs more cells here.
FormMarkup make_carving_page(const DefaultMod& base, const Translator& translate) {
  return side_page_frame(base, translate, "Carving")
      .form_item_image({0, 1.9, 1.75, 1.75}, saw_item)
      .append(list_on_cells(loc_this_node, bench_lists::blocks, {2, 2, 1, 1}))
      .form_image({3, 2, 1, 1}, arrow_texture)
      .append(list_on_cells(loc_this_node, bench_lists::shapes, {4, 1, 4, 3}));
}

// The small pictures at height 3 lie right under the slots, which end at 2 + 1 = 3, and show what
// belongs in them.
FormMarkup make_anvil_page(const DefaultMod& base, const Translator& translate) {
  return side_page_frame(base, translate, "Anvil")
      .form_image({0, 1.9, 1.75, 1.75}, anvil_texture)
      .append(list_on_cells(loc_this_node, bench_lists::tool, {3, 2, 1, 1}))
      .form_item_image({3.15, 3, 0.7, 0.7}, "default:pick_steel")
      .form_image({4, 2, 1, 1}, "workbench_plus.png")
      .append(list_on_cells(loc_this_node, bench_lists::hammer, {5, 2, 1, 1}))
      .form_item_image({5.15, 3, 0.7, 0.7}, hammer_item);
}

}  // namespace

BenchPages::BenchPages(const DefaultMod& base, const Translator& translate)
    : crafting(make_crafting_page(base, translate)),
      carving(make_carving_page(base, translate)),
      anvil(make_anvil_page(base, translate)) {}

}  // namespace terravox
