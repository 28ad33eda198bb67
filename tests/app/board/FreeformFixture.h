/*
 * Builds a fresh project and board view for each test, sends synthetic mouse events to the canvas
 * viewport, and reads the outcome back from the model's board list. Positions are given in board
 * points and mapped to viewport pixels when used, so they follow the current zoom and scroll.
 * drag, click and put drain the event queue before they return; a bare mouse call does not, so a
 * test using it settles by itself.
 */
#pragma once

// A folder of three documents on its freeform board, offscreen, and the
// pointer driven over it in board points.

#include "app/board/view/CorkboardView.h"
#include "app/board/view/FreeformCanvas.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/board/ProjectBoards.h"
#include "app/model/core/Preferences.h"
#include "tests/app/binder/BinderTestSupport.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace velto::testing {

class FreeformFixture : public BinderFixture {
protected:
    void SetUp() override
    {
        BinderFixture::SetUp();
        open({folder(QStringLiteral("Draft"),
                     {document(QStringLiteral("A"), QStringLiteral("Draft/A.md")),
                      document(QStringLiteral("B"), QStringLiteral("Draft/B.md")),
                      document(QStringLiteral("C"), QStringLiteral("Draft/C.md"))}),
              standardFolder(QStringLiteral("Research")), standardFolder(QStringLiteral("Trash"))});
        boardPrefs = std::make_unique<Preferences>(temp.filePath(QStringLiteral("board-prefs.json")));
        CorkboardViewOptions options;
        options.prefs = boardPrefs.get();
        options.operations = operations.get();
        options.containerID = id(QStringLiteral("Draft"));
        options.forceFreeform = true;
        board = std::make_unique<CorkboardView>(*model, std::move(options));
        board->resize(1200, 800);
        board->show();
        settle();
    }
    void TearDown() override
    {
        // The view was given raw pointers to the preferences and operations and a reference to the
        // model, so it goes before any of them.
        board.reset();
        boardPrefs.reset();
        BinderFixture::TearDown();
    }
    // Several passes let work queued by one handler run too. It does not wait for time to pass:
    // anything on a later timer needs QTest::qWaitFor.
    void settle()
    {
        for (int i = 0; i < 6; ++i)
            QCoreApplication::processEvents();
    }
    // Dereferenced unchecked, so it relies on forceFreeform in SetUp.
    FreeformCanvas &canvas() const { return *board->freeformCanvas(); }
    QWidget *viewport() const { return canvas().viewport(); }
    QPoint onScreen(const QPointF &boardPoint) const { return canvas().mapFromScene(boardPoint); }
    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        // A move has no button of its own. `buttons` is the state after the event, so a release
        // passes Qt::NoButton.
        QMouseEvent event(type, QPointF(at), viewport()->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, buttons, modifiers);
        QCoreApplication::sendEvent(viewport(), &event);
    }
    // A drag by `travel` screen points from a board point, in steps.
    void drag(const QPointF &from, const QPoint &travel, const std::function<void()> &during = {},
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Travel stays in screen pixels: at zoom 2, 50 of them cover 25 board points.
        const QPoint start = onScreen(from);
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, modifiers);
        // Multiplying before dividing makes the last step land exactly on `travel`: (100, 40)
        // gives (25, 10), (50, 20), (75, 30), (100, 40).
        for (int step = 1; step <= 4; ++step)
            mouse(QEvent::MouseMove, start + travel * step / 4, Qt::LeftButton, modifiers);
        // Runs with the button still down, so passing state such as snap lines can be checked. A
        // failed ASSERT inside leaves only the callback; the release is still sent.
        if (during)
            during();
        mouse(QEvent::MouseButtonRelease, start + travel, Qt::NoButton, modifiers);
        settle();
    }
    void click(const QPointF &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, onScreen(at), Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, onScreen(at), Qt::NoButton, modifiers);
        settle();
    }
    static BoardItem made(BoardItem::Kind kind, const QRectF &rect, const QString &text = {})
    {
        BoardItem item;
        item.id = QUuid::createUuid();
        item.kind = kind;
        item.x = rect.x();
        item.y = rect.y();
        item.width = rect.width();
        item.height = rect.height();
        item.text = text;
        return item;
    }
    static BoardItem joining(const QUuid &from, const QUuid &to)
    {
        BoardItem link = made(BoardItem::Kind::Connector, {});
        link.fromID = from;
        link.toID = to;
        return link;
    }
    void put(const QList<BoardItem> &items)
    {
        ProjectBoardSession::of(*model).boards().setBoardList(id(QStringLiteral("Draft")), items);
        settle();
    }
    // An unknown id gives a default item, not a failure.
    BoardItem stored(const QUuid &object) const
    {
        for (const BoardItem &item : objects())
            if (item.id == object)
                return item;
        return {};
    }
    QList<BoardItem> objects() const
    {
        return ProjectBoardSession::of(*model).boards().boardItemsForBoard(id(QStringLiteral("Draft")));
    }

    std::unique_ptr<Preferences> boardPrefs;
    std::unique_ptr<CorkboardView> board;
};


} // namespace velto::testing
