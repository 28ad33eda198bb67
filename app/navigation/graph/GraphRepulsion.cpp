#include "app/navigation/graph/GraphRepulsion.h"

#include <algorithm>
#include <array>
#include <QThreadPool>
#include <cmath>
#include <latch>
#include <thread>

namespace velto::GraphRepulsion {

namespace {

// A quadrant holding this few nodes is summed node by node; one this deep
// (nodes nearly on one point) too.
constexpr int leafSize = 8;
constexpr int deepest = 24;
// A graph this big has each node's sum taken on a few threads at once (each
// node's own sum, so the result is the same on one thread or four); a
// smaller one is done before threads would have started.
constexpr std::size_t threadedFrom = 1000;
constexpr unsigned mostThreads = 4;

// The threads that share a step's sums: kept between steps (a layout takes
// a thousand steps or more), apart from the program's common pool so other
// long work never holds a step up.
QThreadPool &helpers()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(int(mostThreads) - 1);
        return true;
    }();
    Q_UNUSED(sized)
    return pool;
}

// Runs `body` over [0, n) in a few parts on the helpers, the first part on
// the calling thread, and returns when every part is done.
template<typename Body>
void inParts(std::size_t n, const Body &body)
{
    const unsigned parts = n < threadedFrom ? 1u : std::clamp(std::thread::hardware_concurrency(), 1u, mostThreads);
    std::latch done(std::ptrdiff_t(parts) - 1);
    for (unsigned part = 1; part < parts; ++part) {
        helpers().start([&body, &done, n, part, parts] {
            body(n * part / parts, n * (part + 1) / parts);
            done.count_down();
        });
    }
    body(0, n / parts);
    done.wait();
}

// The pair's offset from the lower index to the higher, with the fixed
// parting direction for two nodes on one point.
inline void pairOffset(const std::vector<double> &x, const std::vector<double> &y, std::size_t lo, std::size_t hi,
                       double &dx, double &dy)
{
    dx = x[lo] - x[hi];
    dy = y[lo] - y[hi];
    if (std::abs(dx) < 0.01 && std::abs(dy) < 0.01) {
        dx = 0.05 + 0.1 * double(lo % 3);
        dy = 0.1;
    }
}

struct Cell {
    double left = 0;
    double top = 0;
    double side = 0;
    double centreX = 0;
    double centreY = 0;
    double mass = 0;
    // The squared distance beyond which the group pushes as one.
    double farSquared = 0;
    int begin = 0;
    int end = 0;
    std::array<int, 4> children{-1, -1, -1, -1};
    bool leaf = true;
};

// The tree of one step. Its buffers are kept for the next step on the same
// thread, so a step allocates nothing once the layout runs.
class Tree {
public:
    void rebuild(const std::vector<double> &x, const std::vector<double> &y)
    {
        m_x = &x;
        m_y = &y;
        const std::size_t n = x.size();
        m_cells.clear();
        m_order.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            m_order[i] = int(i);
        double minX = x[0], maxX = x[0], minY = y[0], maxY = y[0];
        for (std::size_t i = 1; i < n; ++i) {
            minX = std::min(minX, x[i]);
            maxX = std::max(maxX, x[i]);
            minY = std::min(minY, y[i]);
            maxY = std::max(maxY, y[i]);
        }
        // A little larger than the nodes' extent, so the last ones fall
        // inside the square's right and bottom edges.
        const double side = std::max(maxX - minX, maxY - minY) * 1.000001 + 1e-6;
        m_cells.reserve(n);
        build(0, int(n), minX, minY, side, 0);
    }

    const std::vector<Cell> &cells() const { return m_cells; }
    const std::vector<int> &order() const { return m_order; }
    // The nodes' coordinates in the tree's order: a leaf's nodes lie side
    // by side.
    std::vector<double> orderedX, orderedY;

    void finish(double angle)
    {
        orderedX.resize(m_order.size());
        orderedY.resize(m_order.size());
        for (std::size_t k = 0; k < m_order.size(); ++k) {
            orderedX[k] = (*m_x)[std::size_t(m_order[k])];
            orderedY[k] = (*m_y)[std::size_t(m_order[k])];
        }
        for (Cell &cell : m_cells)
            cell.farSquared = cell.side * cell.side / (angle * angle);
    }

private:
    int build(int begin, int end, double left, double top, double side, int depth)
    {
        const int index = int(m_cells.size());
        m_cells.emplace_back();
        double sumX = 0;
        double sumY = 0;
        for (int k = begin; k < end; ++k) {
            sumX += (*m_x)[std::size_t(m_order[std::size_t(k)])];
            sumY += (*m_y)[std::size_t(m_order[std::size_t(k)])];
        }
        const double mass = double(end - begin);
        Cell cell;
        cell.left = left;
        cell.top = top;
        cell.side = side;
        cell.centreX = sumX / mass;
        cell.centreY = sumY / mass;
        cell.mass = mass;
        cell.begin = begin;
        cell.end = end;
        if (end - begin > leafSize && depth < deepest) {
            cell.leaf = false;
            const double half = side / 2;
            const double midX = left + half;
            const double midY = top + half;
            auto *first = m_order.data() + begin;
            auto *last = m_order.data() + end;
            const std::vector<double> &xs = *m_x;
            const std::vector<double> &ys = *m_y;
            auto *right = std::partition(first, last, [&](int i) { return xs[std::size_t(i)] < midX; });
            auto *lowerLeft = std::partition(first, right, [&](int i) { return ys[std::size_t(i)] < midY; });
            auto *lowerRight = std::partition(right, last, [&](int i) { return ys[std::size_t(i)] < midY; });
            const auto at = [this](const int *pointer) { return int(pointer - m_order.data()); };
            const std::array<std::array<int, 2>, 4> ranges{{{begin, at(lowerLeft)},
                                                            {at(lowerLeft), at(right)},
                                                            {at(right), at(lowerRight)},
                                                            {at(lowerRight), end}}};
            const std::array<std::array<double, 2>, 4> corners{
                {{left, top}, {left, midY}, {midX, top}, {midX, midY}}};
            for (std::size_t q = 0; q < 4; ++q) {
                if (ranges[q][0] < ranges[q][1])
                    cell.children[q] = build(ranges[q][0], ranges[q][1], corners[q][0], corners[q][1], half,
                                             depth + 1);
            }
        }
        m_cells[std::size_t(index)] = cell;
        return index;
    }

    const std::vector<double> *m_x = nullptr;
    const std::vector<double> *m_y = nullptr;
    std::vector<int> m_order;
    std::vector<Cell> m_cells;
};

} // namespace

void addExact(const std::vector<double> &x, const std::vector<double> &y, double push, std::vector<double> &fx,
              std::vector<double> &fy)
{
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double xi = x[i];
        const double yi = y[i];
        double sumX = 0;
        double sumY = 0;
        for (std::size_t j = i + 1; j < n; ++j) {
            double dx = xi - x[j];
            double dy = yi - y[j];
            if (std::abs(dx) < 0.01 && std::abs(dy) < 0.01) {
                dx = 0.05 + 0.1 * double(i % 3);
                dy = 0.1;
            }
            const double f = push / (dx * dx + dy * dy);
            sumX += dx * f;
            sumY += dy * f;
            fx[j] -= dx * f;
            fy[j] -= dy * f;
        }
        fx[i] += sumX;
        fy[i] += sumY;
    }
}

void addApproximate(const std::vector<double> &x, const std::vector<double> &y, double push,
                    std::vector<double> &fx, std::vector<double> &fy, double angle)
{
    const std::size_t n = x.size();
    if (n < 2)
        return;
    thread_local Tree tree;
    tree.rebuild(x, y);
    tree.finish(angle);
    const std::vector<Cell> &cells = tree.cells();
    const std::vector<int> &order = tree.order();
    const double *ox = tree.orderedX.data();
    const double *oy = tree.orderedY.data();
    inParts(n, [&](std::size_t first, std::size_t last) {
        std::vector<int> pending;
        pending.reserve(4 * deepest + 8);
        for (std::size_t i = first; i < last; ++i) {
            const double xi = x[i];
            const double yi = y[i];
            double sumX = 0;
            double sumY = 0;
            pending.clear();
            pending.push_back(0);
            while (!pending.empty()) {
                const Cell &cell = cells[std::size_t(pending.back())];
                pending.pop_back();
                if (cell.leaf) {
                    for (int k = cell.begin; k < cell.end; ++k) {
                        double dx = xi - ox[k];
                        double dy = yi - oy[k];
                        if (std::abs(dx) < 0.01 && std::abs(dy) < 0.01) {
                            const std::size_t j = std::size_t(order[std::size_t(k)]);
                            if (j == i)
                                continue;
                            pairOffset(x, y, std::min(i, j), std::max(i, j), dx, dy);
                            if (j < i) {
                                dx = -dx;
                                dy = -dy;
                            }
                        }
                        const double f = push / (dx * dx + dy * dy);
                        sumX += dx * f;
                        sumY += dy * f;
                    }
                    continue;
                }
                const double dx = xi - cell.centreX;
                const double dy = yi - cell.centreY;
                const double distanceSquared = dx * dx + dy * dy;
                // A group the node lies in is always opened: it would push the
                // node with its own weight.
                if (distanceSquared > cell.farSquared
                    && !(xi >= cell.left && xi < cell.left + cell.side && yi >= cell.top && yi < cell.top + cell.side)) {
                    const double f = push * cell.mass / distanceSquared;
                    sumX += dx * f;
                    sumY += dy * f;
                    continue;
                }
                for (const int child : cell.children) {
                    if (child >= 0)
                        pending.push_back(child);
                }
            }
            fx[i] += sumX;
            fy[i] += sumY;
        }
    });
}

void add(const std::vector<double> &x, const std::vector<double> &y, double push, std::vector<double> &fx,
         std::vector<double> &fy)
{
    if (x.size() <= exactLimit)
        addExact(x, y, push, fx, fy);
    else
        addApproximate(x, y, push, fx, fy);
}

} // namespace velto::GraphRepulsion
