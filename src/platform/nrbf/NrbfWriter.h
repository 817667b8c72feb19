#pragma once
// Writes a Graph as a binary object stream, the way the .NET BinaryFormatter lays it out: the
// header, then objects in first-reference order (a FIFO queue from the root), each library just
// before the first record that names it, the first instance of each class with its full member
// list and later ones pointing back to it (ClassWithId). Ids are handed out in first-reference
// order: the root is 1, and a library takes the next free id when it is first written.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/nrbf/NrbfGraph.h"

namespace ail::nrbf {

// Appends the stream to `out`. False, with `error` and `out` as it was, when the graph is
// malformed: a primitive whose type differs from its member's or array's declared type, an object
// where a primitive belongs or the reverse, or a reference to a missing object.
bool WriteGraph(const Graph& graph, std::vector<uint8_t>& out, std::string* error = nullptr);

}  // namespace ail::nrbf
