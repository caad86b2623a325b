// Submissions of the trader's form, which come from clients. Each line is a field, "name=value", or a bare name; an
// empty line sends the fields so far. The form is open on a trader beside the player, who has something to pay with;
// "ID" in a name stands for that trader's id.

#include <cstdlib>

#include "builtin/game.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_npc/trade_goods.hpp"
#include "mods/mobs/mobs/mob.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/server.hpp"
#include "support/text/text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

ObjectHandle trader() {
  static ObjectHandle found;
  if (found) return found;
  Game& game = fuzz_game();
  found = game.objects.spawn_entity(fuzz_player().player().obj_position() + Vec3{2, 1, 0}, "mobs_npc:trader");
  return found;
}

void submit_fields(std::string_view text, std::string_view trader_id) {
  NameMap<std::optional<std::string>> fields;
  for (const std::string_view line : split_text(text, '\n', EmptyFields::keep)) {
    if (line.empty()) {
      fuzz_player().submit_form(fields);
      fields.clear();
      continue;
    }
    const std::size_t equals = line.find('=');
    fields[replace_all(line.substr(0, equals), "ID", trader_id)] =
        equals == std::string_view::npos ? std::nullopt : std::optional<std::string>(line.substr(equals + 1));
  }
  fuzz_player().submit_form(fields);
}

/// The reader agrees with the submission's own shape: an offer it gives lies within the places of a form.
void check_reader(std::string_view text) {
  FormFields fields;
  for (const std::string_view line : split_text(text, '\n')) fields.values[std::string(line)] = "";
  const std::optional<TradePress> press = read_trade_press(fields);
  if (press && (press->offer < 1 || press->offer > most_offers)) std::abort();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const std::string_view text = fuzz_text(data, size);
  check_reader(text);
  fuzz_guarded([&] {
    fuzz_player_comes_back();
    const ObjectHandle seller = trader();
    if (!seller) return;
    fuzz_player().player().player_inventory_handle().inv_insert("main",
                                                                fuzz_game().items.make_item_pile("default:emerald 9"));
    fuzz_player().right_click(AimTarget::at_object(seller));
    Mob* mob = as_mob(seller);
    submit_fields(text, mob ? std::string_view(mob->extension<TraderState>().id) : "");
    fuzz_player().close_form();
    fuzz_game().server.step();
  });
  return 0;
}
