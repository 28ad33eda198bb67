#pragma once

#include <cstddef>
#include <vector>

namespace velto::GraphRepulsion {

// The push every node of the graph's layout feels from every other: for a
// pair at offset d (this node minus the other) it is push·d/|d|², so nodes
// part faster the closer they are. Two nodes on one point part in a fixed
// direction chosen by the lower index of the pair.

// Up to this many nodes every pair is summed exactly; above it the far
// groups of nodes act as one node at their centre.
inline constexpr std::size_t exactLimit = 400;
// How wide a group may look from a node, as its side over its distance,
// and still count as one.
inline constexpr double openingAngle = 0.8;

// Adds the push of every pair to fx and fy, pair by pair: n²/2 pairs.
void addExact(const std::vector<double> &x, const std::vector<double> &y, double push, std::vector<double> &fx,
              std::vector<double> &fy);

// Adds the same push, with groups of nodes that lie far from a node (seen
// under less than `angle`) taken as one at their centre of mass: a tree of
// quadrants, about n·log n work instead of n².
void addApproximate(const std::vector<double> &x, const std::vector<double> &y, double push,
                    std::vector<double> &fx, std::vector<double> &fy, double angle = openingAngle);

// The exact sum for a small graph, the grouped one for a big one.
void add(const std::vector<double> &x, const std::vector<double> &y, double push, std::vector<double> &fx,
         std::vector<double> &fy);

} // namespace velto::GraphRepulsion
