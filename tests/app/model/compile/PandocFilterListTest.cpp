/*
 * Checks how a filter list is read from and written into the YAML text of a pandoc defaults file,
 * and how the list is edited and described in rows. The expectations on text are backed by two
 * outside readers: a Python YAML parser, which must see the same "filters" as
 * PandocFilterList::parse, and pandoc itself, which must run the written filters in order. Most
 * tests walk a table of cases and print the input text when one fails. The python3 check needs its
 * yaml module, while the pandoc test skips itself when pandoc is absent.
 */
#include "tests/app/model/compile/support/CompileTestSupport.h"
#include "tests/app/support/ProcessFinished.h"

#include "app/model/projectsettings/PandocFilterList.h"

#include <QProcess>
#include <QStandardPaths>

using namespace velto;
using namespace velto::testing;
using Filter = PandocFilterList::Filter;

namespace {

// Turns filters into their id strings, so expected lists can be written as plain text: "citeproc"
// stays bare, a Lua file becomes "lua:a.lua" and an unrecognised name "other:pandoc-ling".
QStringList ids(const QList<Filter> &filters)
{
    QStringList out;
    for (const Filter &filter : filters)
        out.append(filter.id());
    return out;
}

// What a real YAML parser reads as the text's top-level "filters" list
// (one item a line), or "<error>" when it does not parse.
QString yamlFilters(const QString &text)
{
    QProcess python;
    // The "or []" in the script covers a bare "filters:" header, which YAML reads as null; joining
    // null would raise an error. Any Python exception gives a non-zero exit code and so "<error>".
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, yaml\n"
                                 "d = yaml.safe_load(sys.stdin.read())\n"
                                 "print('\\n'.join(d.get('filters') or []))")});
    python.write(text.toUtf8());
    // sys.stdin.read() returns only at end of input, so without this the script would wait until
    // the timeout below.
    python.closeWriteChannel();
    // The wait also returns false when python3 could not be started, so a missing interpreter
    // shows up as "<error>" and fails the comparison instead of skipping it.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QStringLiteral("<error>");
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(PandocFilterList, ReadsTheFirstListInlineOrAsBlock)
{
    struct Case {
        const char *text;
        QStringList ids;
    };
    // Expected ids carry the kind and the text as written: "ling.LUA" counts as a Lua filter but
    // keeps its capitals. An inline "[]" is a complete empty list, so the "- a.lua" beneath it is
    // not read.
    const Case cases[] = {
        // Quotes trimmed, the extension test ignores case, other names stay.
        {"filters: ['citeproc', \"pandoc-crossref\", ling.LUA, pandoc-ling]",
         {"citeproc", "pandoc-crossref", "lua:ling.LUA", "other:pandoc-ling"}},
        {"filters: []\n  - a.lua", {}},
        // A plain value after the colon reads the block form.
        {"filters: none\nto: pdf", {}},
        // A block ends at an empty line or a comment line.
        {"filters:\n  - a.lua\n\n  - b.lua", {"lua:a.lua"}},
        {"filters:\n  - a.lua\n# note\n  - b.lua", {"lua:a.lua"}},
        // An indented header is found like a top-level one.
        {"pandoc:\n  filters:\n    - citeproc", {"citeproc"}},
        // Only the first list counts; an item that trims to nothing is skipped.
        {"filters:\n  - ''\n  - x.lua\nfilters: [citeproc]", {"lua:x.lua"}},
        // A "[" without a later "]" is a block header.
        {"filters: [\n  - citeproc", {"citeproc"}},
        {"from: markdown", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ids(PandocFilterList::parse(QString::fromUtf8(c.text))), c.ids) << c.text;
}

TEST(PandocFilterList, WritingReplacesTheListAndKeepsEverythingElse)
{
    // The "${.}" prefix must come out of write() unexpanded and unquoted, as the expected texts
    // below show.
    const QList<Filter> filters{Filter::crossref(), Filter::lua(QStringLiteral("${.}/Templates/ling.lua")),
                                Filter::citeproc()};
    struct Case {
        const char *before;
        const char *after;
    };
    // With no list to replace, the block goes at the end after one empty line, whether or not the
    // text ended in a newline: "from: markdown" and "from: markdown\n" give the same result. Empty
    // text gives a leading newline, and no newline follows the last item.
    const Case cases[] = {
        {"from: markdown\nfilters: [citeproc]\nto: pdf",
         "from: markdown\nfilters:\n  - pandoc-crossref\n  - ${.}/Templates/ling.lua\n  - citeproc\nto: pdf"},
        {"from: markdown", "from: markdown\n\nfilters:\n  - pandoc-crossref\n  - ${.}/Templates/ling.lua\n  - citeproc"},
        {"from: markdown\n", "from: markdown\n\nfilters:\n  - pandoc-crossref\n  - ${.}/Templates/ling.lua\n  - citeproc"},
        {"", "\nfilters:\n  - pandoc-crossref\n  - ${.}/Templates/ling.lua\n  - citeproc"},
        // The block replaces only the items before the interruption and
        // starts in the first column; a later "filters:" stays.
        {"x:\n  filters:\n    - old.lua\n\n    - kept.lua\nfilters: [citeproc]\n",
         "x:\nfilters:\n  - pandoc-crossref\n  - ${.}/Templates/ling.lua\n  - citeproc\n\n    - kept.lua\n"
         "filters: [citeproc]\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PandocFilterList::write(filters, QString::fromUtf8(c.before)), QString::fromUtf8(c.after)) << c.before;
    // An empty list keeps the bare "filters:" header in its place and drops only the items, so the
    // line count of the surrounding text does not collapse.
    EXPECT_EQ(PandocFilterList::write({}, QStringLiteral("filters: [a.lua]\nto: html")),
              QStringLiteral("filters:\nto: html"));
}

TEST(PandocFilterList, WrittenListsReadBackAndParseAsYAML)
{
    // The last two names hold a colon and a space. Both are valid unquoted in YAML, because a
    // colon only separates a key when white space follows it.
    const QList<Filter> filters{Filter::citeproc(), Filter::fromText(QStringLiteral("pandoc-ling")),
                                Filter::lua(QStringLiteral("builtin:wordcount.lua")),
                                Filter::lua(QStringLiteral("/home/me/Filters/My Filter.lua"))};
    const char *texts[] = {
        "# Velto compile defaults\nfrom: markdown\nfilters: [citeproc]\nto: pdf\n",
        "from: markdown\nfilters:\n  - old.lua\n  - citeproc\nmetadata:\n  lang: en\n",
        "from: markdown",
    };
    // Each text takes a different path through write(): an inline list, a block list followed by
    // another key, and no list. Reading back with parse() alone could hide a mistake shared by
    // both methods, hence the second reader.
    for (const char *text : texts) {
        const QString written = PandocFilterList::write(filters, QString::fromUtf8(text));
        EXPECT_EQ(PandocFilterList::parse(written), filters) << text;
        EXPECT_EQ(yamlFilters(written),
                  QStringLiteral("citeproc\npandoc-ling\nbuiltin:wordcount.lua\n/home/me/Filters/My Filter.lua"))
            << written.toStdString();
    }
}

TEST(PandocFilterList, PandocRunsTheWrittenFiltersInTheirOrder)
{
    // An empty path means that the program is not on the search path.
    if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // Each filter appends its own letter to every word, so the output spells out the order in
    // which the filters ran.
    writeBytes(temp.filePath(QStringLiteral("Templates/a.lua")),
               "function Str(s) return pandoc.Str(s.text .. 'A') end\n");
    writeBytes(temp.filePath(QStringLiteral("b.lua")), "function Str(s) return pandoc.Str(s.text .. 'B') end\n");
    const QString defaults = temp.filePath(QStringLiteral("compile.yaml"));
    // Writes the list into the defaults file, feeds pandoc the single word "x" and returns what it
    // printed. The file is rewritten on each call, so the two orders do not mix.
    const auto run = [&](const QList<Filter> &order, const QString &before) {
        writeBytes(defaults, PandocFilterList::write(order, before).toUtf8());
        QProcess pandoc;
        pandoc.setWorkingDirectory(temp.path());
        pandoc.start(QStringLiteral("pandoc"), {QStringLiteral("--defaults"), defaults, QStringLiteral("-t"),
                                                QStringLiteral("plain")});
        pandoc.write("x\n");
        pandoc.closeWriteChannel();
        velto::testing::processFinished(pandoc, 60000);
        // Standard error is appended, so a warning or a failed start of a filter breaks the
        // comparison and is shown in the failure message.
        return QString::fromUtf8(pandoc.readAllStandardOutput()).trimmed() + QString::fromUtf8(pandoc.readAllStandardError());
    };
    // Pandoc replaces "${.}" with the folder of the defaults file, here the temporary folder, so
    // one filter is found relative to compile.yaml and the other by its absolute path.
    const Filter a = Filter::lua(QStringLiteral("${.}/Templates/a.lua"));
    const Filter b = Filter::lua(temp.filePath(QStringLiteral("b.lua")));
    // Filter a turns "x" into "xA", then b turns that into "xAB"; the reverse order below gives
    // "xBA". The citeproc entry in the old text is replaced, not kept beside the new ones.
    EXPECT_EQ(run({a, b}, QStringLiteral("from: markdown\nfilters: [citeproc]\n")), QStringLiteral("xAB"));
    EXPECT_EQ(run({b, a}, QStringLiteral("from: markdown\nfilters:\n  - citeproc\nstandalone: false\n")),
              QStringLiteral("xBA"));
}

TEST(PandocFilterList, RowsNameEachKindOfFilter)
{
    struct Case {
        Filter filter;
        const char *symbol;
        const char *title;
        const char *detail;
    };
    // The title of a Lua filter is its file name alone. The detail tells where it comes from:
    // "${.}/../Templates/Lua Filters/x.lua" loses its "${.}/../" start and is shown as lying in
    // the project, while an absolute path is shown whole.
    const Case cases[] = {
        {Filter::citeproc(), "text.quote", "citeproc", "Resolve @citations and build the bibliography"},
        {Filter::crossref(), "number.square", "pandoc-crossref", "Resolve @fig:/@tbl:/@eq: cross-references"},
        {Filter::lua(QStringLiteral("builtin:no-such-filter.lua")), "function", "no-such-filter.lua", "Built-in filter"},
        {Filter::lua(QStringLiteral("${.}/../Templates/Lua Filters/x.lua")), "curlybraces.square", "x.lua",
         "In this project · Templates/Lua Filters/x.lua"},
        {Filter::lua(QStringLiteral("/opt/f/y.lua")), "curlybraces.square", "y.lua", "/opt/f/y.lua"},
        {Filter::fromText(QStringLiteral("pandoc-ling")), "gearshape", "pandoc-ling", "Custom filter"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.filter.symbol(), QString::fromUtf8(c.symbol));
        EXPECT_EQ(c.filter.title(), QString::fromUtf8(c.title));
        EXPECT_EQ(c.filter.detail(), QString::fromUtf8(c.detail));
    }
}

TEST(PandocFilterList, EditorOperations)
{
    const Filter a = Filter::lua(QStringLiteral("a.lua"));
    const Filter b = Filter::lua(QStringLiteral("b.lua"));
    // Holds "a.lua" twice on purpose, so that removing one row can be seen to take its duplicate
    // too.
    QList<Filter> list{a, Filter::citeproc(), a, b};
    // Adding a filter that is already listed returns false and leaves the list alone; a new one
    // goes to the end.
    EXPECT_FALSE(PandocFilterList::add(list, Filter::citeproc()));
    EXPECT_TRUE(PandocFilterList::add(list, Filter::crossref()));
    PandocFilterList::remove(list, 2); // every "a.lua" goes
    EXPECT_EQ(list, (QList<Filter>{Filter::citeproc(), b, Filter::crossref()}));
    // Takes row 2, the crossref filter, to the front.
    PandocFilterList::move(list, {2}, 0);
    EXPECT_EQ(list, (QList<Filter>{Filter::crossref(), Filter::citeproc(), b}));
    // The target is counted in the list before the row is taken out, so 3 means "after the last of
    // three rows". Counted afterwards, only two rows would remain and 3 would lie past the end.
    PandocFilterList::move(list, {0}, 3);
    EXPECT_EQ(list, (QList<Filter>{Filter::citeproc(), b, Filter::crossref()}));
}
