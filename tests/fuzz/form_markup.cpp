// The reader of form markup, which stored node metadata holds and clients show, with the typed writer of forms.

#include "platform/forms/form_markup.hpp"

#include <cstdlib>

#include "platform/forms/parsed_form.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

// One rectangle serves every button and field, since same_texts compares texts, counts and check
// marks but no positions.
constexpr FormRect somewhere{1, 2, 3, 1};

/// The texts that were read, written again by the builder, read back the same: its escapes hold for any text.
FormMarkup rewrite(const ParsedForm& form) {
  FormMarkup markup;
  // Elements come out grouped by kind, so their order across kinds is lost. The order within a
  // kind stays, and the comparison by index in same_texts relies on it.
  for (const std::string& label : form.labels) markup.form_label({1, 1}, label);
  for (const ParsedForm::Button& button : form.buttons) markup.form_button(somewhere, button.name, button.caption);
  for (const ParsedForm::TextField& field : form.fields) {
    markup.form_field(somewhere, field.name, field.label, field.value);
  }
  for (const ParsedForm::Checkbox& box : form.checkboxes)
    markup.form_checkbox({1, 1}, box.name, box.label, box.checked);
  return markup;
}

bool same_texts(const ParsedForm& read, const ParsedForm& again) {
  if (again.labels != read.labels) return false;
  // The counts must match before the loops run, because they index both forms up to the sizes of
  // `read`. A text that broke out of its escapes would also show here, as an element too many or
  // too few.
  if (again.buttons.size() != read.buttons.size() || again.fields.size() != read.fields.size()) return false;
  if (again.checkboxes.size() != read.checkboxes.size()) return false;
  for (std::size_t index = 0; index < read.buttons.size(); ++index) {
    if (again.buttons[index].name != read.buttons[index].name) return false;
    if (again.buttons[index].caption != read.buttons[index].caption) return false;
  }
  for (std::size_t index = 0; index < read.fields.size(); ++index) {
    if (again.fields[index].name != read.fields[index].name) return false;
    if (again.fields[index].label != read.fields[index].label) return false;
    if (again.fields[index].value != read.fields[index].value) return false;
  }
  for (std::size_t index = 0; index < read.checkboxes.size(); ++index) {
    if (again.checkboxes[index].name != read.checkboxes[index].name) return false;
    if (again.checkboxes[index].label != read.checkboxes[index].label) return false;
    if (again.checkboxes[index].checked != read.checkboxes[index].checked) return false;
  }
  return true;
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const ParsedForm form = parse_form(fuzz_text(data, size));
  // The rewritten markup is not compared with the input, whose positions and order it does not
  // keep. What counts is that a second reading finds the same texts as the first.
  if (!same_texts(form, parse_form(rewrite(form).text()))) std::abort();
  return 0;
}
