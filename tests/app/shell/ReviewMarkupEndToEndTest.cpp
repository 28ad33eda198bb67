// The real program under a private X server, over a chapter holding
// suggestions and a comment: Find selects only what it finds, Split at
// Selection inside a comment's passage leaves both documents whole, and
// Suggest Edit over a selection ending in a space keeps the space.

#include "tests/app/shell/support/EndToEndFixture.h"

#include "VeltoCore/text/review/CriticMarkup.h"

#include <QDirIterator>
#include <QFile>

namespace velto::testing {
namespace {

// Generous: a sanitizer build on a loaded machine.
constexpr int patience = 60000;

const QPoint editorSpot(700, 440);

class ReviewMarkupEndToEndTest : public EndToEndFixture {
protected:
    void SetUp() override
    {
        EndToEndFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Arrival with a suggested deletion and a comment.
        const QString file = project + QStringLiteral("/Draft/01-arrival.md");
        QFile arrival(file);
        ASSERT_TRUE(arrival.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(arrival.readAll());
        arrival.close();
        text.replace(QStringLiteral("still it stung a little,"), QStringLiteral("still it {--stung a little--}{>>@Claude<<},"));
        text.replace(QStringLiteral("the light had gone amber"),
                     QStringLiteral("the {==light had gone==}{>>@Claude: Which light?<<} amber"));
        ASSERT_TRUE(arrival.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arrival.write(text.toUtf8());
        arrival.close();
        written = text;
        window = openSample();
        ASSERT_TRUE(window) << "no window named Sample was mapped";
        ASSERT_TRUE(session.clickAt(*window, editorSpot));
    }

    bool press(const QStringList &keys) { return session.pressKeys(*window, keys); }
    bool type(const QString &text) { return session.typeInto(*window, text); }
    QString text(const QString &id) const { return QString::fromUtf8(ProjectFiles::document(project, id)); }

    // Finds the words with the find bar and closes it, the match selected.
    bool findAndClose(const QString &words)
    {
        return press({QStringLiteral("ctrl+Home"), QStringLiteral("ctrl+f")}) && type(words)
               && press({QStringLiteral("Escape")});
    }

    QString written;
    std::optional<QString> window;
};

// "stung" is struck: Find finds nothing and leaves nothing selected, so
// the word typed next goes in at the caret and replaces nothing.
TEST_F(ReviewMarkupEndToEndTest, FindOverAStruckWordSelectsNothingThatTypingWouldReplace)
{
    ASSERT_TRUE(findAndClose(QStringLiteral("stung")));
    ASSERT_TRUE(type(QStringLiteral("Hurt ")));
    ASSERT_TRUE(ProjectFiles::waitForText(project, firstChapterID(), QStringLiteral("Hurt "), patience))
        << text(firstChapterID()).toStdString();
    EXPECT_EQ(session.terminateProgram(), 0);
    const QString saved = text(firstChapterID());
    EXPECT_TRUE(saved.contains(QStringLiteral("it {--stung a little--}{>>@Claude<<},"))) << saved.toStdString();
    EXPECT_EQ(QString(saved).remove(QStringLiteral("Hurt ")), written) << saved.toStdString();
}

// The caret inside the comment's passage ("light had| gone"): the first
// document closes the highlight, the new one opens it again, and both read
// as the chapter did.
TEST_F(ReviewMarkupEndToEndTest, SplittingInsideACommentsPassageLeavesBothDocumentsWhole)
{
    ASSERT_TRUE(findAndClose(QStringLiteral("light had")));
    ASSERT_TRUE(press({QStringLiteral("Right"), QStringLiteral("alt+k")}));
    // The new document is shown once it is made; the program then writes
    // everything as it ends.
    ASSERT_TRUE(session.waitForQuiet());
    EXPECT_EQ(session.terminateProgram(), 0);
    // The new document's file, wherever the program put it.
    QString tail;
    QDirIterator files(project + QStringLiteral("/Draft"), {QStringLiteral("*.md")}, QDir::Files);
    while (files.hasNext()) {
        const QByteArray bytes = ProjectFiles::read(files.next());
        if (!bytes.contains("# Arrival") && bytes.contains("amber"))
            tail = QString::fromUtf8(bytes);
    }
    const QString head = text(firstChapterID());
    EXPECT_TRUE(head.trimmed().endsWith(QStringLiteral("the {==light had==}"))) << head.toStdString();
    EXPECT_TRUE(tail.startsWith(QStringLiteral("{== gone==}{>>@Claude: Which light?<<} amber.")))
        << tail.toStdString();
    EXPECT_TRUE(CriticMarkup::isSelfContained(head) && CriticMarkup::isSelfContained(tail));
}

// "with a single " chosen word by word, its trailing space included, and
// suggested as "on one": the space stays before "road".
TEST_F(ReviewMarkupEndToEndTest, ASuggestedEditKeepsTheSelectionsTrailingSpace)
{
    ASSERT_TRUE(findAndClose(QStringLiteral("rock ")));
    ASSERT_TRUE(press({QStringLiteral("Right"), QStringLiteral("ctrl+shift+Right"), QStringLiteral("ctrl+shift+Right"),
                       QStringLiteral("ctrl+shift+Right"), QStringLiteral("alt+shift+m")}));
    const std::optional<QString> sheet = session.waitForWindow(QStringLiteral("^Suggest an Edit$"));
    ASSERT_TRUE(sheet) << "Suggest Edit showed no sheet";
    ASSERT_TRUE(session.pressKeys(*sheet, QStringLiteral("ctrl+a")) && session.typeInto(*sheet, QStringLiteral("on one")));
    // The sheet's Suggest button, at its lower right.
    ASSERT_TRUE(session.clickAt(*sheet, QPoint(820, 590)));
    ASSERT_TRUE(waitUntil([&] { return CriticMarkup::accept(text(firstChapterID())).contains(QStringLiteral("rock on one")); },
                          patience))
        << text(firstChapterID()).toStdString();
    EXPECT_EQ(session.terminateProgram(), 0);
    const QString saved = text(firstChapterID());
    EXPECT_TRUE(CriticMarkup::accept(saved).contains(QStringLiteral("back of rock on one road running"))) << saved.toStdString();
    EXPECT_EQ(CriticMarkup::reject(saved), CriticMarkup::reject(written)) << saved.toStdString();
}

} // namespace
} // namespace velto::testing
