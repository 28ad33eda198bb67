// Pasting into the program's text fields from a clipboard that holds
// nothing (after a restart, or once the program that copied has quit):
// nothing happens, where Qt's text control alone would crash the program.
// A clipboard that holds text still pastes it.

#include "app/editor/view/CitationTextView.h"
#include "app/shell/TextFieldPastes.h"
#include "app/widgets/ClipboardOffer.h"
#include "tests/app/shell/support/ShellTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace velto::testing {
namespace {

class TextFieldPastesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        guard = std::make_unique<TextFieldPasteGuard>();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
    // A clipboard nobody holds, as X11 offers it: data without a format.
    static void emptyTheClipboard() { QGuiApplication::clipboard()->setMimeData(new QMimeData); }

    struct Field {
        const char *name;
        std::function<QWidget *()> make;
        std::function<QString(QWidget *)> text;
    };
    static std::vector<Field> fields()
    {
        return {
            {"plain text field", [] { return new QPlainTextEdit(QStringLiteral("Arrival")); },
             [](QWidget *w) { return static_cast<QPlainTextEdit *>(w)->toPlainText(); }},
            {"text field", [] { return new QTextEdit(QStringLiteral("Arrival")); },
             [](QWidget *w) { return static_cast<QTextEdit *>(w)->toPlainText(); }},
            {"editor",
             [] {
                 auto *view = new CitationTextView;
                 view->setPlainText(QStringLiteral("Arrival"));
                 return view;
             },
             [](QWidget *w) { return static_cast<CitationTextView *>(w)->editorText(); }},
        };
    }

    std::unique_ptr<TextFieldPasteGuard> guard;
};

TEST_F(TextFieldPastesTest, AnEmptyClipboardPastesNothingAndTextOnItPastes)
{
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_V, Qt::ControlModifier},
                                                              {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const Field &field : fields())
        for (const auto &[key, modifiers] : keys) {
            SCOPED_TRACE(std::string(field.name) + (key == Qt::Key_V ? ", Ctrl+V" : ", Shift+Insert"));
            std::unique_ptr<QWidget> widget(field.make());
            widget->show();
            emptyTheClipboard();
            ASSERT_FALSE(clipboardOffersData());
            QTest::keyClick(widget.get(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(widget.get(), key, modifiers);
            EXPECT_EQ(field.text(widget.get()), QStringLiteral("Arrival"));

            QGuiApplication::clipboard()->setText(QStringLiteral(" and after"));
            ASSERT_TRUE(clipboardOffersData());
            QTest::keyClick(widget.get(), key, modifiers);
            EXPECT_EQ(field.text(widget.get()), QStringLiteral("Arrival and after"));
        }
}

// The editor's paste, reached by Edit ▸ Paste or a drop past any key: data
// without a single format puts nothing in.
TEST_F(TextFieldPastesTest, TheEditorTakesNothingFromDataWithoutAFormat)
{
    CitationTextView view;
    view.setPlainText(QStringLiteral("Arrival"));
    emptyTheClipboard();
    view.paste();
    EXPECT_EQ(view.editorText(), QStringLiteral("Arrival"));
}

} // namespace
} // namespace velto::testing
