/*
 * Rewrites text from front to back, replacing each Russian letter found in a table and copying
 * other bytes one at a time.
 */
#include "mods/building/signs/transliteration.hpp"

#include <array>

namespace terravox {
namespace {

struct Spelling {
  std::string_view letter;
  std::string_view latin;
};

// The size must match the entries, 33 small and 33 capital letters. A larger number would add
// entries with an empty letter, which match any text and consume nothing, so transliterate would
// never end.
constexpr std::array<Spelling, 66> spellings{{
    {"а", "a"},  {"б", "b"},  {"в", "v"},   {"г", "g"},   {"д", "d"},  {"е", "e"}, {"ё", "yo"}, {"ж", "zh"},
    {"з", "z"},  {"и", "i"},  {"й", "j"},   {"к", "k"},   {"л", "l"},  {"м", "m"}, {"н", "n"},  {"о", "o"},
    {"п", "p"},  {"р", "r"},  {"с", "s"},   {"т", "t"},   {"у", "u"},  {"ф", "f"}, {"х", "h"},  {"ц", "c"},
    {"ч", "ch"}, {"ш", "sh"}, {"щ", "sch"}, {"ъ", "\""},  {"ы", "y"},  {"ь", "'"}, {"э", "e"},  {"ю", "yu"},
    {"я", "ya"}, {"А", "A"},  {"Б", "B"},   {"В", "V"},   {"Г", "G"},  {"Д", "D"}, {"Е", "E"},  {"Ё", "Yo"},
    {"Ж", "Zh"}, {"З", "Z"},  {"И", "I"},   {"Й", "J"},   {"К", "K"},  {"Л", "L"}, {"М", "M"},  {"Н", "N"},
    {"О", "O"},  {"П", "P"},  {"Р", "R"},   {"С", "S"},   {"Т", "T"},  {"У", "U"}, {"Ф", "F"},  {"Х", "H"},
    {"Ц", "C"},  {"Ч", "Ch"}, {"Ш", "Sh"},  {"Щ", "Sch"}, {"Ъ", "\""}, {"Ы", "Y"}, {"Ь", "'"},  {"Э", "E"},
    {"Ю", "Yu"}, {"Я", "Ya"},
}};

const Spelling* spelling_at(std::string_view rest) {
  for (const Spelling& spelling : spellings) {
    // The letters have two bytes each in UTF-8 and none begins another, so the order of the table
    // does not affect the result.
    if (rest.starts_with(spelling.letter)) return &spelling;
  }
  return nullptr;
}

}  // namespace

std::string transliterate(std::string_view text) {
  std::string latin;
  // Only a first guess: "щ" grows from two bytes to the three of "sch", and the string then
  // enlarges itself.
  latin.reserve(text.size());
  while (!text.empty()) {
    if (const Spelling* spelling = spelling_at(text)) {
      latin += spelling->latin;
      text.remove_prefix(spelling->letter.size());
    } else {
      latin += text.front();
      text.remove_prefix(1);
    }
  }
  return latin;
}

}  // namespace terravox
