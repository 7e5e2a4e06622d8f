#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The graph of shared objects a cycle would show in: an edge from each shared object to every
// shared object referred to from inside it (through the objects it holds by value). A cycle is an
// object that contains itself, which no pointer graph of the game holds and which would never be
// freed; the writer and the reader refuse it alike.
struct StateGraphEdge {
    std::uint32_t from;
    std::uint32_t to;
};

// A node on a cycle among count nodes numbered from 0, the first one found walking from the lowest
// node; none when there is no cycle.
std::optional<std::uint32_t> StateGraphCycle(std::size_t count, const std::vector<StateGraphEdge>& edges);
