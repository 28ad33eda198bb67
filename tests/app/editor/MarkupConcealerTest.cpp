#include "app/editor/EditorCoordinator.h"
#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"

#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace velto;

namespace {

const char *document = R"(# Heading one
Some **bold** and *it* text with `co**de**` and [@doe] here.
    # not a heading (indented)

## Second {#sec}
- a line\
  continued with ~~gone~~ and ==marked==
Text {>>a note<<} after {==seen==}{>>why<<}.

```
**code stays**
```
Last *words* here.
)";

} // namespace

class MarkupConcealerTest : public testing::Test {
protected:
    void SetUp() override
    {
        id = store.add(QString::fromUtf8(document));
        EditorInputs inputs = store.inputs(id);
        inputs.hideMarkup = true;
        inputs.renderCitations = true;
        inputs.citationLabels = {{QStringLiteral("doe"), QStringLiteral("Doe")}};
        editor = std::make_unique<MarkdownEditor>(inputs);
        editor->resize(700, 500);
        editor->show();
    }
    void TearDown() override
    {
        editor.reset();
        test::drainEvents();
    }
    qint64 at(const char16_t *needle) const { return editor->textView()->editorText().indexOf(QStringView(needle)); }
    bool hidden(qint64 position) const { return editor->formatter().marks().hiddenRunAt(position).has_value(); }

    test::DocumentStore store;
    QUuid id;
    std::unique_ptr<MarkdownEditor> editor;
};

TEST_F(MarkupConcealerTest, WhatIsHiddenAwayFromTheCaret)
{
    CitationTextView *view = editor->textView();
    view->setSelectedRange(TextRange(at(u"Last"), 0));
    editor->coordinator().runPendingWork();
    EXPECT_TRUE(hidden(at(u"# Heading")));
    EXPECT_TRUE(hidden(at(u"**bold")));
    EXPECT_FALSE(hidden(at(u"bold**")));
    EXPECT_FALSE(hidden(at(u"co**de") + 2)); // code keeps its markup
    EXPECT_FALSE(hidden(at(u"# not")));     // indented four spaces: no heading
    EXPECT_TRUE(hidden(at(u"{>>a note")));   // comments hide wherever the caret is
    EXPECT_TRUE(hidden(at(u"{==seen") + 1));
    EXPECT_TRUE(hidden(at(u"\\\n  continued")));  // the hard-break backslash
    EXPECT_FALSE(hidden(at(u"**code stays")));
    ASSERT_FALSE(editor->formatter().marks().labels.isEmpty());
    EXPECT_EQ(editor->formatter().marks().labels.first().label, QStringLiteral("(Doe)"));
    // The caret's paragraph shows its markup, but never its heading marker.
    view->setSelectedRange(TextRange(at(u"bold") + 1, 0));
    EXPECT_FALSE(hidden(at(u"**bold")));
    view->setSelectedRange(TextRange(at(u"Heading") + 2, 0));
    EXPECT_TRUE(hidden(at(u"# Heading")));
}

TEST_F(MarkupConcealerTest, LocalPassesGiveWhatTheFullPassGives)
{
    CitationTextView *view = editor->textView();
    MarkupConcealer &concealer = editor->concealer();
    const auto check = [&](const char *step) {
        const ConcealRanges::Lists local = concealer.lists();
        const ConcealMarks marks = editor->formatter().marks();
        concealer.forgetConcealed();
        concealer.update(*view);
        EXPECT_EQ(local.concealed, concealer.lists().concealed) << step;
        EXPECT_EQ(local.citations, concealer.lists().citations) << step;
        EXPECT_EQ(marks.concealed, editor->formatter().marks().concealed) << step;
    };
    const QList<qint64> caretStops{at(u"Some"), at(u"Last"), at(u"- a line"), at(u"Text {"), at(u"bold"), 0};
    for (qint64 stop : caretStops) {
        view->state().lastCharacterEditTime = 0; // long after the last keystroke
        view->setSelectedRange(TextRange(stop, 0));
        view->setSelectedRange(TextRange(stop + 1, 0));
        check("caret move");
    }
    view->setSelectedRange(TextRange(at(u"Last"), 0));
    QTest::keyClick(view, Qt::Key_Return);
    check("new paragraph");
    QTest::keyClicks(view, QStringLiteral("# New *head* "));
    QTest::keyClick(view, Qt::Key_Return);
    check("typed heading");
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_Backspace);
    check("joined paragraphs");
}

TEST_F(MarkupConcealerTest, TrackedDeletionsHideOnlyWithBothSwitches)
{
    MarkupConcealer &concealer = editor->concealer();
    concealer.trackedDeletions = [] { return QList<TextRange>{TextRange(2, 3)}; };
    concealer.hidesDeletions = true;
    concealer.forgetConcealed();
    concealer.update(*editor->textView());
    EXPECT_FALSE(hidden(3));
    concealer.hidesTrackChanges = true;
    concealer.update(*editor->textView());
    EXPECT_TRUE(hidden(3));
}
