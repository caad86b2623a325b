#pragma once

#include "platform/map/map_block.hpp"

namespace terravox {

// A checkpoint stores the contents of hundreds of blocks, each a tree of small allocations: the metadata of each node,
// its fields and their texts, its inventory's lists and their slots; the node timers' handlers read those of one node
// after another. These ask the processor for them ahead, in two rounds a few blocks or nodes apart, so that each round
// asks for what the memory that the round before brought points to.

/// The node's fields and lists.
void prefetch_node_data_outline(const NodeData& data);

/// The texts of the node's fields and the slots of its lists, which the outline brought the addresses of.
void prefetch_node_data_detail(const NodeData& data);

/// The entries of the block's metadata, and what they hold at first remove: their fields and lists, its timers and
/// stored entities. Reads the block and the tree of its metadata.
void prefetch_contents_outline(const MapBlock& block);

/// The details of each of the block's nodes.
void prefetch_contents_detail(const MapBlock& block);

}  // namespace terravox
