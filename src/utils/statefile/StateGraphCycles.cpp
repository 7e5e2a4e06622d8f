/*
 * Packs the edges by the node they leave, then walks depth first with a path of its own, so a long
 * chain of objects does not use up the call stack. Both ends of an edge must be below count.
 */
#include "utils/statefile/StateGraphCycles.h"

#include <utility>

std::optional<std::uint32_t> StateGraphCycle(std::size_t count, const std::vector<StateGraphEdge>& edges) {
    // Counts are kept one place up, so that summing gives each node's start. Edges 0-1, 0-2 and
    // 2-1 among three nodes count as 0, 2, 0, 1 and sum to 0, 2, 2, 3: node 2 owns only
    // targets[2].
    std::vector<std::uint32_t> firstEdge(count + 1, 0);
    for (const StateGraphEdge& edge : edges)
        ++firstEdge[edge.from + 1];
    for (std::size_t i = 0; i < count; ++i)
        firstEdge[i + 1] += firstEdge[i];
    std::vector<std::uint32_t> targets(edges.size());
    std::vector<std::uint32_t> filled(firstEdge.begin(), firstEdge.end() - 1);
    for (const StateGraphEdge& edge : edges)
        targets[filled[edge.from]++] = edge.to;
    enum : std::uint8_t { kUnseen, kOnPath, kDone };
    std::vector<std::uint8_t> state(count, kUnseen);
    // Each step of the path and the next edge to follow from it.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> path;
    for (std::uint32_t start = 0; start < count; ++start) {
        if (state[start] != kUnseen)
            continue;
        path.push_back({start, firstEdge[start]});
        state[start] = kOnPath;
        while (!path.empty()) {
            auto& [node, next] = path.back();
            if (next == firstEdge[node + 1]) {
                state[node] = kDone;
                path.pop_back();
                continue;
            }
            // The step moves on before push_back, which may invalidate node and next.
            const std::uint32_t to = targets[next++];
            if (state[to] == kOnPath)
                return to;
            if (state[to] == kUnseen) {
                state[to] = kOnPath;
                path.push_back({to, firstEdge[to]});
            }
        }
    }
    return std::nullopt;
}
