#pragma once
// Reads a binary object stream into a Graph, strictly. Only these records are accepted: the
// header (root id positive, header id -1, version 1.0), libraries, class records with members and
// types, class records with id, single-dimension class arrays, primitive arrays, member
// references, nulls and the final MessageEnd, which must end the input. Every class record must
// match one of the expected classes exactly (class name, member names, member types and their
// order; library names are not compared). Ids must be unique; every reference must name an
// object defined in the stream, of the kind and class its member or array declares; every object
// but the root is referenced exactly once (the graph is a tree). Allocation is bounded by the
// input's size: declared lengths are checked against the bytes left before anything is reserved.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/nrbf/NrbfGraph.h"

namespace ail::nrbf {

// The graph, or nullopt with `error` naming the first problem and its byte offset.
std::optional<Graph> ReadGraph(std::span<const uint8_t> bytes, std::span<const ClassInfo> expected,
                               std::string* error = nullptr);

}  // namespace ail::nrbf
