#include "app/editor/outline/OutlineBlockSelection.h"
#include "app/editor/outline/OutlineNewline.h"
#include "app/editor/outline/OutlinePointer.h"

#include <gtest/gtest.h>

using namespace velto;
namespace OT = OutlineText;

namespace {

// "|" marks the caret.
std::pair<QString, qint64> outlineRuleCaret(const char *withCaret)
{
    QString text = QString::fromUtf8(withCaret);
    const qint64 caret = text.indexOf(u'|');
    text.remove(caret, 1);
    return {text, caret};
}

} // namespace

TEST(OutlineRulesTest, BlockSelectionKeys)
{
    using A = OutlineBlockSelection::Action;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        A action;
    };
    const QList<Case> cases{
        {Qt::Key_Up, Qt::NoModifier, A::previous},
        {Qt::Key_Down, Qt::ShiftModifier | Qt::KeypadModifier, A::extendDown},
        {Qt::Key_Up, Qt::ShiftModifier | Qt::AltModifier, A::moveUp},
        {Qt::Key_Down, Qt::AltModifier, A::moveDown},
        {Qt::Key_C, Qt::ControlModifier, A::copy},
        {Qt::Key_X, Qt::ControlModifier, A::cut},
        {Qt::Key_V, Qt::ControlModifier, A::release}, // pastes over the block
        {Qt::Key_A, Qt::ControlModifier, A::selectAll},
        {Qt::Key_Delete, Qt::NoModifier, A::remove},
        {Qt::Key_Backspace, Qt::NoModifier, A::remove},
        {Qt::Key_Tab, Qt::NoModifier, A::indent},
        {Qt::Key_Backtab, Qt::ShiftModifier, A::outdent},
        {Qt::Key_Return, Qt::NoModifier, A::finish},
        {Qt::Key_Escape, Qt::NoModifier, A::keep},
        {Qt::Key_PageDown, Qt::ShiftModifier, A::keep},
        {Qt::Key_Left, Qt::NoModifier, A::release},
        {Qt::Key_Right, Qt::ShiftModifier, A::release},
        {Qt::Key_Up, Qt::ControlModifier, A::release},
        {Qt::Key_Q, Qt::NoModifier, A::swallow}, // typing never replaces a block
        {Qt::Key_Q, Qt::ShiftModifier, A::swallow},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OutlineBlockSelection::actionFor(c.key, c.modifiers), c.action) << c.key;

    // Items 1, 3, 4 and 7 are visible (the others folded away or no items).
    const QList<qsizetype> visible{1, 3, 4, 7};
    const OutlineBlockSelection one{3, 3};
    EXPECT_EQ(one.moved(A::next, visible), (OutlineBlockSelection{4, 4}));
    EXPECT_EQ(one.moved(A::previous, visible), (OutlineBlockSelection{1, 1}));
    EXPECT_EQ(one.moved(A::extendDown, visible), (OutlineBlockSelection{3, 4}));
    const OutlineBlockSelection two{3, 4};
    EXPECT_EQ(two.moved(A::extendDown, visible), (OutlineBlockSelection{3, 7}));
    EXPECT_EQ(two.moved(A::next, visible), (OutlineBlockSelection{7, 7}));   // from the lower end
    EXPECT_EQ(two.moved(A::previous, visible), (OutlineBlockSelection{1, 1})); // from the upper end
    EXPECT_FALSE((OutlineBlockSelection{7, 7}).moved(A::extendDown, visible)); // the last: a beep
    EXPECT_FALSE((OutlineBlockSelection{1, 1}).moved(A::previous, visible));
}

TEST(OutlineRulesTest, ReturnMakesItems)
{
    struct Case {
        const char *before;
        bool shift;
        QSet<qint64> folds;
        std::optional<qint64> zoom;
        const char *after; // nullptr: the ordinary Return
        bool renumber = false;
        bool typed = true;
    };
    const QList<Case> cases{
        {"- ab|cd\n", false, {}, {}, "- ab\n- |cd\n"},
        // A task item repeats only its marker.
        {"- [ ] task|\n", false, {}, {}, "- [ ] task\n- |\n"},
        {"1. a\n2. b\n3. c|\n4. d\n", false, {}, {}, "1. a\n2. b\n3. c\n4. |\n4. d\n", true},
        {"9) x|", false, {}, {}, "9) x\n10) |", true},
        // Shift: a continuation line under the item's text.
        {"- a|b\n", true, {}, {}, "- a\n  |b\n"},
        {"10. a|\n", true, {}, {}, "10. a\n    |\n"},
        // An open item with children gets a first child, a folded one a
        // sibling after its hidden children.
        {"- a|\n    - a1\n", false, {}, {}, "- a\n    - |\n    - a1\n"},
        {"- a|\n  - a1\n- b\n", false, {0}, {}, "- a\n  - a1\n- |\n- b\n"},
        // The zoomed item always gets a first child.
        {"- a|\n", false, {}, 0, "- a\n  - |\n"},
        // An empty item: outdented when indented, else it ends the list.
        {"- a\n  - |\n", false, {}, {}, "- a\n- |\n", false, false},
        {"- |", false, {}, {}, "|"},
        {"- a\n\n- |\n", false, {}, {}, "- a\n\n|\n"},
        // A continuation line belongs to its item.
        {"- a\n  more|\n", false, {}, {}, "- a\n  more\n- |\n"},
        // Not an item, or a selection: the ordinary Return.
        {"plain|\n", false, {}, {}, nullptr},
        {"# Heading|\n", false, {}, {}, nullptr},
    };
    for (const Case &c : cases) {
        const auto [text, caret] = outlineRuleCaret(c.before);
        const std::optional<OutlineNewline::Change> change =
            OutlineNewline::onReturn(text, TextRange(caret, 0), c.shift, c.zoom, c.folds);
        if (!c.after) {
            EXPECT_FALSE(change) << c.before;
            continue;
        }
        ASSERT_TRUE(change) << c.before;
        QString result = text;
        result.replace(change->range.location, change->range.length, change->replacement);
        result.insert(change->caret, u'|');
        EXPECT_EQ(result, QString::fromUtf8(c.after)) << c.before;
        EXPECT_EQ(change->renumber, c.renumber) << c.before;
        EXPECT_EQ(change->typed, c.typed) << c.before;
        EXPECT_EQ(change->unfold.has_value(), c.zoom.has_value()) << c.before;
    }
    EXPECT_FALSE(OutlineNewline::onReturn(QStringLiteral("- abc\n"), TextRange(2, 2), false, {}, {}));
}

TEST(OutlineRulesTest, DragsAndDropPlaces)
{
    EXPECT_FALSE(OutlinePointer::isDrag(QPointF(10, 10), QPointF(13, 10)));
    EXPECT_TRUE(OutlinePointer::isDrag(QPointF(10, 10), QPointF(14, 10)));
    EXPECT_TRUE(OutlinePointer::isDrag(QPointF(10, 10), QPointF(13, 13)));

    OutlinePointer::DropGeometry leaf;
    leaf.marker = QRectF(20, 100, 7, 16);
    leaf.text = QRectF(20, 100, 300, 16);
    leaf.rightEdge = 400;
    using P = OT::DropPlace;
    const auto placeAt = [](const OutlinePointer::DropGeometry &g, QPointF p) { return OutlinePointer::dropAt(p, g); };
    // Upper half: before, the indicator on the text's top.
    const OutlinePointer::Drop before = placeAt(leaf, QPointF(100, 104));
    EXPECT_EQ(before.place, P::Before);
    EXPECT_EQ(before.indicator, QRectF(20, 99, 380, 2));
    // Lower half of a leaf: a sibling left of marker + step (21) + 8, a child right of it.
    EXPECT_EQ(placeAt(leaf, QPointF(49, 112)).place, P::After);
    const OutlinePointer::Drop child = placeAt(leaf, QPointF(50, 112));
    EXPECT_EQ(child.place, P::Child);
    EXPECT_EQ(child.indicator, QRectF(41, 115, 359, 2));
    // An open item with children takes a child; a folded one a sibling.
    OutlinePointer::DropGeometry parent = leaf;
    parent.hasChildren = true;
    EXPECT_EQ(placeAt(parent, QPointF(30, 112)).place, P::Child);
    parent.folded = true;
    EXPECT_EQ(placeAt(parent, QPointF(30, 112)).place, P::After);
    // The zoomed item always takes a child.
    parent.isZoomed = true;
    EXPECT_EQ(placeAt(parent, QPointF(30, 101)).place, P::Child);

    // Never onto the dragged item's own subtree.
    const QString text = QStringLiteral("- a\n  - a1\n    - a2\n- b\nplain\n");
    const QList<OT::Line> lines = OT::outline(text);
    EXPECT_FALSE(OutlinePointer::canDropOn(0, 0, lines));
    EXPECT_FALSE(OutlinePointer::canDropOn(0, 2, lines));
    EXPECT_TRUE(OutlinePointer::canDropOn(0, 3, lines));
    EXPECT_TRUE(OutlinePointer::canDropOn(2, 0, lines));
    EXPECT_FALSE(OutlinePointer::canDropOn(0, 4, lines)); // no marker
}

TEST(OutlineRulesTest, Breadcrumb)
{
    const QString twentyEight(28, u'x');
    const QString twentyNine(29, u'y');
    const QString text = QStringLiteral("# Part\n- ") + twentyNine + QStringLiteral("\n  - ") + twentyEight
                         + QStringLiteral("\n    - \n");
    const QList<OT::Line> lines = OT::outline(text);
    EXPECT_EQ(OutlinePointer::crumbLabel(lines[0], text), QStringLiteral("Part"));
    EXPECT_EQ(OutlinePointer::crumbLabel(lines[1], text), QString(27, u'y') + QStringLiteral("…"));
    EXPECT_EQ(OutlinePointer::crumbLabel(lines[2], text), twentyEight);
    EXPECT_EQ(OutlinePointer::crumbLabel(lines[3], text), QStringLiteral("…"));

    const QList<OutlinePointer::Crumb> crumbs = OutlinePointer::breadcrumb(text, lines[2].start);
    ASSERT_GE(crumbs.size(), 3);
    EXPECT_EQ(crumbs.first().label, QStringLiteral("Document"));
    EXPECT_FALSE(crumbs.first().start);
    EXPECT_EQ(crumbs.last().label, twentyEight);
    EXPECT_EQ(crumbs.last().start, std::optional<qint64>(lines[2].start));
    EXPECT_EQ(crumbs[crumbs.size() - 2].start, std::optional<qint64>(lines[1].start));
    EXPECT_TRUE(OutlinePointer::breadcrumb(text, lines[2].start + 1).isEmpty()); // no line starts there
}
