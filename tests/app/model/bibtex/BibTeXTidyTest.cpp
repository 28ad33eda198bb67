/*
 * Compares tidy's output with exact expected strings and then asks pandoc whether the rewritten
 * text still reads as the same references. The string tests run by themselves; only the last test
 * needs pandoc, through cslOf.
 */
#include "app/model/bibtex/BibTeXTidy.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// What pandoc reads from a BibTeX text, as CSL JSON; none without pandoc.
std::optional<QJsonDocument> cslOf(const QString &bibtex)
{
    const QString pandoc = QStandardPaths::findExecutable("pandoc");
    if (pandoc.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(pandoc, {"-f", "bibtex", "-t", "csljson"});
    process.write(bibtex.toUtf8());
    // Closing the channel is pandoc's end of input; left open, pandoc would wait for more text
    // until the timeout.
    process.closeWriteChannel();
    // A timeout or a failed run gives a null document, not nullopt, so the caller doesn't mistake
    // it for a missing pandoc.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QJsonDocument();
    return QJsonDocument::fromJson(process.readAllStandardOutput());
}

} // namespace

TEST(BibTeXTidy, EntriesTakeOneLayout)
{
    const QString input = "junk @ARTICLE(Smith2020,\n  Title = \"A {\"Quoted\"} Title\",\n"
                          "  YEAR = 2020, journal={Nature\n   Physics}\n)\ntrailing text";
    // Names are padded to the longest one: "journal" has seven letters, so "title" gets two extra
    // spaces. The line break inside the journal value shrinks to one space.
    EXPECT_EQ(BibTeXTidy::tidy(input), "@article{Smith2020,\n"
                                       "  title   = {A {\"Quoted\"} Title},\n"
                                       "  year    = {2020},\n"
                                       "  journal = {Nature Physics},\n"
                                       "}\n");
}

TEST(BibTeXTidy, GroupsEdgesAndInputWithoutEntries)
{
    EXPECT_EQ(BibTeXTidy::tidy("no entries here"), "no entries here");
    EXPECT_EQ(BibTeXTidy::tidy("@misc{key}"), "@misc{key}\n");
    EXPECT_EQ(BibTeXTidy::tidy("@String{ acm = {ACM (Press)} } @Comment(a (b) c) @misc{k, note={x}}"),
              "@String{ acm = {ACM (Press)} }\n\n@Comment(a (b) c)\n\n@misc{k,\n  note = {x},\n}\n");
    // An unterminated value takes the rest of the text.
    EXPECT_EQ(BibTeXTidy::tidy("@book{b, title = {Open"), "@book{b,\n  title = {Open},\n}\n");
    // A field without "=" ends the entry; scanning goes on after it.
    EXPECT_EQ(BibTeXTidy::tidy("@book{b, title = {T}, broken} @misc{m}"),
              "@book{b,\n  title = {T},\n}\n\n@misc{m}\n");
    EXPECT_EQ(BibTeXTidy::formatEntry("misc", "k", {{"a", "1"}, {"long", "2"}}),
              "@misc{k,\n  a    = {1},\n  long = {2},\n}");
}

TEST(BibTeXTidy, MacrosAndConcatenationsKeepTheirMeaning)
{
    const QString input = "@string{conf = {Intl. Conf.}}\n"
                          "@inproceedings{k, title = \"T\", month = jan, booktitle = \"Proc. \" # conf, year = 1999}";
    const QString tidied = BibTeXTidy::tidy(input);
    // A bare macro name stays without braces, since braces would turn it into literal text; the
    // bare number 1999 does get them.
    EXPECT_TRUE(tidied.contains("month     = jan,\n")) << qPrintable(tidied);
    EXPECT_TRUE(tidied.contains("booktitle = {Proc. } # conf,\n")) << qPrintable(tidied);
    EXPECT_TRUE(tidied.contains("year      = {1999},\n"));

    const std::optional<QJsonDocument> before = cslOf(input);
    // The string checks above have already run, so skipping drops only the pandoc comparison.
    if (!before)
        GTEST_SKIP() << "pandoc is not installed";
    EXPECT_EQ(cslOf(tidied), before);
}
