#include "platform/mapgen/canvas_room.hpp"

#include <utility>

namespace terravox {
namespace {

thread_local CanvasCells room;

}  // namespace

CanvasCells take_canvas_room() {
  return std::exchange(room, CanvasCells());
}

void keep_canvas_room(CanvasCells cells) {
  room = std::move(cells);
}

void free_canvas_room() {
  // Assigning an empty list would keep the room.
  room = CanvasCells();
}

}  // namespace terravox
