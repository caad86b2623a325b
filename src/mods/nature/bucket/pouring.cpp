#include "mods/nature/bucket/pouring.hpp"

#include <fmt/format.h>

#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/nature/bucket/bucket.hpp"
#include "platform/map/map.hpp"
#include "platform/players/chat.hpp"

namespace terravox {
namespace {

/// Above this pointed height a limited player pours no lava, and other liquids only onto something.
constexpr int pouring_height_limit = 8;
/// Above this pointed height a limited player pours nothing at all.
constexpr int pouring_ceiling = 64;

struct PouredForm {
  std::string_view source;
  std::string_view poured;
};

/// High up, a limited player's water stays where it is put instead of flooding the land below.
constexpr PouredForm poured_forms[] = {
    {"default:water_source", "default:water_source_poured"},
    {"default:river_water_source", "default:river_water_source_poured"},
};

constexpr char lava_source[] = "default:lava_source";

/// The pointed cell when it gives way, else the loaded cell in front of it when that does.
std::optional<NodePos> pouring_cell(const Map& map, const AimTarget& aim) {
  const std::optional<Node> pointed = map.read_node_if_loaded(aim.aim_node_pos);
  if (pointed && pointed->traits().is_replaceable) return aim.aim_node_pos;

  const std::optional<Node> in_front = map.read_node_if_loaded(aim.aim_place_pos);
  if (in_front && in_front->traits().is_replaceable) return aim.aim_place_pos;
  return std::nullopt;
}

std::string_view poured_form_of(std::string_view source) {
  for (const PouredForm& form : poured_forms) {
    if (form.source == source) return form.poured;
  }
  return source;
}

/// What a limited player may pour there; nothing, after telling them why, where they may not.
std::optional<std::string_view> limited_pour(Game& game, const Bucket& bucket, std::string_view source,
                                             const AimTarget& aim, NodePos cell, std::string_view name) {
  if (aim.aim_node_pos.y <= pouring_height_limit) return source;

  if (source == lava_source) {
    game.chat.send_chat_to(name, bucket.S("Too much Lava is bad, right?"));
    return std::nullopt;
  }
  if (aim.aim_node_pos.y > pouring_ceiling || game.map.read_node(cell.below()).is_air()) {
    game.chat.send_chat_to(name, bucket.S("Too much liquid is bad, right?"));
    return std::nullopt;
  }
  return poured_form_of(source);
}

PileResult pour(Game& game, const Bucket& bucket, std::string_view source, ItemPile& pile, PlayerHandle user,
                const AimTarget& aim) {
  if (!aim.is_node()) return pile;
  if (auto answer = let_pointed_node_answer(game, pile, user, aim)) return answer;

  const std::optional<NodePos> cell = pouring_cell(game.map, aim);
  if (!cell) return pile;

  const std::string& name = user.player_login_name();
  const bool limited = bucket.limits_pouring() && !game.accounts.player_has_privileges(name, "server");
  const std::optional<std::string_view> liquid =
      limited ? limited_pour(game, bucket, source, aim, *cell, name) : source;
  if (!liquid) return pile;
  if (bucket.refuses_protected(*cell, name, fmt::format("place {}", *liquid))) return pile;

  game.map.write_node(*cell, *liquid);
  if (!limited && game.operations.creative_for(name)) return pile;
  return game.items.make_item_pile(empty_bucket);
}

}  // namespace

ItemHandler make_pour_handler(const Bucket& bucket, std::string source) {
  return [&bucket, source = std::move(source)](Game& game, ItemPile& pile, PlayerHandle user, const AimTarget& aim) {
    return pour(game, bucket, source, pile, user, aim);
  };
}

}  // namespace terravox
