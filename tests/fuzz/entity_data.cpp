// The static data of entities, which each type reads when it is activated, for every type of entity in the game.
// The first line names the type.

#include <cstdlib>

#include "builtin/game.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/server.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr int steps_to_live = 3;

/// Where the entities appear: beside the player, in the active land.
Vec3 spawn_point() {
  return fuzz_player().player().obj_position() + Vec3{2, 1, 0};
}

std::string snapshot(const ObjectHandle& entity) {
  return entity.obj_entity_table()->snapshot_static_data();
}

void live_a_little(std::string_view type_name, std::string_view static_data) {
  Game& game = fuzz_game();
  const ObjectHandle entity = game.objects.spawn_entity(spawn_point(), type_name, static_data);
  if (!entity) return;

  // Data that the entity wrote itself reads back as the same entity.
  const std::string written = snapshot(entity);
  const ObjectHandle copy = game.objects.spawn_entity(spawn_point(), type_name, written);
  if (copy && snapshot(copy) != written) std::abort();

  for (int step = 0; step < steps_to_live; ++step) game.server.step();
  for (const ObjectHandle& spawned : {entity, copy}) {
    if (spawned) spawned.obj_despawn();
  }
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzHeading input = fuzz_heading(fuzz_text(data, size));
  if (!fuzz_game().objects.entity_registry().contains(input.first_line)) return 0;
  fuzz_guarded([&] {
    fuzz_player_comes_back();
    live_a_little(input.first_line, input.rest);
  });
  return 0;
}
