#pragma once

#include <vector>

#include "platform/map/cell_array.hpp"
#include "support/memory/mapped_allocator.hpp"

namespace terravox {

/// The cells of a canvas, in memory that leaves the process once it is freed.
using CanvasCells = std::vector<NodeCell, MappedAllocator<NodeCell>>;

/// Each thread that paints chunks keeps the room of its last canvas for the next, since fresh memory of this size costs
/// more than the painting of it. A thread that has nothing left to paint gives it back to the system, so that the
/// memory of the world's making does not stay once the land is made.
CanvasCells take_canvas_room();
void keep_canvas_room(CanvasCells cells);
void free_canvas_room();

}  // namespace terravox
