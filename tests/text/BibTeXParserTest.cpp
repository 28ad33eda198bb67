#include "VeltoCore/text/bibliography/BibTeXParser.h"

#include "VeltoCore/foundation/Regex.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace velto;

namespace {

BibEntry only(const QString &text)
{
    const QList<BibEntry> entries = BibTeXParser::parse(text);
    EXPECT_EQ(entries.size(), 1) << text.toStdString();
    return entries.value(0);
}

} // namespace

TEST(BibTeXParser, ReadsEntriesInOrder)
{
    const QString text = "% a comment line\n"
                         "@Article{alpha2020,\n"
                         "  Author = {Alpha, Ann and Beta, Ben},\n"
                         "  TITLE = \"A Study of Things\",\n"
                         "  year = 2020,\n"
                         "}\n"
                         "@InProceedings( Beta2019 ,\n"
                         "  booktitle = {Proc. of {X}},\n"
                         "  editor = {Ed, Ed},\n"
                         "  date = {2019-05-01}\n"
                         ")\n";
    const QList<BibEntry> entries = BibTeXParser::parse(text);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], (BibEntry{"alpha2020", "article", "A Study of Things", "Alpha, Ann and Beta, Ben", "2020"}));
    EXPECT_EQ(entries[1], (BibEntry{"Beta2019", "inproceedings", "Proc. of X", "Ed, Ed", "2019"}));
    EXPECT_TRUE(BibTeXParser::parse("").isEmpty());
    EXPECT_TRUE(BibTeXParser::parse("no entries here").isEmpty());
}

TEST(BibTeXParser, FieldValues)
{
    // Every field but the first must begin its own line.
    const BibEntry oneLine = only("@book{k, title = {T}, year = {2000}}");
    EXPECT_EQ(oneLine.title, "T");
    EXPECT_EQ(oneLine.year, std::nullopt);

    EXPECT_EQ(only("@book{k,\ntitle = {A {{deep}} title}\n}").title, "A deep title");
    EXPECT_EQ(only("@book{k,\ntitle = {One {inner}, comma}\n}").title, "One inner, comma");
    EXPECT_EQ(only("@book{k,\ntitle = bare, value\n}").title, "bare");
    EXPECT_EQ(only("@book{k,\nbooktitle = {Only book}\n}").title, "Only book");
    EXPECT_EQ(only("@book{k,\ntitle = {Tom \\& Jerry\n   in   space}\n}").title, "Tom & Jerry in space");
    EXPECT_EQ(only("@book{k,\ntitle = {}\n}").title, std::nullopt);
    EXPECT_EQ(only("@book{k,\ndate = {May 19}\n}").year, std::nullopt);
    EXPECT_EQ(only("@book{k,\r\n  title = {CR LF},\r\n  year = {1999}\r\n}\r\n"),
              (BibEntry{"k", "book", "CR LF", std::nullopt, "1999"}));
}

TEST(BibTeXParser, SkipsWhatItCannotRead)
{
    EXPECT_TRUE(BibTeXParser::parse("@String{a = {b}} @COMMENT(x) @preamble{\"p\"}").isEmpty());
    // A comment without a bracket skips to the next "{", swallowing the entry after it.
    EXPECT_TRUE(BibTeXParser::parse("@comment nothing\n@book{k,\ntitle={T}\n}").isEmpty());
    // An e-mail address: the host is read as a type without a bracket.
    EXPECT_EQ(BibTeXParser::parse("mail me@example.org\n@misc{k,\n}").size(), 1);
    EXPECT_TRUE(BibTeXParser::parse("@book{ ,\ntitle={T}\n}").isEmpty());
    EXPECT_TRUE(BibTeXParser::parse("@ {k,}").isEmpty());
    // Without a comma the key runs to the next comma anywhere further on.
    EXPECT_EQ(BibTeXParser::parse("@book{k}\n@misc{m,\n}")[0].key, "k}\n@misc{m");
    // "%" does not start a comment for this reader; keys keep case and inner spaces.
    EXPECT_EQ(only("% @Book{My Key,\n}").key, "My Key");
    // Unclosed entries take the rest of the text.
    // An unclosed brace falls through to the bare alternative.
    EXPECT_EQ(only("@book{k,\ntitle = {Open").title, "Open");
    EXPECT_EQ(only("@book{k,\ntitle = \"Open\"").title, "Open");
}

TEST(BibTeXParser, SummariesAndSortKeys)
{
    EXPECT_EQ((BibEntry{"key", "misc"}).summary(), "key");
    EXPECT_EQ((BibEntry{"k", "misc", "A Study", "Smith, J and Doe, J", "2020"}).summary(), "Smith (2020) A Study");
    EXPECT_EQ((BibEntry{"k", "misc", std::nullopt, "John Smith"}).summary(), "Smith");
    EXPECT_EQ((BibEntry{"k", "misc", std::nullopt, QString::fromUtf8("{\u00c9mile}, Z")}).authorSortKey(), "emile");
    EXPECT_EQ((BibEntry{"k", "misc", std::nullopt, "emile, Z"}).authorSortKey(), "emile");
    EXPECT_EQ((BibEntry{"KeY", "misc"}).authorSortKey(), QChar(0xFFFF) + QString("key"));
    EXPECT_EQ((BibEntry{"KeY", "misc", std::nullopt, ""}).authorSortKey(), QChar(0xFFFF) + QString("key"));
    EXPECT_EQ((BibEntry{"k", "misc"}).id(), "k");
    EXPECT_NE((BibEntry{"k", "misc", QString("")}), (BibEntry{"k", "misc"}));
}

namespace {

// The field lookup as one expression, which the reader splits up to stay
// linear on long runs of blank lines.
std::optional<QString> fieldByPattern(const QString &body, const QString &name)
{
    const Regex pattern("(?im)^\\s*" + Regex::escapedPattern(name) +
                        "\\s*=\\s*(\\{(?<braced>[^{}]*(?:\\{[^{}]*\\}[^{}]*)*)\\}|\"(?<quoted>[^\"]*)\"|(?<bare>[^,\\n]+))");
    const std::optional<RegexMatch> m = pattern.firstMatch(body);
    if (!m)
        return std::nullopt;
    static const Regex runs("\\s+");
    for (const char *group : {"braced", "quoted", "bare"}) {
        if (!m->hasGroup(QString(group)))
            continue;
        QString v = m->captured(QString(group));
        v.remove('{');
        v.remove('}');
        v.replace("\\&", "&");
        v.replace('\n', ' ');
        v = runs.replace(v, " ").trimmed();
        if (!v.isEmpty())
            return v;
    }
    return std::nullopt;
}

} // namespace

TEST(BibTeXParser, FieldLookupMatchesTheSingleExpression)
{
    const QStringList pieces = {"title", "Title", "booktitle", " ", "\t", "\n", "\r\n", "\r", "\u2028",
                                "=", "{", "}", "\"", ",", "x", "\v", "\u00a0"};
    QRandomGenerator rng(9);
    for (int round = 0; round < 5000; ++round) {
        QString body;
        const int count = int(rng.bounded(1, 16));
        for (int i = 0; i < count; ++i)
            body += pieces[int(rng.bounded(pieces.size()))];
        ASSERT_EQ(BibTeXParser::field(body, "title"), fieldByPattern(body, "title")) << body.toStdString();
    }
    // Long runs of blank lines stay linear.
    const QString blank = "@misc{k,\n" + QString("\n").repeated(20000) + "title = {T}\n}";
    EXPECT_EQ(BibTeXParser::parse(blank)[0].title, "T");
}
