// A reply of megabytes on screen: its message shows the beginning with the
// way to the rest, builds its blocks only near the screen, and the whole
// reply opens read-only in a window of its own.

#include "tests/QStringPrinting.h"
#include "tests/app/support/WaitUntil.h"

#include "app/assistant/MarkdownMessageView.h"
#include "app/assistant/WholeReplyWindow.h"
#include "app/model/assist/ReplyExcerpt.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::testing;

namespace {

QString hugeReply()
{
    QString reply;
    int n = 0;
    while (reply.size() < 5 * 1024 * 1024)
        reply += u"Paragraph %1 of an endless reply, with **bold** words.\n\n"_qs.arg(++n);
    return reply;
}

qsizetype blockLabels(const MarkdownMessageView &view)
{
    qsizetype count = 0;
    for (const QLabel *label : view.findChildren<QLabel *>())
        count += label->text().startsWith(u"Paragraph "_qs);
    return count;
}

TEST(LongReply, AHugeReplyBuildsOnlyItsBeginningUntilItIsScrolledNear)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(500, 400);
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    // A screenful of other rows above the reply, as in a long chat.
    auto *above = new QWidget(holder);
    above->setFixedHeight(5000);
    column->addWidget(above);
    auto *view = new MarkdownMessageView(12, holder);
    column->addWidget(view);
    area.setWidget(holder);
    const QString reply = hugeReply();
    view->setMarkdown(reply);
    // At once only its first blocks (at most a batch), and the note with the way to the rest.
    EXPECT_GE(view->feed().built(), 8);
    EXPECT_LE(view->feed().built(), LazyBlockFeed::batch);
    EXPECT_EQ(blockLabels(*view), view->feed().built());
    ASSERT_TRUE(view->cutRow()->isVisibleTo(view));
    const QList<QLabel *> labels = view->cutRow()->findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels.first()->text().startsWith(u"Showing the first "_qs));

    area.show();
    // Far below the screen nothing more is built...
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_LE(view->feed().built(), 2 * LazyBlockFeed::batch);
    // ...and scrolled to, it builds until its frontier is out of reach, never
    // past what the excerpt holds.
    area.verticalScrollBar()->setValue(view->y());
    const qsizetype before = view->feed().built();
    ASSERT_TRUE(waitUntil([&] { return view->feed().built() > before; }));
    for (int i = 0; i < 50; ++i)
        QApplication::processEvents();
    // A screen or two of blocks, not the whole excerpt.
    EXPECT_FALSE(view->feed().isComplete());
    EXPECT_LE(view->feed().total(), ReplyExcerpt::shownLimit / 40);
    // A reader going on to the end builds the rest.
    QScrollBar *bar = area.verticalScrollBar();
    ASSERT_TRUE(waitUntil(
        [&] {
            bar->setValue(bar->maximum());
            return view->feed().isComplete();
        },
        30000)) << view->feed().built() << " of " << view->feed().total();
    EXPECT_EQ(blockLabels(*view), view->feed().total());
    EXPECT_EQ(view->markdown(), reply);
}

// Paragraphs, items, quotes and headings in turn, as long as a reply that
// is cut.
QString mixedReply()
{
    QString reply;
    for (int n = 1; reply.size() < 2 * ReplyExcerpt::shownLimit; ++n) {
        const QString words = u"words of block %1 that wrap over several lines in a narrow pane, **bold** "
                              u"and *slanted*, with a `code span` too"_qs.arg(n);
        switch (n % 4) {
        case 0: reply += u"## Heading %1\n\n"_qs.arg(n); break;
        case 1: reply += u"Paragraph of "_qs + words + u"\n\n"_qs; break;
        case 2: reply += u"- An item of "_qs + words + u"\n\n"_qs; break;
        default: reply += u"> A quote of "_qs + words + u"\n\n"_qs; break;
        }
    }
    return reply;
}

TEST(LongReply, EachBlockIsLaidOutOnceAtItsWidthByTheTurnThatMakesIt)
{
    // The layout that places a batch must find its labels measured: left to
    // it, a whole batch was laid out in one pass after the turn's budget.
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.resize(420, 400);
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    auto *view = new MarkdownMessageView(12, holder);
    column->addWidget(view);
    area.setWidget(holder);
    area.show();
    ASSERT_TRUE(waitUntil([&] { return view->width() > 0; }));
    view->setMarkdown(mixedReply());
    const auto labels = [&] { return qsizetype(view->findChildren<QLabel *>().size()) - 1; }; // less the cut note
    const auto markers = [&] {
        qsizetype count = 0;
        for (const QLabel *label : view->findChildren<QLabel *>())
            count += label->text() == u"\u2022"_qs;
        return count;
    };
    // The first blocks, measured as they were made.
    EXPECT_EQ(view->labelLayouts(), labels() - markers());
    // A reader going on to the end builds the rest, and no label is ever
    // laid out again (nor measured at a width it does not get).
    QScrollBar *bar = area.verticalScrollBar();
    ASSERT_TRUE(waitUntil(
        [&] {
            bar->setValue(bar->maximum());
            return view->feed().isComplete();
        },
        30000));
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_GT(view->feed().total(), LazyBlockFeed::batch * 4);
    EXPECT_EQ(view->labelLayouts(), labels() - markers());

    // A wider pane lays each label out once more, and every label then has
    // the height its wrapped lines need at its new width.
    const int narrow = view->width();
    area.resize(640, 400);
    ASSERT_TRUE(waitUntil([&] { return view->width() > narrow; }));
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_EQ(view->labelLayouts(), 2 * (labels() - markers()));
    for (const QLabel *label : view->findChildren<QLabel *>()) {
        if (label->wordWrap() && !view->cutRow()->isAncestorOf(label)) {
            ASSERT_EQ(label->height(), label->heightForWidth(label->width())) << qPrintable(label->text());
        }
    }
}

TEST(LongReply, AShortReplyIsWholeAndHasNoWayToMore)
{
    MarkdownMessageView view(12);
    view.setMarkdown(u"Paragraph one.\n\nParagraph two."_qs);
    EXPECT_TRUE(view.feed().isComplete());
    EXPECT_EQ(blockLabels(view), 2);
    EXPECT_FALSE(view.cutRow()->isVisibleTo(&view));
}

TEST(LongReply, TheWholeReplyOpensReadOnlyAndFillsWithoutHoldingTheWindow)
{
    QWidget top;
    auto *view = new MarkdownMessageView(12, &top);
    const QString reply = hugeReply();
    view->setMarkdown(reply);
    auto *button = view->cutRow()->findChild<QPushButton *>(u"replyShowWhole"_qs);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), u"Show the Whole Reply"_qs);
    button->click();
    auto *window = top.findChild<WholeReplyWindow *>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->textView()->isReadOnly());
    // One slice at first; the rest as the event loop turns.
    EXPECT_EQ(window->textView()->document()->characterCount() - 1, WholeReplyWindow::slice);
    ASSERT_TRUE(waitUntil([&] { return window->isFilled(); }, 30000));
    EXPECT_EQ(window->textView()->toPlainText(), reply);
    EXPECT_EQ(window->textView()->textCursor().position(), 0);
    window->close();
}

} // namespace
