// The real program under a private X server, over a chapter whose comment
// holds two paragraphs (as an assistant's review adds them and a word
// processor's review imports them): the passage's paragraph reads on
// without a break where the comment is, and the chapter's file keeps the
// comment byte for byte through typing elsewhere and the program's end.

#include "tests/app/shell/support/EndToEndFixture.h"

#include <QFile>

namespace velto::testing {
namespace {

// Generous: a sanitizer build on a loaded machine.
constexpr int patience = 60000;

class CommentParagraphsEndToEndTest : public EndToEndFixture {};

TEST_F(CommentParagraphsEndToEndTest, APassageWithACommentOfTwoParagraphsReadsOnOneLine)
{
    const QString file = project + QStringLiteral("/Draft/01-arrival.md");
    QFile arrival(file);
    ASSERT_TRUE(arrival.open(QIODevice::ReadOnly));
    QString written = QString::fromUtf8(arrival.readAll());
    arrival.close();
    written.replace(QStringLiteral("the light had gone amber"),
                    QStringLiteral("the {==light had gone==}{>>@Claude: Which light?\n\nThe lamp, or the sky?<<} amber"));
    ASSERT_TRUE(arrival.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arrival.write(written.toUtf8());
    arrival.close();

    const std::optional<QString> window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    ASSERT_TRUE(session.clickAt(*window, editorSpot));
    // From the start of the passage's paragraph to the end of its first
    // line: the words after the comment are on it.
    ASSERT_TRUE(session.pressKeys(*window, {QStringLiteral("ctrl+Home"), QStringLiteral("ctrl+f")}));
    ASSERT_TRUE(session.typeInto(*window, QStringLiteral("By the time")));
    ASSERT_TRUE(session.pressKeys(*window, {QStringLiteral("Escape"), QStringLiteral("Home"), QStringLiteral("shift+End"),
                                            QStringLiteral("ctrl+c")}));
    ASSERT_TRUE(waitUntil([&] { return session.clipboardText().value_or(QString()).contains(QStringLiteral("By the time")); },
                          patience));
    const QString line = session.clipboardText().value_or(QString());
    EXPECT_TRUE(line.contains(QStringLiteral("Which light?\n\nThe lamp, or the sky?<<} amber."))) << line.toStdString();

    // Typing at the chapter's end; the comment stays as it was written.
    ASSERT_TRUE(session.pressKeys(*window, {QStringLiteral("ctrl+End")}));
    ASSERT_TRUE(session.typeInto(*window, QStringLiteral(" Then rain.")));
    ASSERT_TRUE(ProjectFiles::waitForText(project, firstChapterID(), QStringLiteral(" Then rain."), patience));
    EXPECT_EQ(session.terminateProgram(), 0);
    const QString saved = QString::fromUtf8(ProjectFiles::document(project, firstChapterID()));
    EXPECT_EQ(QString(saved).remove(QStringLiteral(" Then rain.")), written) << saved.toStdString();
}

} // namespace
} // namespace velto::testing
