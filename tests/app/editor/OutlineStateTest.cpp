#include "app/editor/outline/OutlineState.h"
#include "app/model/core/Preferences.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

const QString outline = QStringLiteral("- Fruit\n"
                                       "  - Apple\n"
                                       "  - Pear\n"
                                       "- Tools\n"
                                       "  - Saw\n"
                                       "- Fruit\n"
                                       "  - Plum\n");

qint64 lineStart(const QString &text, const QString &line)
{
    return text.indexOf(line);
}

QStringList shownLines(const QString &text, const QList<TextRange> &hidden)
{
    QString shown = text;
    for (auto range = hidden.crbegin(); range != hidden.crend(); ++range)
        shown.remove(range->location, range->length);
    return shown.split(u'\n', Qt::SkipEmptyParts);
}

class OutlineStateTest : public testing::Test {
protected:
    Preferences preferences{QString()};
    const QUuid document = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
};

} // namespace

TEST_F(OutlineStateTest, FoldsComeBackByContentAfterReopening)
{
    {
        OutlineState state(preferences);
        state.loadDocument(document);
        ASSERT_TRUE(state.setOn(true));
        state.toggleFold(lineStart(outline, QStringLiteral("- Tools")));
        state.toggleFold(lineStart(outline, QStringLiteral("- Fruit\n  - Plum")));
        EXPECT_EQ(shownLines(outline, state.hiddenRanges(outline)),
                  (QStringList{"- Fruit", "  - Apple", "  - Pear", "- Tools", "- Fruit"}));
        state.loadDocument(other); // saves
    }
    EXPECT_EQ(preferences.stringList(OutlineState::foldsKey(document)), (QStringList{"Tools", "Fruit"}));
    EXPECT_TRUE(preferences.stringValue(OutlineState::outlinerDocumentsKey).contains(document.toString(QUuid::WithoutBraces)));

    // Reopened with lines moved: the same items fold again. Of two items
    // with the same text, the first one takes the one stored key.
    const QString moved = QStringLiteral("Intro\n\n") + outline;
    OutlineState reopened(preferences);
    reopened.loadDocument(document);
    EXPECT_FALSE(reopened.isOn()); // a document opens outside the mode
    reopened.setOn(true);
    EXPECT_TRUE(reopened.hiddenRanges(QString()).isEmpty()); // keys wait for text
    EXPECT_EQ(shownLines(moved, reopened.hiddenRanges(moved)),
              (QStringList{"Intro", "- Fruit", "- Tools", "- Fruit", "  - Plum"}));

    // An item edited while closed comes back unfolded.
    const QString edited = QString(outline).replace(QStringLiteral("- Tools"), QStringLiteral("- Gear"));
    OutlineState third(preferences);
    third.loadDocument(document);
    third.setOn(true);
    EXPECT_EQ(shownLines(edited, third.hiddenRanges(edited)),
              (QStringList{"- Fruit", "- Gear", "  - Saw", "- Fruit", "  - Plum"}));
}

TEST_F(OutlineStateTest, FoldingZoomAndEdits)
{
    OutlineState state(preferences);
    state.loadDocument(document);
    state.setOn(true);
    const qint64 apple = lineStart(outline, QStringLiteral("  - Apple"));
    // A childless item folds its parent; a top-level childless item cannot fold.
    EXPECT_TRUE(state.foldAt(outline, apple + 4));
    EXPECT_TRUE(state.foldStarts().contains(0));
    EXPECT_FALSE(state.foldAt(QStringLiteral("- alone\n- other\n"), 2));
    // Zooming into a folded item unfolds it and hides the rest.
    state.setZoom(0);
    EXPECT_FALSE(state.foldStarts().contains(0));
    EXPECT_EQ(shownLines(outline, state.hiddenRanges(outline)), (QStringList{"- Fruit", "  - Apple", "  - Pear"}));
    EXPECT_FALSE(state.isVisible(lineStart(outline, QStringLiteral("- Tools")) + 1));
    state.setZoom(std::nullopt);

    // Return typed at the very start of a folded item moves its fold along.
    const qint64 tools = lineStart(outline, QStringLiteral("- Tools"));
    state.toggleFold(tools);
    state.hiddenRanges(outline);
    state.adjustForEdit(tools, 1, 1, true);
    EXPECT_TRUE(state.foldStarts().contains(tools + 1));
    // Deleting across an item's start drops its fold.
    state.adjustForEdit(tools - 2, 0, -4, false);
    EXPECT_TRUE(state.foldStarts().isEmpty());

    // An item that lost its children loses its fold at the next pass.
    state.toggleFold(0);
    const QString childless = QStringLiteral("- Fruit\n- Tools\n");
    state.hiddenRanges(childless);
    EXPECT_TRUE(state.foldStarts().isEmpty());
    EXPECT_FALSE(preferences.contains(OutlineState::foldsKey(document)));

    // Leaving the mode empties the folds and the listing.
    state.toggleFold(0);
    state.setOn(false);
    EXPECT_TRUE(state.foldStarts().isEmpty());
    EXPECT_TRUE(state.hiddenRanges(outline).isEmpty());
    EXPECT_FALSE(preferences.stringValue(OutlineState::outlinerDocumentsKey).contains(document.toString(QUuid::WithoutBraces)));
}
