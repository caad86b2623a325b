#include "platform/items/piles/metadata.hpp"

#include <algorithm>

#include "support/records/bytes.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

/// Where the key is, or would be inserted.
auto place_of(auto& fields, std::string_view key) {
  return std::ranges::lower_bound(fields, key, std::less<>{}, &Metadata::Field::key);
}

}  // namespace

bool Metadata::meta_has(std::string_view key) const {
  return !meta_read_text(key).empty();
}

std::string_view Metadata::meta_read_text(std::string_view key) const {
  const auto place = place_of(fields_, key);
  if (place == fields_.end() || place->key != key) return {};
  return place->text;
}

int Metadata::meta_read_int(std::string_view key) const {
  return truncate_to_int(meta_read_number(key));
}

double Metadata::meta_read_number(std::string_view key) const {
  return parse_number(meta_read_text(key)).value_or(0);
}

std::int64_t Metadata::meta_read_int64(std::string_view key) const {
  return parse_whole_number(meta_read_text(key)).value_or(0);
}

void Metadata::meta_put_text(std::string_view key, std::string_view text) {
  const auto place = place_of(fields_, key);
  const bool exists = place != fields_.end() && place->key == key;
  if (text.empty()) {
    if (exists) fields_.erase(place);
  } else if (exists) {
    place->text = text;
  } else {
    fields_.insert(place, {std::string(key), std::string(text)});
  }
}

void Metadata::meta_put_int(std::string_view key, int number) {
  meta_put_text(key, std::to_string(number));
}

void Metadata::meta_put_int64(std::string_view key, std::int64_t number) {
  meta_put_text(key, std::to_string(number));
}

void Metadata::meta_put_number(std::string_view key, double number) {
  meta_put_text(key, number_to_exact_text(number));
}

void Metadata::write_to(ByteWriter& writer) const {
  writer.write_unsigned(fields_.size());
  for (const Field& field : fields_) {
    writer.write_text(field.key);
    writer.write_text(field.text);
  }
}

/// The fields come sorted, as they were written: putting each in its place would take time that grows with the
/// square of their number.
Metadata Metadata::read_from(ByteReader& reader) {
  Metadata metadata;
  for (auto remaining = reader.read_count(); remaining > 0; --remaining) {
    const std::string_view key = reader.read_text();
    const std::string_view text = reader.read_text();
    const bool follows_in_order = metadata.fields_.empty() || metadata.fields_.back().key < key;
    require_sound_record(follows_in_order && !text.empty(), "its fields are not as they were written");
    metadata.fields_.push_back({std::string(key), std::string(text)});
  }
  return metadata;
}

}  // namespace terravox
