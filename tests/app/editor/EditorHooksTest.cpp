// What the editor does when other parts of the application address it:
// caret placement, template insertion, focus, scroll reports, and the
// equation sheet's result written through the insertion route.
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/format/EditorNotifications.h"
#include "app/editor/format/EditorPrinting.h"
#include "app/editor/math/EquationEditor.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/NotificationBus.h"
#include "support/EditorTestSupport.h"

#include <QApplication>
#include <QScrollBar>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <gtest/gtest.h>

using namespace velto;
using velto::test::DocumentStore;
using velto::test::drainEvents;

namespace {

// Each test drives a shown editor over a document kept in store. Requests go in through the shared
// NotificationBus or the editor's commands; results are read from the view's buffer, or from the
// store's text, which keeps the review markup.
class EditorHooksTest : public testing::Test {
protected:
    void TearDown() override
    {
        // The editor goes first, so that events left over from its end are run here and not in the
        // next test.
        editor.reset();
        drainEvents();
    }
    // Can be called again within a test: id and view then stand for the new document and editor.
    // view is taken anew each time, since the old one belongs to the editor just replaced.
    void open(const QString &text, bool tracking = false)
    {
        id = store.add(text);
        EditorInputs inputs = store.inputs(id);
        inputs.trackChangesWhileTyping = tracking;
        editor = std::make_unique<MarkdownEditor>(inputs);
        editor->resize(600, 400);
        editor->show();
        view = editor->textView();
    }
    QString idText() const { return id.toString(QUuid::WithoutBraces).toUpper(); }
    static void post(NotificationBus::Name name, const QVariant &object) { NotificationBus::instance().post(name, object); }
    // offset stays a QVariant so that cases can send text or a fraction; without doc the request
    // names the open document.
    QVariantMap caretRequest(const QVariant &offset, const QVariant &doc = {}) const
    {
        return {{QStringLiteral("doc"), doc.isValid() ? doc : QVariant(idText())}, {QStringLiteral("offset"), offset}};
    }
    // Expected markup is written with @Ann, and the name that TrackedEditing::author() returns is
    // put in its place, so the tests do not depend on that name.
    QString tagged(QString markup) const { return markup.replace(QStringLiteral("@Ann"), u'@' + TrackedEditing::author()); }

    DocumentStore store;
    QUuid id;
    std::unique_ptr<MarkdownEditor> editor;
    CitationTextView *view = nullptr;
};

} // namespace

TEST_F(EditorHooksTest, CaretPlacementFromOutsideIsMappedToTheBufferAndRefusedOutsideTheText)
{
    // The document holds a tracked insertion and CR LF line ends: offsets
    // name the document's text, the caret lands in the editor's buffer.
    open(QStringLiteral("ab\r\n{++cd++}{>>@Bo<<}ef \U0001F600 g"));
    const QString published = editor->publishedText();
    ASSERT_EQ(view->editorText(), QStringLiteral("ab\ncdef \U0001F600 g"));
    const qint64 afterMarkup = published.indexOf(u'e');
    const qint64 emoji = published.indexOf(QStringLiteral("\U0001F600"));
    struct Case {
        const char *name;
        QVariantMap request;
        qint64 caret; // -1: untouched
    };
    // CR LF is two units in the document and one in the buffer, so offset 4 lands at 3. The markup
    // around cd has no units in the buffer, so the e behind it lands at 5.
    const QList<Case> cases{
        {"a plain offset", caretRequest(1), 1},
        {"after the line end", caretRequest(4), 3},
        {"after the review markup", caretRequest(afterMarkup), 5},
        {"the very end", caretRequest(qint64(published.size())), view->editorText().size()},
        {"an id in lower case still parses", caretRequest(2, idText().toLower()), 2},
        {"past the end", caretRequest(qint64(published.size()) + 1), -1},
        {"negative", caretRequest(-1), -1},
        {"between the halves of a surrogate pair", caretRequest(emoji + 1), -1},
        {"a number written as text", caretRequest(QStringLiteral("3")), -1},
        {"a fraction", caretRequest(2.5), -1},
        {"another document", caretRequest(1, QUuid::createUuid().toString()), -1},
        {"no document", QVariantMap{{QStringLiteral("offset"), 1}}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The caret starts each case at 7, which none of the accepted requests aims at, so an
        // unmoved caret proves the refusal.
        view->setSelectedRange(TextRange(7, 0));
        post(NotificationBus::Name::PlaceCaret, c.request);
        EXPECT_EQ(view->selectedRange(), TextRange(c.caret < 0 ? 7 : c.caret, 0));
    }
}

TEST_F(EditorHooksTest, TemplatesGoToTheFocusedEditorWithTheirSelectionAndCaret)
{
    open(QStringLiteral("one word two"));
    // A second field inside the editor's own window can take the focus from the view while that
    // window stays active.
    QLineEdit elsewhere(editor.get());
    elsewhere.show();
    elsewhere.setFocus();
    // hasFocus() is true only in the active window, so the window is activated before the focus is
    // relied on.
    QApplication::setActiveWindow(editor.get());
    view->setSelectedRange(TextRange(4, 4));
    // Not focused: not meant for this editor.
    post(NotificationBus::Name::InsertTemplate, QStringLiteral("[{{selection}}]"));
    EXPECT_EQ(view->editorText(), QStringLiteral("one word two"));

    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }, 30000));
    post(NotificationBus::Name::InsertTemplate, QStringLiteral("[{{selection}}]({{cursor}}) {{cursor}}"));
    // The selected word takes the place of its mark, and only the first cursor mark is taken out;
    // the second stays as text. The caret lands after the opening parenthesis, at 4 + 7 = 11.
    EXPECT_EQ(view->editorText(), QStringLiteral("one [word]() {{cursor}} two"));
    EXPECT_EQ(view->selectedRange(), TextRange(11, 0));
    // Without a caret mark the caret follows the inserted text; a template
    // is one undo step.
    post(NotificationBus::Name::InsertTemplate, QStringLiteral("X"));
    EXPECT_EQ(view->selectedRange(), TextRange(12, 0));
    view->undo();
    EXPECT_EQ(view->editorText(), QStringLiteral("one [word]() {{cursor}} two"));
}

TEST_F(EditorHooksTest, TemplatesOverASelectionAreTrackedWhileTracking)
{
    open(QStringLiteral("one word two"), true);
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }, 30000));
    view->setSelectedRange(TextRange(4, 4));
    post(NotificationBus::Name::InsertTemplate, QStringLiteral("<{{cursor}}>"));
    drainEvents();
    EXPECT_EQ(store.texts.value(id), tagged(QStringLiteral("one {~~word~><>~~}{>>@Ann<<} two")));
    // The caret sits between the new brackets, after the struck-out word.
    EXPECT_EQ(view->selectedRange(), TextRange(9, 0));
}

TEST_F(EditorHooksTest, FocusGoesOnlyToTheEditorOfTheNamedDocument)
{
    open(QStringLiteral("text"));
    QLineEdit elsewhere(editor.get());
    elsewhere.show();
    elsewhere.setFocus();
    QApplication::setActiveWindow(editor.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return elsewhere.hasFocus(); }, 30000));
    post(NotificationBus::Name::FocusEditor, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    // PlaceCaret also takes the id in lower case; here only the form that idText() gives matches.
    post(NotificationBus::Name::FocusEditor, idText().toLower()); // compared exactly
    EXPECT_TRUE(elsewhere.hasFocus());
    post(NotificationBus::Name::FocusEditor, idText());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }, 30000));
}

TEST_F(EditorHooksTest, ScrollReportsCarryTheFractionOncePerPause)
{
    struct Case {
        double offset;
        double range;
        double fraction;
    };
    // A range of 1 counts as nothing to scroll and gives 0 even at offset 5. Offsets outside the
    // range are held to its ends, as 120 of 100 and -3 show.
    for (const Case &c : QList<Case>{{0, 0, 0}, {5, 1, 0}, {50, 100, 0.5}, {100, 100, 1}, {120, 100, 1}, {-3, 100, 0}})
        EXPECT_DOUBLE_EQ(EditorNotifications::scrollFraction(c.offset, c.range), c.fraction) << c.offset << "/" << c.range;

    QString lines;
    for (int i = 0; i < 400; ++i)
        lines += QStringLiteral("line %1\n").arg(i);
    open(lines);
    editor->coordinator().runPendingWork();
    drainEvents();
    QScrollBar *bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    // Each report beside where the view stood when it was posted.
    QList<std::pair<QVariantMap, double>> reports;
    // Declared after reports, so it is destroyed first and ends the connection before the list its
    // handler writes to is gone.
    QObject receiver;
    QObject::connect(&NotificationBus::instance(), &NotificationBus::editorScrolled, &receiver,
                     [&](const QVariant &object) {
                         reports.append({object.toMap(), EditorNotifications::scrollFraction(bar->value(), bar->maximum())});
                     });
    // Five steps reach half the range and the jump below goes to the end, with no turn of the
    // event loop between them. A report from on the way would show about 0.5 at most and fail the
    // check for more than 0.9.
    for (int step = 1; step <= 5; ++step)
        bar->setValue(bar->maximum() * step / 10);
    bar->setValue(bar->maximum());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }, 30000));
    // The steps on the way were never reported: the first report is the
    // position where the scrolling paused.
    const QVariantMap report = reports.first().first;
    EXPECT_EQ(report.value(QStringLiteral("docID")).toString(), idText());
    // (Laying out the paragraphs scrolled into view may refine the range
    // a little; moves of 0.001 or less are not reported.)
    EXPECT_NEAR(report.value(QStringLiteral("fraction")).toDouble(), reports.first().second, 0.001);
    EXPECT_GT(report.value(QStringLiteral("fraction")).toDouble(), 0.9);
}

TEST_F(EditorHooksTest, AnEquationsResultIsWrittenLikeTypingAndCutToTheTextOfNow)
{
    open(QStringLiteral("a $x^2$ b"), true);
    // The range covers the formula with its dollars. The new TeX is trimmed and, with true as the
    // last argument, set on its own line between double dollars.
    EXPECT_TRUE(editor->commands().commitEquation(TextRange(2, 5), QStringLiteral(" y "), true));
    drainEvents();
    // Line breaks inside a tracked insertion stay plain text.
    EXPECT_EQ(store.texts.value(id),
              tagged(QStringLiteral("a {~~$x^2$~>$$~~}{>>@Ann<<}\n{++y++}{>>@Ann<<}\n{++$$++}{>>@Ann<<} b")));
    // The whole replacement, tracked pieces and line breaks together, is one undo step.
    view->undo();
    drainEvents();
    EXPECT_EQ(store.texts.value(id), QStringLiteral("a $x^2$ b"));

    // Without tracking the formula is replaced; a range the text no longer
    // reaches is cut to it.
    open(QStringLiteral("short $a$"));
    // The text ends at 9, so [6, 46) becomes [6, 9); the caret follows the new formula, at 6 + 3.
    EXPECT_TRUE(editor->commands().commitEquation(TextRange(6, 40), QStringLiteral("b"), false));
    EXPECT_EQ(view->editorText(), QStringLiteral("short $b$"));
    EXPECT_EQ(view->selectedRange(), TextRange(9, 0));
}

TEST_F(EditorHooksTest, TheEditEquationActionOpensTheSheetOnTheFormula)
{
    open(QStringLiteral("Energy $x^2$ here"));
    // The caret stands inside the formula [7, 12) with nothing selected, which is enough for the
    // action to find it.
    view->setSelectedRange(TextRange(9, 0));
    EXPECT_TRUE(editor->commands().applyFormat(QStringLiteral("editEquation")));
    EquationEditor *sheet = editor->findChild<EquationEditor *>();
    if (!sheet) // the sheet belongs to the window
        sheet = editor->window()->findChild<EquationEditor *>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->tex(), QStringLiteral("x^2"));
    sheet->reject();
    drainEvents();
    EXPECT_EQ(view->editorText(), QStringLiteral("Energy $x^2$ here"));
}

TEST_F(EditorHooksTest, PrintingTakesTheFocusedEditorsTextAsWrittenInBlackOnWhite)
{
    EXPECT_EQ(EditorPrinting::jobTitle(QString()), QStringLiteral("Document"));
    EXPECT_EQ(EditorPrinting::jobTitle(QStringLiteral("  ")), QStringLiteral("Document"));
    EXPECT_EQ(EditorPrinting::jobTitle(QStringLiteral("Novel")), QStringLiteral("Novel"));
    EXPECT_EQ(EditorPrinting::fallbackFont().pointSizeF(), 12);
    const auto fallback = EditorPrinting::printable(QStringLiteral("x"), std::nullopt);
    EXPECT_EQ(fallback->defaultFont(), EditorPrinting::fallbackFont());

    struct Printed {
        QString text;
        QString title;
        QColor color;
    };
    QList<Printed> printed;
    // The runner takes the place of real printing. It gets the document by reference, so the text,
    // the title and the colour of the first fragment are copied out during the call.
    EditorPrinting::setRunner([&](QTextDocument &document, const QString &title, QWidget *) {
        printed.append({document.toPlainText(), title, document.begin().begin().fragment().charFormat().foreground().color()});
    });
    open(QStringLiteral("# Title\n{++new++}{>>@Bo<<} text"));
    editor->setWindowTitle(QString());
    QLineEdit elsewhere(editor.get());
    elsewhere.show();
    elsewhere.setFocus();
    QApplication::setActiveWindow(editor.get());
    NotificationBus::instance().post(NotificationBus::Name::PrintEditor);
    EXPECT_TRUE(printed.isEmpty()); // not the editor the writer works in

    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }, 30000));
    NotificationBus::instance().post(NotificationBus::Name::PrintEditor);
    // The runner refers to the local list, so it is taken out before that list ends with the test.
    EditorPrinting::setRunner({});
    ASSERT_EQ(printed.size(), 1);
    // The print holds the document's text with its review markup, while the view's buffer shows
    // the insertion as plain words.
    EXPECT_EQ(printed.at(0).text, QStringLiteral("# Title\n{++new++}{>>@Bo<<} text"));
    EXPECT_EQ(printed.at(0).title, QStringLiteral("Document"));
    EXPECT_EQ(printed.at(0).color, QColor(Qt::black));
    EXPECT_EQ(view->editorText(), QStringLiteral("# Title\nnew text"));
}
