/*
 * Has the C library return free heap pages, keeping no spare room on top.
 */
#include "support/memory/heap_pages.hpp"

#include <malloc.h>

namespace terravox {

void give_back_free_heap_pages() {
  malloc_trim(0);
}

}  // namespace terravox
