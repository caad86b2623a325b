/*
 * Settles the parameters of a world when it is opened. A stored record wins over the settings;
 * without one, the settings and the given seed make the parameters, which are then stored for
 * later openings. Both sources pass through the same check.
 */
#include "platform/mapgen/generator_params.hpp"

#include <fmt/format.h>

#include "platform/server/settings.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/records/bytes.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

// With another key, an existing world would find no record and be given new parameters.
constexpr std::string_view record_key = "map_generator";
constexpr int max_chunksize = 10;

std::string encode(const MapGeneratorParams& params) {
  ByteWriter writer;
  writer.write_unsigned(params.seed);
  writer.write_text(params.mg_name);
  writer.write_signed(params.chunksize);
  writer.write_signed(params.water_level);
  return writer.take();
}

// The record carries no field names, so the reads must follow the order and kinds of the writes in
// `encode`.
MapGeneratorParams decode(std::string_view record) {
  ByteReader reader(record);
  MapGeneratorParams params;
  params.seed = reader.read_unsigned();
  params.mg_name = reader.read_text();
  params.chunksize = static_cast<int>(reader.read_signed());
  params.water_level = static_cast<int>(reader.read_signed());
  return params;
}

MapGeneratorParams params_of_new_world(const Settings& settings, std::uint64_t seed) {
  MapGeneratorParams params{.seed = seed};
  if (const auto name = settings.setting_text("mg_name")) params.mg_name = *name;
  // Text that is not a whole number becomes 0, which `check` then refuses, so a typing error does
  // not quietly turn into the default size.
  if (const auto size = settings.setting_text("chunksize")) params.chunksize = parse_integer(*size).value_or(0);
  return params;
}

void check(const MapGeneratorParams& params) {
  const std::string& name = params.mg_name;
  if (name != continents_generator && name != simple_generator && name != flat_generator) {
    throw StorageError(fmt::format(R"(Unknown map generator "{}": mg_name must be "{}", "{}" or "{}")", name,
                                   continents_generator, simple_generator, flat_generator));
  }
  if (params.chunksize < 1 || params.chunksize > max_chunksize) {
    throw StorageError(fmt::format("chunksize must be a whole number from 1 to {}", max_chunksize));
  }
}

}  // namespace

MapGeneratorParams open_generator_params(WorldStore& store, const Settings& settings,
                                         std::uint64_t seed_for_new_world) {
  const std::optional<MapGeneratorParams> stored = store.read_decoded(RecordKind::world, record_key, decode);
  // An existing world keeps its own, but settings that a new world would refuse are refused all the same.
  const MapGeneratorParams from_settings = params_of_new_world(settings, seed_for_new_world);
  check(from_settings);
  MapGeneratorParams params = stored ? *stored : from_settings;
  check(params);
  // Written only after both checks, so refused settings leave no record behind.
  if (!stored) store.write(RecordKind::world, record_key, encode(params));
  return params;
}

}  // namespace terravox
