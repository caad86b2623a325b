#include "mods/building/beds/bed_form.hpp"

#include "mods/world/default/default_mod.hpp"

namespace terravox {
namespace {

constexpr double form_width = 8;
constexpr double form_height = 11;
constexpr Vec2 label_position{2.2, 5};

}  // namespace

FormMarkup make_bed_form_base(const DefaultMod& base, const Translator& S) {
  FormMarkup form;
  form.form_size(form_width, form_height, true).form_no_prepend().append(base.gui_bg);
  form.form_exit_button({2, 10, 4, 0.75}, leave_button, S("Leave Bed"));
  return form;
}

FormMarkup finished_bed_form(const FormMarkup& base_form, const Translator& S) {
  FormMarkup form = base_form;
  form.form_label(label_position, S("Good morning."));
  return form;
}

FormMarkup bed_count_form(const FormMarkup& base_form, const Translator& S, BedCount count, bool skip_enabled) {
  FormMarkup form = base_form;
  form.form_label(label_position, S("@1 of @2 players are in bed", count.in_bed, count.online));
  if (is_majority(count) && skip_enabled) form.form_exit_button({2, 8.5, 4, 0.75}, force_button, S("Force night skip"));
  return form;
}

}  // namespace terravox
