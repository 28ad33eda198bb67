#pragma once

#include <vector>

namespace velto {

// The heights of the editor's paragraphs with their running sums, so the
// paragraph at a vertical position and the position of a paragraph are
// found in logarithmic time (a Fenwick tree). Rebuilt in linear time when
// paragraphs are added or removed.
class HeightIndex {
public:
    void reset(std::vector<double> heights);
    int size() const { return int(m_heights.size()); }
    double height(int index) const { return m_heights.at(index); }
    void setHeight(int index, double height);
    // The sum of the heights before `index`.
    double top(int index) const;
    double total() const { return m_total; }
    // The paragraph that holds vertical position `y` (the last one when y is
    // past the end, the first when it is before the start); paragraphs of no
    // height never hold a position. -1 when there are none.
    int indexAt(double y) const;

private:
    std::vector<double> m_heights;
    std::vector<double> m_tree; // 1-based Fenwick tree
    double m_total = 0;
};

} // namespace velto
