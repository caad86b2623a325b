// The goods, name and id that a trader keeps in its stored record, and the form that shows them.

#include <cstdlib>

#include "builtin/game.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/creatures/mobs_npc/trade_form.hpp"
#include "mods/creatures/mobs_npc/trade_goods.hpp"
#include "support/records/value_text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

TraderState read_trader(const Value& record) {
  TraderState trader;
  RecordReader::read_fields(record, trader);
  return trader;
}

/// Whatever was read is written and read back as the same, and every offer it holds can be shown.
void check_trader(std::string_view stored) {
  const TraderState trader = read_trader(deserialize_value(stored));
  RecordWriter record;
  record.write_fields(trader);
  const TraderState again = read_trader(deserialize_value(std::move(record).finish()));
  if (again.trades != trader.trades || again.version != trader.version || again.id != trader.id) std::abort();

  if (trader.offer_count() > most_offers) std::abort();
  Game& game = fuzz_game();
  trade_form(game, FormMarkup(), game.tongulib.translator_for("mobs_npc"), trader);
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  fuzz_guarded([&] { check_trader(fuzz_text(data, size)); });
  return 0;
}
