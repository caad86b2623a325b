// Submissions of the forms that the game shows by name rather than as a node's own: the bed's, the sign's editor, the
// horse's menu, a mob's naming, the book's, the home menu and the inventory with the menus that its pages lead to.
// They come from clients. The game is one for several players, since some of these forms show only there.
//
// The first line names the way in. Each further line is a field, "name=value", or a bare name, which the client fills
// in as a real one would; an empty line sends the fields so far and lets a step pass.

#include <cstdlib>
#include <memory>

#include "builtin/game.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game_host.hpp"
#include "mods/load_order.hpp"
#include "mods/mobs/mobs/mob.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/server.hpp"
#include "support/text/text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr std::string_view visitor_name = "visitor";
constexpr double midnight = 0;

struct MenuStage {
  std::unique_ptr<GameHost> host;
  std::unique_ptr<Client> client;
  Vec3 arrival;
};

MenuStage make_stage() {
  MenuStage stage;
  stage.host = std::make_unique<GameHost>(
      ServerConfig{
          .data_folder = fuzz_data_folder(),
          .seed = 1,
          .multiplayer = true,
          .settings = {{"mg_name", "flat"}, {"time_speed", "0"}},
      },
      load_all_mods);
  stage.client = std::make_unique<Client>(stage.host->game().platform, [](const ClientEvent&) {});
  stage.host->server().run_guarded([&] {
    if (!stage.client->join(visitor_name)) std::abort();
  });
  stage.arrival = stage.client->player().obj_position();
  return stage;
}

MenuStage& stage() {
  static MenuStage made = make_stage();
  return made;
}

Game& game() {
  return stage().host->game();
}

Client& client() {
  return *stage().client;
}

/// A handler that throws is a fault, so it aborts.
void guarded(FunctionRef<void()> work) {
  if (!stage().host->server().run_guarded(work)) std::abort();
}

NodePos spot() {
  return nearest_node(stage().arrival) + NodePos{1, 0, 0};
}

AimTarget top_face(NodePos pos) {
  return AimTarget::at_node(pos, pos.above());
}

void wield(std::string_view item_name) {
  client().player().player_set_wielded_pile(game().items.make_item_pile(item_name));
}

/// As a player places it, so that the handlers after placing run too.
void place(std::string_view node_name) {
  game().map.write_node(spot(), "air");
  wield(node_name);
  client().right_click(AimTarget::at_node(spot().below(), spot()));
  client().player().player_set_wielded_pile({});
}

void click_placed(std::string_view node_name) {
  place(node_name);
  client().right_click(top_face(spot()));
}

/// A horse of the visitor's own, clicked with the item in hand.
void click_own_horse(std::string_view item_name) {
  const ObjectHandle horse = game().objects.spawn_entity(stage().arrival + Vec3{2, 0, 0}, "mobs_horse:horse_brown");
  Mob* mob = as_mob(horse);
  if (!mob) return;
  mob->tamed = true;
  mob->own.owner = std::string(visitor_name);
  wield(item_name);
  client().right_click(AimTarget::at_object(horse));
}

struct WayIn {
  std::string_view name;
  void (*open)();
};

constexpr WayIn ways_in[] = {
    {"bed",
     [] {
       game().clock.set_day_fraction(midnight);
       click_placed("beds:bed");
     }},
    {"sign", [] { click_placed("signs:sign"); }},
    {"horse menu", [] { click_own_horse("mobs:saddle"); }},
    {"mob name", [] { click_own_horse("mobs:nametag"); }},
    {"book",
     [] {
       wield("default:book");
       client().use({});
     }},
    {"homes", [] { client().type_chat_line("/homes"); }},
    {"inventory", [] { client().open_inventory(); }},
};

const WayIn* find_way_in(std::string_view name) {
  for (const WayIn& way : ways_in) {
    if (way.name == name) return &way;
  }
  return nullptr;
}

void submit_fields(std::string_view text) {
  NameMap<std::optional<std::string>> fields;
  const auto send = [&] {
    client().submit_form(fields);
    game().server.step();
    fields.clear();
  };
  for (const std::string_view line : split_text(text, '\n', EmptyFields::keep)) {
    if (line.empty()) {
      send();
      continue;
    }
    const std::size_t equals = line.find('=');
    fields[std::string(line.substr(0, equals))] =
        equals == std::string_view::npos ? std::nullopt : std::optional<std::string>(line.substr(equals + 1));
  }
  send();
}

/// Back where the visitor joined, alive, on their feet and with empty hands, and nothing left of the last input.
void clear_up() {
  client().close_form();
  client().player().player_set_wielded_pile({});
  for (const ObjectHandle& object : game().objects.nearby_objects(stage().arrival, 8)) {
    if (!object.as_player()) object.obj_despawn();
  }
  game().map.write_node(spot(), "air");
  game().server.step();
  if (client().player().obj_health() <= 0) client().request_respawn();
  client().go_to(stage().arrival);
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzHeading input = fuzz_heading(fuzz_text(data, size));
  const WayIn* way = find_way_in(input.first_line);
  if (!way) return 0;
  guarded([&] {
    way->open();
    submit_fields(input.rest);
    clear_up();
  });
  return 0;
}
