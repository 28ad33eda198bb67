#include "app/model/search/SearchCorpus.h"
#include "app/model/search/SearchHits.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// A corpus built from a line per item: "D title|text" for a document, "F title"
// for a folder, "R title" for a resource, "T title|text" for a document in
// the Trash; "+tag" words after the title become stored tags.
struct Corpus {
    SearchSnapshot snapshot;
    SearchTextStore store;
    QHash<QString, QUuid> ids;

    explicit Corpus(const QStringList &lines)
    {
        for (const QString &line : lines) {
            const QString kind = line.left(1);
            const qsizetype bar = line.indexOf(u'|');
            QString head = (bar < 0 ? line.mid(2) : line.mid(2, bar - 2));
            SearchSnapshot::Entry entry;
            QStringList words = head.split(u' ', Qt::SkipEmptyParts);
            QStringList tags;
            words.removeIf([&](const QString &w) {
                if (!w.startsWith(u'+'))
                    return false;
                tags.append(w.mid(1));
                return true;
            });
            entry.item.id = QUuid::createUuid();
            entry.item.title = words.join(u' ');
            entry.item.isFolder = kind == u"F";
            entry.item.isResource = kind == u"R";
            entry.item.label = entry.item.title.startsWith(u"Red") ? u"Red"_qs : QString();
            entry.item.status = entry.item.title.contains(u"final") ? u"Final"_qs : QString();
            if (!tags.isEmpty())
                entry.item.keywords = tags;
            entry.inTrash = kind == u"T";
            if (bar >= 0)
                snapshot.openTexts.insert(entry.item.id, line.mid(bar + 1));
            ids.insert(entry.item.title, entry.item.id);
            snapshot.entries.append(entry);
        }
    }

    QStringList titles(const QString &query)
    {
        const SearchCorpus corpus(snapshot, store);
        QStringList found;
        for (const SearchHit &hit : SearchHits::compute(query, corpus))
            found.append(hit.title);
        return found;
    }

    QString snippetOf(const QString &query, const QString &title)
    {
        const SearchCorpus corpus(snapshot, store);
        for (const SearchHit &hit : SearchHits::compute(query, corpus))
            if (hit.title == title)
                return hit.snippet;
        return u"<none>"_qs;
    }
};

} // namespace

TEST(SearchHitsTest, TextSearchFindsDocumentsAndTitles)
{
    Corpus corpus({u"F Harbour notes"_qs, u"D Dawn|The HARBOUR at dawn."_qs, u"D Harbour master|nothing here"_qs,
                   u"R Harbour.png"_qs, u"D Other|ebb and flow"_qs, u"T Trashed harbour|harbour"_qs});
    // Folders and resources never match in text mode; the Trash is searched.
    EXPECT_EQ(corpus.titles(u"harbour"_qs),
              (QStringList{u"Dawn"_qs, u"Harbour master"_qs, u"Trashed harbour"_qs}));
    EXPECT_EQ(corpus.snippetOf(u"harbour"_qs, u"Harbour master"_qs), QString());
    EXPECT_EQ(corpus.snippetOf(u"harbour"_qs, u"Dawn"_qs), u"…The HARBOUR at dawn.…"_qs);
    // Spaces and tabs around the query do not count; one character finds nothing.
    EXPECT_EQ(corpus.titles(u" \tebb "_qs), QStringList{u"Other"_qs});
    EXPECT_TRUE(corpus.titles(u" e "_qs).isEmpty());
    EXPECT_EQ(corpus.titles(u"eb"_qs), QStringList{u"Other"_qs});
}

TEST(SearchHitsTest, SnippetsCountCharactersAroundTheFirstMatch)
{
    const QString before = QString(50, u'a') + u'\n' + QString(9, u'b');
    const QString after = QString(70, u'c');
    const QString text = before + u"MATCH"_qs + after + u" MATCH"_qs;
    const QString snippet = SearchHits::snippet(text, before.size(), before.size() + 5);
    EXPECT_EQ(snippet, u"…"_qs + QString(30, u'a') + u' ' + QString(9, u'b') + u"MATCH"_qs + QString(60, u'c') + u"…"_qs);

    // Characters are what a writer sees: an emoji with a skin tone, a flag
    // and a letter with a combining mark count one each.
    const QString clusters = u"x👍🏽🇳🇿e\u0301"_qs;
    const QString wide = clusters + QString(37, u'y') + u"hit"_qs;
    EXPECT_EQ(SearchHits::snippet(wide, wide.size() - 3, wide.size()),
              u"…"_qs + clusters.mid(1) + QString(37, u'y') + u"hit…"_qs);
}

TEST(SearchHitsTest, TagSearchesListTheTaggedDocumentsInBinderOrder)
{
    Corpus corpus({u"D One|draft #Idea here"_qs, u"F Two +idea"_qs, u"D Three +IDEA|no inline tag"_qs,
                   u"D Four|#ideas"_qs, u"T Five|#idea"_qs, u"D Red final|#idea #fig:x"_qs,
                   u"F Red final folder"_qs});
    for (const QString &query : {u"#idea"_qs, u"tag:IDEA"_qs, u"TAG:#idea"_qs})
        EXPECT_EQ(corpus.titles(query), (QStringList{u"One"_qs, u"Three"_qs, u"Red final"_qs})) << query.toStdString();
    EXPECT_TRUE(corpus.titles(u"#nothing"_qs).isEmpty());
    EXPECT_TRUE(corpus.titles(u"#fig"_qs).isEmpty());
    // With another condition it is a filter search, in which folders take
    // part when there is no free text.
    EXPECT_EQ(corpus.titles(u"status:final label:red"_qs), (QStringList{u"Red final"_qs, u"Red final folder"_qs}));
    EXPECT_EQ(corpus.titles(u"#idea status:final"_qs), QStringList{u"Red final"_qs});
    EXPECT_EQ(corpus.titles(u"status:final fig"_qs), QStringList{u"Red final"_qs});
    EXPECT_EQ(corpus.snippetOf(u"status:final fig"_qs, u"Red final"_qs), QString());
}

TEST(SearchHitsTest, SnippetsReadAsTheTextReadsWithoutReviewMarkup)
{
    struct Case {
        QString text;
        QString query;
        QString snippet;
    };
    const QList<Case> cases{
        {u"The lamp {++was ++}lit {--too late--}at dawn."_qs, u"lit"_qs, u"…The lamp was lit at dawn.…"_qs},
        {u"She {~~walked~>ran~~} to the {==harbour==}{>>@Ann: which one?<<} at dawn."_qs, u"harbour"_qs,
         u"…She ran to the harbour at dawn.…"_qs},
        // A match inside a comment is shown where the comment stood.
        {u"Gulls{>>@Ann: gulls or terns?<<} cried."_qs, u"terns"_qs, u"…Gulls cried.…"_qs},
        {u"No markup here at all."_qs, u"markup"_qs, u"…No markup here at all.…"_qs},
    };
    for (const Case &c : cases) {
        const qsizetype at = c.text.indexOf(c.query, 0, Qt::CaseInsensitive);
        ASSERT_GE(at, 0);
        EXPECT_EQ(SearchHits::readingSnippet(c.text, at, at + c.query.size()), c.snippet) << c.text.toStdString();
    }
}

TEST(SearchHitsTest, AProjectOfThousandsIsSearchedInPartsAndListedInBinderOrder)
{
    // Enough documents to be read and searched in parts side by side; every
    // other one is read from its file, the rest are open.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList lines;
    QStringList expected;
    constexpr int documents = 1500;
    for (int n = 0; n < documents; ++n) {
        const QString text = n % 7 == 0 ? u"The harbour %1 at dawn."_qs.arg(n) : u"Nothing %1 here."_qs.arg(n);
        lines.append(u"D Doc %1|%2"_qs.arg(n).arg(text));
        if (n % 7 == 0 || n % 500 == 3)
            expected.append(u"Doc %1"_qs.arg(n));
    }
    Corpus corpus(lines);
    // Three titles match the query too.
    for (int n : {3, 503, 1003})
        corpus.snapshot.entries[n].item.title = u"Doc %1 harbour"_qs.arg(n);
    for (int n : {3, 503, 1003})
        expected.replace(expected.indexOf(u"Doc %1"_qs.arg(n)), u"Doc %1 harbour"_qs.arg(n));
    for (int n = 0; n < documents; n += 2) {
        const QUuid id = corpus.snapshot.entries.at(n).item.id;
        const QString path = folder.filePath(u"%1.md"_qs.arg(n));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(corpus.snapshot.openTexts.take(id).toUtf8());
        file.close();
        corpus.snapshot.files.insert(id, path);
    }
    EXPECT_EQ(corpus.titles(u"HARBOUR"_qs), expected);
    EXPECT_EQ(corpus.snippetOf(u"harbour"_qs, u"Doc 700"_qs), u"…The harbour 700 at dawn.…"_qs);
    EXPECT_EQ(corpus.snippetOf(u"harbour"_qs, u"Doc 1001"_qs), u"…The harbour 1001 at dawn.…"_qs);
}
