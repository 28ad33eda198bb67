// The project search's rows are measured once per excerpt for a width:
// typing a query on lists mostly the same excerpts again at each key.
#include "app/panels/search/SearchHitDelegate.h"

#include "tests/QStringPrinting.h"

#include <QStandardItemModel>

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
    const QString longText = QString(u"fog lay on the water by the breakwater "_qs).repeated(4);
    QStringList snippets;
    for (int i = 0; i < 20; ++i)
        snippets.append((i % 2 ? u"short %1"_qs : longText + u"%1"_qs).arg(i));
    snippets.append(QString()); // a title match has no excerpt
    QStandardItemModel model;
    setSnippets(model, snippets);
    const SearchHitDelegate rows;
    QStyleOptionViewItem option;
    option.font = QFont(u"DejaVu Sans"_qs);
    option.rect = QRect(0, 0, 260, 20);
    const auto askAll = [&] {
        QList<int> heights;
        for (int row = 0; row < model.rowCount(); ++row)
            heights.append(rows.sizeHint(option, model.index(row, 0)).height());
        return heights;
    };
    const QList<int> first = askAll();
    EXPECT_EQ(rows.measuredCount(), 20);
    // Heights follow the excerpt's lines: a long one is taller, none shortest.
    EXPECT_GT(first.at(0), first.at(1));
    EXPECT_LT(first.at(20), first.at(1));

    // The next key lists most of the same excerpts: only the new ones are laid out.
    snippets.replace(3, u"a new excerpt"_qs);
    snippets.append(longText + u"new"_qs);
    setSnippets(model, snippets);
    const QList<int> next = askAll();
    EXPECT_EQ(rows.measuredCount(), 22);
    EXPECT_EQ(next.mid(0, 3), first.mid(0, 3));
    // What was kept is what a fresh measure gives.
    const SearchHitDelegate fresh;
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(next.at(row), fresh.sizeHint(option, model.index(row, 0)).height()) << row;

    // Another width measures again.
    option.rect = QRect(0, 0, 600, 20);
    askAll();
    EXPECT_EQ(rows.measuredCount(), 22 + 21);
    // Back at the first width (a scroll bar gone again) nothing is laid out.
    option.rect = QRect(0, 0, 260, 20);
    EXPECT_EQ(askAll(), next);
    EXPECT_EQ(rows.measuredCount(), 22 + 21);
}
