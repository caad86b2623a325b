/*
 * Turns a guide index into a plain value that can be sent, and back into an index. The readers
 * look fields up by the keys that the writers set, so a key has to change in both. Reading ends in
 * the GuideIndex constructor, which works out the usages and the shown list again from the recipes
 * that were accepted.
 */
#include "mods/player/craftguide/guide_message.hpp"

namespace terravox {
namespace {

Value write_recipe(const GuideRecipe& recipe) {
  Value record = Value::record({{"width", recipe.width}, {"recipe_output", recipe.output}});
  record.set("entries", Value::list({recipe.entries.begin(), recipe.entries.end()}));
  if (recipe.cook_seconds) record.set("cook_seconds", *recipe.cook_seconds);
  return record;
}

Value write_item(std::string_view name, const GuideItem& item) {
  Value groups = Value::record();
  for (const auto& group : item.groups) {
    // The index asks only whether a rating is nonzero, so a rating of 3 can travel as 1.
    if (group.rating > 0) groups.set(group.name, 1);
  }
  Value recipes;
  for (const GuideRecipe& recipe : item.recipes) recipes.append(write_recipe(recipe));

  Value record = Value::record({{"name", name}, {"description", item.title}});
  record.set("groups", std::move(groups));
  record.set("recipes", std::move(recipes));
  if (!item.long_description.empty()) record.set("_doc_items_longdesc", item.long_description);
  if (item.burn_seconds > 0) record.set("burntime", item.burn_seconds);
  return record;
}

std::optional<GuideRecipe> read_recipe(const Value& record) {
  const std::optional<int> width = record["width"].integer();
  const std::optional<std::string_view> output = record["recipe_output"].text();
  // A width of 0 is accepted, because it stands for a recipe without a shape.
  if (!width || *width < 0 || !output || record["entries"].items().empty()) return std::nullopt;

  GuideRecipe recipe{.cook_seconds = record["cook_seconds"].number(), .width = *width, .output = std::string(*output)};
  // An entry that is not text becomes an empty cell instead of being dropped, so that those after
  // it keep their places in the grid.
  for (const Value& entry : record["entries"].items()) recipe.entries.emplace_back(entry.text().value_or(""));
  return recipe;
}

GuideItem read_item(const Value& record) {
  // An absent field reads as empty text or 0, the very values for which write_item() leaves out
  // the long description and the burn time.
  GuideItem item{
      .title = std::string(record["description"].text().value_or("")),
      .long_description = std::string(record["_doc_items_longdesc"].text().value_or("")),
      .burn_seconds = record["burntime"].number().value_or(0),
  };
  for (const ValueField& group : record["groups"].fields()) {
    const auto* name = std::get_if<std::string>(&group.key);
    if (name) item.groups.set(*name, group.value.integer().value_or(0));
  }
  for (const Value& sent : record["recipes"].items()) {
    if (std::optional<GuideRecipe> recipe = read_recipe(sent)) item.recipes.push_back(std::move(*recipe));
  }
  return item;
}

}  // namespace

Value write_guide_message(const GuideIndex& index) {
  Value message = Value::list();
  for (const std::string& name : index.shown_list()) message.append(write_item(name, *index.find_item(name)));
  return message;
}

GuideIndex read_guide_message(const Value& message) {
  NameMap<GuideItem> items;
  for (const Value& record : message.items()) {
    // If two records carry the same name, emplace keeps the first.
    if (const std::optional<std::string_view> name = record["name"].text()) items.emplace(*name, read_item(record));
  }
  return GuideIndex(std::move(items));
}

}  // namespace terravox
