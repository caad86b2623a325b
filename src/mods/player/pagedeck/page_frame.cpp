/*
 * Wraps a page's content in the form's size and the shared backdrop.
 */
#include "mods/player/pagedeck/page_frame.hpp"

namespace terravox {

FormMarkup PageFrame::make_formspec(const FormMarkup& content, bool show_inv, Vec2 size) const {
  FormMarkup form;
  form.form_size(size.x, size.y).append(backdrop_);
  if (show_inv) {
    // Three rows from index 9, thus slots 9 to 35.
    form.form_list(loc_viewer, "main", {0.01, 4.51, 9, 3}, 9);
    form.form_list(loc_viewer, "main", {0.01, 7.74, 9, 1});
  }
  form.append(content);
  return form;
}

}  // namespace terravox
