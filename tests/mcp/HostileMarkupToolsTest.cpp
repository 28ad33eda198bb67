// velto-mcp's reading and writing tools on documents full of hostile review
// markup: 30,000 unclosed openers of each kind and 30,000 nested
// highlights. Every call must answer (no crash, no runaway time or memory
// under ASan) and a write must leave the accepted and original views as the
// tool promises; a refusal leaves the file byte for byte as it was.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "support/McpFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using velto::VeltoMCPWorkspace;
using namespace velto;

namespace {

// Builds six documents that are hard to parse, each ending in the same sentence with one word to
// quote, and runs one test for each. The test takes the document by its index, writes it into a
// new project, reads it in three views, adds a comment, then writes it afresh and suggests an
// edit. After each write it compares the accepted and original views of the file with those of the
// text before.
QList<std::pair<const char *, QByteArray>> documents()
{
    constexpr int n = 30000;
    QList<std::pair<const char *, QByteArray>> out;
    // Each opener is three characters, so 90,000 characters of openers stand before the sentence,
    // and UNIQUE lies behind all of them.
    for (const char *opener : {"{++", "{--", "{~~", "{==", "{>>"})
        out.append({opener, QByteArray(opener).repeated(n) + " The harbour was UNIQUE.\n"});
    out.append({"nested highlights",
                QByteArray("{==").repeated(n) + "x" + QByteArray("==}").repeated(n) + " The harbour was UNIQUE.\n"});
    return out;
}

class HostileMarkupTools : public ::testing::TestWithParam<int> {
protected:
    QTemporaryDir dir;
    QString project;

    // Makes the whole project again and sets `project`, so it must run before text() or
    // workspace(). Calling it a second time undoes what the tools wrote.
    void write(const QByteArray &text)
    {
        project = mcptest::writeProject(dir.path(), "H.velto", "H",
                                        {mcptest::doc("A0000000-0000-4000-8000-000000000001", "Story", "story.md")});
        mcptest::writeFile(project + "/story.md", text);
    }
    QString text() const { return QString::fromUtf8(mcptest::readFile(project + "/story.md")); }
    // A new workspace for each call, so nothing remembered from one call can help the next.
    VeltoMCPWorkspace workspace() const { return VeltoMCPWorkspace({project}, {{"VELTO_MCP_AUTHOR", "Claude"}}); }
};

// The range ends before the number of documents, so a document added to the list gets its test
// without a change here.
INSTANTIATE_TEST_SUITE_P(Documents, HostileMarkupTools, ::testing::Range(0, int(documents().size())));

} // namespace

TEST_P(HostileMarkupTools, ReadAddAndSuggestAnswer)
{
    const auto [name, bytes] = documents().at(GetParam());
    SCOPED_TRACE(name);
    write(bytes);
    const QString original = text();

    for (const char *view : {"accepted", "original", "raw"}) {
        const auto read = mcptest::call(workspace(), "read_document",
                                        {{"document", "Story"}, {"view", view}, {"max_chars", 100}});
        EXPECT_FALSE(read.isError) << read.text.toStdString();
    }

    const auto comment = mcptest::call(workspace(), "add_comment",
                                       {{"document", "Story"}, {"quote", "UNIQUE"}, {"comment", "Is it?"}});
    // Both outcomes are allowed. A comment that is written must change neither view, as it adds
    // markup but no text.
    if (comment.isError) {
        EXPECT_EQ(text(), original) << comment.text.toStdString();
    } else {
        EXPECT_EQ(CriticMarkup::accept(text()), CriticMarkup::accept(original));
        EXPECT_EQ(CriticMarkup::reject(text()), CriticMarkup::reject(original));
    }

    write(bytes);
    const auto suggestion = mcptest::call(workspace(), "suggest_edit",
                                          {{"document", "Story"}, {"find", "UNIQUE"}, {"replace", "quiet"}});
    if (suggestion.isError) {
        EXPECT_EQ(text(), original) << suggestion.text.toStdString();
    } else {
        EXPECT_EQ(CriticMarkup::reject(text()), CriticMarkup::reject(original));
        // The suggestion must show in the accepted view alone: there UNIQUE becomes "quiet" and
        // nothing else differs, while the original view stays as it was.
        QString expected = CriticMarkup::accept(original);
        expected.replace(QStringLiteral("UNIQUE"), QStringLiteral("quiet"));
        EXPECT_EQ(CriticMarkup::accept(text()), expected);
    }
}
