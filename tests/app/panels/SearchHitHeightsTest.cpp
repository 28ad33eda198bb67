// The project search's rows take their heights from their excerpts' widths
// where these tell the lines, and lay out the others once per excerpt for a
// width: typing a query on lists mostly the same excerpts again at each key.
#include "app/panels/search/SearchHitDelegate.h"

#include "app/panels/PanelStyle.h"
#include "app/panels/WrappedLineBounds.h"
#include "app/panels/WrappedText.h"

#include "tests/QStringPrinting.h"

#include <QFontMetricsF>
#include <QStandardItemModel>

#include <cmath>

#include <gtest/gtest.h>

using namespace velto;

namespace {

void setSnippets(QStandardItemModel &model, const QStringList &snippets)
{
    model.clear();
    for (const QString &snippet : snippets) {
        auto *item = new QStandardItem(u"Harbour"_qs);
        item->setData(snippet, SearchHitDelegate::snippetRole);
        model.appendRow(item);
    }
}

} // namespace

TEST(SearchHitHeights, EachExcerptIsMeasuredOnceForAWidthAndFont)
{
    QStyleOptionViewItem option;
    option.font = QFont(u"DejaVu Sans"_qs);
    option.rect = QRect(0, 0, 260, 20);
    const QFont caption = PanelStyle::font(option.font, PanelStyle::TextStyle::caption);
    const qreal textWidth = 260 - 12;
    // Excerpts that end near a line's end are laid out to learn their lines;
    // long and short ones are told by their characters' widths.
    const auto endingNearALineEnd = [&](int number) {
        QString text;
        for (const QString &word : u"fog lay on the water by the breakwater where the boats came in at dusk"_qs.split(u' ')) {
            if (QFontMetricsF(caption).horizontalAdvance(text) > textWidth * 1.4)
                break;
            text += word + u' ';
        }
        return text + QString::number(number);
    };
    const QString longText = QString(u"fog lay on the water by the breakwater "_qs).repeated(4);
    QStringList snippets;
    for (int i = 0; i < 30; ++i)
        snippets.append(i % 3 == 0 ? longText + QString::number(i)
                                   : (i % 3 == 1 ? u"short %1"_qs.arg(i) : endingNearALineEnd(i)));
    snippets.append(QString()); // a title match has no excerpt
    const WrappedLineBounds bounds(caption);
    ASSERT_EQ(bounds.lineCount(snippets.at(2), textWidth, 3), std::nullopt) << snippets.at(2).toStdString();
    QStandardItemModel model;
    setSnippets(model, snippets);
    const SearchHitDelegate rows;
    const auto askAll = [&] {
        QList<int> heights;
        for (int row = 0; row < model.rowCount(); ++row)
            heights.append(rows.sizeHint(option, model.index(row, 0)).height());
        return heights;
    };
    const QList<int> first = askAll();
    EXPECT_EQ(rows.measuredCount(), 10);
    // Heights follow the excerpt's lines: a long one is tallest, none shortest.
    EXPECT_GT(first.at(0), first.at(2));
    EXPECT_GT(first.at(2), first.at(1));
    EXPECT_LT(first.at(30), first.at(1));
    // Each is the height of the lines a layout gives.
    QFont title = option.font;
    title.setWeight(QFont::DemiBold);
    const qreal titleLine = QFontMetricsF(title).lineSpacing();
    for (int row = 0; row < 30; ++row)
        EXPECT_EQ(first.at(row), int(std::ceil(12 + titleLine + 2 + WrappedText::height(snippets.at(row), caption, textWidth, 3))))
            << snippets.at(row).toStdString();

    // The next key lists most of the same excerpts: only the new ones are laid out.
    snippets.replace(3, u"a new excerpt"_qs);
    snippets.append(endingNearALineEnd(99));
    setSnippets(model, snippets);
    const QList<int> next = askAll();
    EXPECT_EQ(rows.measuredCount(), 11);
    EXPECT_EQ(next.mid(0, 3), first.mid(0, 3));
    // What was kept is what a fresh measure gives.
    const SearchHitDelegate fresh;
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(next.at(row), fresh.sizeHint(option, model.index(row, 0)).height()) << row;

    // Another width measures again what it cannot tell.
    option.rect = QRect(0, 0, 200, 20);
    askAll();
    const qsizetype atTwoWidths = rows.measuredCount();
    EXPECT_GT(atTwoWidths, 11);
    // Back at the first width (a scroll bar gone again) nothing is laid out.
    option.rect = QRect(0, 0, 260, 20);
    EXPECT_EQ(askAll(), next);
    EXPECT_EQ(rows.measuredCount(), atTwoWidths);
}
