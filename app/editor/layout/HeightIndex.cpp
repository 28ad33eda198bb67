/*
 * Stores each paragraph's height beside partial sums, so changing one height updates only the few
 * sums that cover it. A change in the number of paragraphs needs reset, since setHeight only
 * alters existing entries.
 */
#include "app/editor/layout/HeightIndex.h"

namespace velto {

void HeightIndex::reset(std::vector<double> heights)
{
    m_heights = std::move(heights);
    const int n = int(m_heights.size());
    m_tree.assign(n + 1, 0.0);
    m_total = 0;
    for (int i = 0; i < n; ++i) {
        m_total += m_heights[i];
        m_tree[i + 1] += m_heights[i];
        // Handing each finished node to its parent once builds the tree in linear time; node 6
        // adds into 6 + 2 = 8.
        const int parent = (i + 1) + ((i + 1) & -(i + 1));
        if (parent <= n)
            m_tree[parent] += m_tree[i + 1];
    }
}

void HeightIndex::setHeight(int index, double height)
{
    const double delta = height - m_heights.at(index);
    if (delta == 0)
        return;
    m_heights[index] = height;
    m_total += delta;
    for (int i = index + 1; i < int(m_tree.size()); i += i & -i)
        m_tree[i] += delta;
}

double HeightIndex::top(int index) const
{
    double sum = 0;
    for (int i = index; i > 0; i -= i & -i)
        sum += m_tree[i];
    return sum;
}

int HeightIndex::indexAt(double y) const
{
    const int n = int(m_heights.size());
    if (n == 0)
        return -1;
    // The largest count of paragraphs whose heights sum to at most y.
    int position = 0;
    double remaining = y;
    int step = 1;
    while (step * 2 <= n)
        step *= 2;
    // A y on a boundary belongs to the paragraph below: heights 10, 0, 20 with y = 10 give
    // position 2.
    for (; step > 0; step /= 2) {
        const int next = position + step;
        if (next <= n && m_tree[next] <= remaining) {
            position = next;
            remaining -= m_tree[next];
        }
    }
    // `position` paragraphs end at or before y; skip paragraphs of no height.
    int index = std::min(position, n - 1);
    while (index < n - 1 && m_heights[index] <= 0)
        ++index;
    // Trailing paragraphs of no height stop the forward walk at the end, so step back to one with
    // height, or to 0 if none has any.
    while (index > 0 && m_heights[index] <= 0)
        --index;
    return index;
}

} // namespace velto
