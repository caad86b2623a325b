#include "mods/mechanisms/voltic/saved_actions.hpp"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "platform/server/log.hpp"
#include "platform/storage/world_files.hpp"
#include "support/records/value_text.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr std::string_view file_name = "voltic_actionqueue";
/// The store's copy of the queue, and, for older programs, whether the file holds the same.
constexpr std::string_view store_key = "actions";
constexpr std::string_view file_current_key = "file_is_current";

std::optional<double> finite(const Value& value) {
  const std::optional<double> number = value.number();
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

/// Nothing for a number that is present but not finite, or a value that is no number.
std::optional<double> number_or(const Value& value, double fallback) {
  return value.is_nothing() ? fallback : finite(value);
}

std::optional<NodePos> position_from_value(const Value& value) {
  const auto x = finite(value["x"]);
  const auto y = finite(value["y"]);
  const auto z = finite(value["z"]);
  if (!x || !y || !z) return std::nullopt;
  return NodePos{nearest_coordinate(*x), nearest_coordinate(*y), nearest_coordinate(*z)};
}

std::optional<CircuitAction> action_from_value(const Value& record) {
  const std::optional<NodePos> pos = position_from_value(record["pos"]);
  const std::optional<std::string_view> func = record["func"].text();
  const std::optional<double> time = number_or(record["time"], 0);
  const std::optional<double> priority = number_or(record["priority"], 1);
  const Value& params = record["params"];
  if (!pos || !func || !time || !priority || !(params.is_nothing() || params.is_table())) return std::nullopt;

  const auto items = params.items();
  return CircuitAction{*pos, std::string(*func), {items.begin(), items.end()}, *time, record["owcheck"], *priority};
}

/// The record as `serialize_value` writes it, with its fields in the order of their keys, but without building it
/// first: the queue is stored at every checkpoint, and a net that is switched often keeps it long.
void write_action(std::string& out, const CircuitAction& action) {
  out += "{func=";
  write_quoted(out, action.func);
  if (!action.owcheck.is_nothing()) {
    out += ",owcheck=";
    write_value(out, action.owcheck);
  }
  out += ",params={";
  for (const Value& param : action.params) {
    write_value(out, param);
    out += ',';
  }
  if (out.back() == ',') out.pop_back();
  out += "},pos={x=";
  out += number_to_exact_text(action.pos.x);
  out += ",y=";
  out += number_to_exact_text(action.pos.y);
  out += ",z=";
  out += number_to_exact_text(action.pos.z);
  out += "},priority=";
  out += number_to_exact_text(action.priority);
  out += ",time=";
  out += number_to_exact_text(action.time);
  out += '}';
}

std::string file_path(const Game& game) {
  return (game.world_files.world_folder() / file_name).string();
}

/// `where` names the stored queue in warnings.
std::vector<CircuitAction> read_queue_text(Game& game, std::string_view text, std::string_view where) {
  SavedActions saved = parse_saved_actions(text);
  if (!saved.is_readable) {
    game.log.warning("[voltics] The circuit queue {} is damaged, and starts empty", where);
  } else if (saved.dropped > 0) {
    game.log.warning("[voltics] Dropped {} damaged actions of the circuit queue {}", saved.dropped, where);
  }
  return std::move(saved.actions);
}

}  // namespace

SavedActions parse_saved_actions(std::string_view text) {
  SavedActions saved;
  if (text.empty()) return saved;

  const Value list = deserialize_value(text);
  if (!list.is_table()) {
    saved.is_readable = false;
    return saved;
  }
  for (const Value& record : list.items()) {
    if (std::optional<CircuitAction> action = action_from_value(record)) {
      saved.actions.push_back(std::move(*action));
    } else {
      ++saved.dropped;
    }
  }
  saved.dropped += static_cast<int>(list.fields().size());
  return saved;
}

std::string serialize_saved_actions(const std::vector<CircuitAction>& actions) {
  std::string text = "return {";
  for (const CircuitAction& action : actions) {
    write_action(text, action);
    text += ',';
  }
  if (text.back() == ',') text.pop_back();
  text += '}';
  return text;
}

std::vector<CircuitAction> read_saved_actions(Game& game, ModStore& store) {
  // Older programs read the file unless this says that the run which saved the world last ended without writing it.
  store.meta_put_int(file_current_key, 0);
  // Every commit holds the copy of its moment with the map, while the file is that of the last shutdown, older than
  // the checkpoints after it. Only the worlds of older programs have no copy, and their file is the one they wrote.
  if (store.meta_has(store_key)) return read_queue_text(game, store.meta_read_text(store_key), "in the world's store");

  const FileContents file = game.world_files.read_world_file(file_name);
  if (file.error == std::errc::no_such_file_or_directory) return {};
  if (file.error) {
    game.log.warning("[voltics] The circuit queue {} cannot be read: {}", file_path(game), file.error.message());
    return {};
  }
  return read_queue_text(game, file.bytes, file_path(game));
}

void keep_saved_actions(ModStore& store, const std::vector<CircuitAction>& actions) {
  store.meta_put_text(store_key, serialize_saved_actions(actions));
}

void write_saved_actions(Game& game, ModStore& store, const std::vector<CircuitAction>& actions) {
  const std::error_code error = game.world_files.write_world_file(file_name, serialize_saved_actions(actions));
  if (error) {
    game.log.error("[voltics] Failed to write the circuit queue {}: {}", file_path(game), error.message());
    return;
  }
  store.meta_put_int(file_current_key, 1);
}

}  // namespace terravox
