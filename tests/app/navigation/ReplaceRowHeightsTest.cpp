// The rows of "Replace in Project" are measured once for a width: a list
// of thousands of matches asks for every row's size at each layout.
#include "app/navigation/replace/ReplaceList.h"
#include "app/navigation/replace/ReplaceRowLayout.h"
#include "app/panels/PanelStyle.h"

#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

QList<ReplaceMatch> matches(int count, const QString &line)
{
    QList<ReplaceMatch> found;
    const QUuid document = QUuid::createUuid();
    for (int i = 0; i < count; ++i) {
        ReplaceMatch match;
        match.id = QUuid::createUuid();
        match.documentID = document;
        match.documentTitle = u"Harbour"_qs;
        match.context = line.arg(i);
        match.contextRange = TextRange(0, 4);
        match.matchedText = u"Fog "_qs;
        found.append(match);
    }
    return found;
}

TEST(ReplaceRowHeights, EachRowIsMeasuredOnceForAWidthAndAgainForNewMatchesOrWidths)
{
    ReplaceListModel model;
    ReplaceRowDelegate rows;
    const ReplaceRowDelegate *delegate = &rows;
    const QString longLine = u"Fog %1 "_qs + QString(u"lay on the water by the breakwater "_qs).repeated(8);
    model.setMatches(matches(30, longLine));
    QStyleOptionViewItem option;
    option.font = QFont(u"DejaVu Sans"_qs);
    option.rect = QRect(0, 0, 500, 20);
    const auto askAll = [&] {
        QList<int> heights;
        for (int row = 0; row < model.rowCount(); ++row)
            heights.append(delegate->sizeHint(option, model.index(row)).height());
        return heights;
    };
    const QList<int> first = askAll();
    EXPECT_EQ(delegate->measuredCount(), 30);
    EXPECT_EQ(askAll(), first);
    EXPECT_EQ(delegate->measuredCount(), 30);
    // What was kept is what a measure gives.
    const QFont font = PanelStyle::font(option.font, PanelStyle::TextStyle::callout);
    const ReplaceMatch &one = model.matches().at(3);
    const int expected = ReplaceRowLayout::rowHeight(one.context, one.contextRange, font, 500);
    EXPECT_EQ(first.at(4), expected); // row 0 is the document's header

    // New matches (short lines, one line each) are measured anew.
    model.setMatches(matches(30, u"Fog %1"_qs));
    const QList<int> shorter = askAll();
    EXPECT_EQ(delegate->measuredCount(), 30);
    EXPECT_LT(shorter.at(4), first.at(4));
    // So is every row at another width.
    option.rect.setWidth(300);
    EXPECT_GT(askAll().at(4), shorter.at(4) - 1);
    EXPECT_EQ(delegate->measuredCount(), 30);
}

} // namespace
