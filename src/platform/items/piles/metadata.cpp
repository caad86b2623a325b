/*
 * Stores texts under keys in a vector sorted by key, so that a lookup is a binary search. An empty
 * text is not stored: putting one erases the field, so being present and having a text mean the
 * same. The number beside a text has to be set or reset together with it. It is not written out,
 * so a field read from a record is parsed until a number is put there again.
 */
#include "platform/items/piles/metadata.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "support/records/bytes.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

/// Where the key is, or would be inserted.
auto place_of(auto& fields, std::string_view key) {
  // With keys `a` and `c`, both `b` and `c` lead to the place of `c`, so callers compare the key
  // before they use the field.
  return std::ranges::lower_bound(fields, key, std::less<>{}, &Metadata::Field::key);
}

}  // namespace

bool Metadata::meta_has(std::string_view key) const {
  return !meta_read_text(key).empty();
}

std::string_view Metadata::meta_read_text(std::string_view key) const {
  const Field* field = find(key);
  return field ? std::string_view(field->text) : std::string_view();
}

int Metadata::meta_read_int(std::string_view key) const {
  return truncate_to_int(meta_read_number(key));
}

double Metadata::meta_read_number(std::string_view key) const {
  const Field* field = find(key);
  if (!field) return 0;
  return field->number ? *field->number : parse_number(field->text).value_or(0);
}

std::int64_t Metadata::meta_read_int64(std::string_view key) const {
  return parse_whole_number(meta_read_text(key)).value_or(0);
}

bool Metadata::meta_put_text(std::string_view key, std::string_view text) {
  const auto place = place_of(fields_, key);
  const bool exists = place != fields_.end() && place->key == key;
  if (!exists) {
    if (!text.empty()) fields_.insert(place, {std::string(key), std::string(text)});
    return !text.empty();
  }
  if (place->text == text) return false;

  if (text.empty()) {
    fields_.erase(place);
  } else {
    place->text = text;
    // The old number does not belong to the new text, and `meta_read_number` would go on returning
    // it.
    place->number.reset();
  }
  return true;
}

void Metadata::meta_put_int(std::string_view key, int number) {
  meta_put_text(key, std::to_string(number));
}

void Metadata::meta_put_int64(std::string_view key, std::int64_t number) {
  meta_put_text(key, std::to_string(number));
}

/// No two finite numbers share a text, not even a zero and its negative, so a field that keeps its number is compared
/// by that number alone.
bool Metadata::meta_put_number(std::string_view key, double number) {
  const auto place = place_of(fields_, key);
  const bool keeps_number = place != fields_.end() && place->key == key && place->number;
  if (keeps_number && std::isfinite(number)) {
    // Comparing bits tells 0.0 from -0.0, which `==` would call equal and so leave the old text in
    // place.
    if (std::bit_cast<std::uint64_t>(*place->number) == std::bit_cast<std::uint64_t>(number)) return false;

    place->text.clear();
    append_exact_number(place->text, number);
    place->number = number;
    return true;
  }

  const bool changed = meta_put_text(key, number_to_exact_text(number));
  // The place is searched again because `meta_put_text` may have inserted the field, which
  // invalidates iterators. An infinity or NaN keeps its text only.
  if (std::isfinite(number)) place_of(fields_, key)->number = number;
  return changed;
}

const Metadata::Field* Metadata::find(std::string_view key) const {
  const auto place = place_of(fields_, key);
  return place == fields_.end() || place->key != key ? nullptr : &*place;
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
    // The order is strict, so a repeated key fails as well as one that sorts lower; `find` relies
    // on both.
    const bool follows_in_order = metadata.fields_.empty() || metadata.fields_.back().key < key;
    require_sound_record(follows_in_order && !text.empty(), "its fields are not as they were written");
    metadata.fields_.push_back({std::string(key), std::string(text)});
  }
  return metadata;
}

}  // namespace terravox
