#include "app/navigation/graph/GraphRepulsion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace graph_repulsion_test {

using namespace velto;

struct Layout {
    std::vector<double> x;
    std::vector<double> y;
};

// A fixed sequence in [0, 1): the same layouts on every run.
struct Sequence {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    double next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return double(state >> 11) / double(1ull << 53);
    }
};

Layout layoutOf(std::size_t count, const std::function<void(std::size_t, Sequence &, double &, double &)> &place)
{
    Layout layout;
    Sequence sequence;
    for (std::size_t i = 0; i < count; ++i) {
        double x = 0;
        double y = 0;
        place(i, sequence, x, y);
        layout.x.push_back(x);
        layout.y.push_back(y);
    }
    return layout;
}

struct Forces {
    std::vector<double> fx;
    std::vector<double> fy;
};

Forces exactOf(const Layout &layout, double push)
{
    Forces forces{std::vector<double>(layout.x.size()), std::vector<double>(layout.x.size())};
    GraphRepulsion::addExact(layout.x, layout.y, push, forces.fx, forces.fy);
    return forces;
}

Forces approximateOf(const Layout &layout, double push)
{
    Forces forces{std::vector<double>(layout.x.size()), std::vector<double>(layout.x.size())};
    GraphRepulsion::addApproximate(layout.x, layout.y, push, forces.fx, forces.fy);
    return forces;
}

// A big graph's grouped sum pushes every node nearly as the exact pair sum
// does, on the shapes a layout goes through: scattered, in tight clusters,
// on a spiral, and with nodes dropped on one point.
TEST(GraphRepulsionTest, GroupedPushMatchesThePairSum)
{
    // The error of a node's push, against its exact push (or a quarter
    // of the typical push, where the pushes on a node nearly cancel): the
    // median, the 99th percentile and the largest. Tight clusters are the
    // hard case: their near neighbours' groups are large and lopsided.
    struct Case {
        std::string name;
        Layout layout;
        double median;
        double mostNodes;
        double worst;
    };
    const std::vector<Case> cases{
        {"scattered", layoutOf(2000, [](std::size_t, Sequence &s, double &x, double &y) {
             x = 1600 * s.next();
             y = 1200 * s.next();
         }), 0.01, 0.05, 0.08},
        {"clusters", layoutOf(2000, [](std::size_t i, Sequence &s, double &x, double &y) {
             // Twenty chapters of a hundred notes, each in a disc of its own.
             const double angle = 2 * M_PI * double(i % 20) / 20;
             const double r = 30 * std::sqrt(s.next());
             const double t = 2 * M_PI * s.next();
             x = 800 + 500 * std::cos(angle) + r * std::cos(t);
             y = 600 + 400 * std::sin(angle) + r * std::sin(t);
         }), 0.05, 0.25, 0.4},
        {"spiral", layoutOf(1500, [](std::size_t i, Sequence &, double &x, double &y) {
             const double r = 480 * std::sqrt(double(i + 1) / 1500);
             x = 800 + r * std::cos(double(i) * 2.399963229728653);
             y = 600 + r * std::sin(double(i) * 2.399963229728653);
         }), 0.01, 0.05, 0.08},
        {"stacked", layoutOf(600, [](std::size_t i, Sequence &s, double &x, double &y) {
             // A third of the nodes on one point, the rest around them.
             if (i % 3 == 0) {
                 x = 700;
                 y = 500;
             } else {
                 x = 1600 * s.next();
                 y = 1200 * s.next();
             }
         }), 0.001, 0.001, 0.001},
    };
    const double push = 60 * 60;
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const Forces exact = exactOf(test.layout, push);
        const Forces grouped = approximateOf(test.layout, push);
        const std::size_t n = test.layout.x.size();
        double typical = 0;
        for (std::size_t i = 0; i < n; ++i)
            typical += std::hypot(exact.fx[i], exact.fy[i]) / double(n);
        ASSERT_GT(typical, 0);
        std::vector<double> errors;
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_TRUE(std::isfinite(grouped.fx[i]) && std::isfinite(grouped.fy[i]));
            const double off = std::hypot(grouped.fx[i] - exact.fx[i], grouped.fy[i] - exact.fy[i]);
            const double own = std::hypot(exact.fx[i], exact.fy[i]);
            errors.push_back(off / std::max(own, 0.25 * typical));
        }
        std::sort(errors.begin(), errors.end());
        EXPECT_LT(errors[n / 2], test.median);
        EXPECT_LT(errors[n * 99 / 100], test.mostNodes);
        EXPECT_LT(errors.back(), test.worst);
    }
}

// A small graph is summed pair by pair, to the last bit; nodes on one
// point part in the same direction whichever sum is taken.
TEST(GraphRepulsionTest, SmallGraphsAreSummedExactlyAndStackedNodesPart)
{
    for (const std::size_t count : {std::size_t(2), std::size_t(17), GraphRepulsion::exactLimit}) {
        const Layout layout = layoutOf(count, [](std::size_t, Sequence &s, double &x, double &y) {
            x = 1600 * s.next();
            y = 1200 * s.next();
        });
        Forces chosen{std::vector<double>(count), std::vector<double>(count)};
        GraphRepulsion::add(layout.x, layout.y, 900, chosen.fx, chosen.fy);
        const Forces exact = exactOf(layout, 900);
        EXPECT_EQ(chosen.fx, exact.fx) << count;
        EXPECT_EQ(chosen.fy, exact.fy) << count;
    }

    // Two pairs, each on one point, far from each other.
    const Layout pairs{{100, 100, 900, 900}, {100, 100, 900, 900}};
    for (const Forces &forces : {exactOf(pairs, 900), approximateOf(pairs, 900)}) {
        EXPECT_GT(forces.fx[0], 0);
        EXPECT_LT(forces.fx[1], 0);
        EXPECT_GT(forces.fx[2], 0);
        EXPECT_LT(forces.fx[3], 0);
        // Each pair as a whole is pushed away from the other.
        EXPECT_LT(forces.fx[0] + forces.fx[1], 0);
        EXPECT_NEAR(forces.fx[0] + forces.fx[1], -(forces.fx[2] + forces.fx[3]), 1e-6);
        EXPECT_NEAR(forces.fy[0] + forces.fy[1], -(forces.fy[2] + forces.fy[3]), 1e-6);
    }
    EXPECT_TRUE(approximateOf(Layout{{5}, {5}}, 900).fx == std::vector<double>{0});
}

} // namespace graph_repulsion_test
