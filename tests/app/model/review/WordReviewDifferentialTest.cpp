// The Word round trip against a real word processor, over hundreds of
// random documents (fixed seeds): LibreOffice, headless, accepts and
// rejects every change of a Word file, and what it shows is compared with
// what this program makes of the same file once imported, after the same
// normalisation (pandoc's Markdown of either, blanks collapsed).
//
// - Our review: chapters with random review markup (insertions, deletions
//   and replacements with blanks at their edges, inside emphasis and
//   holding it, at paragraph ends, new paragraphs and joined ones,
//   formatting changes, comments with replies and lines) go to Word
//   through the compile, LibreOffice saves the file as a reviewer who only
//   read it, and it is imported into the chapters as they were before the
//   review: LibreOffice's accept-all is the program's accept-all of what
//   came in (and of the review it sent), its reject-all likewise, and the
//   comments come back as they went out.
// - A reviewer's review: plain chapters go to Word, LibreOffice edits them
//   with its change tracking on (two reviewers deleting, inserting and
//   replacing at and inside words and emphasis, making words bold or
//   italic, splitting and joining paragraphs, commenting, the comments
//   made Word's threads afterwards, one of them a loop): again both
//   views agree, and a second import brings nothing in twice.
//
// One LibreOffice start per test does every book of it; a book is a
// project of eight chapters compiled into one Word file.

#include "ReviewTestSupport.h"
#include "tests/app/support/ProcessFinished.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/archive/MiniZip.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/review/ImportSummaryDocuments.h"
#include "app/model/review/WordReviewImport.h"
#include "tests/QStringPrinting.h"
#include "tests/app/model/review/OfficeReviewer.h"
#include "tests/app/model/review/WordReviewTestSupport.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <random>

namespace velto::testing {
namespace {

constexpr int chaptersPerBook = 8;
constexpr int booksPerTest = 15;

const QStringList vocabulary{
    u"the"_qs,     u"keeper"_qs, u"lamp"_qs,     u"harbour"_qs, u"letters"_qs, u"island"_qs,  u"grey"_qs,
    u"water"_qs,   u"stung"_qs,  u"little"_qs,   u"ferry"_qs,   u"quay"_qs,    u"seed"_qs,    u"packets"_qs,
    u"road"_qs,    u"spine"_qs,  u"cottage"_qs,  u"amber"_qs,   u"stone"_qs,   u"tide"_qs,    u"chart"_qs,
    u"bundle"_qs,  u"string"_qs, u"kitchen"_qs,  u"storm"_qs,   u"coast"_qs,   u"light"_qs,   u"dark"_qs,
    u"still"_qs,   u"quietly"_qs, u"slowly"_qs,  u"never"_qs,   u"sent"_qs,    u"sister"_qs,  u"night"_qs,
    u"stairs"_qs,  u"ship"_qs,   u"register"_qs, u"blue"_qs,    u"single"_qs,  u"careful"_qs, u"hand"_qs,
    u"log"_qs,     u"desk"_qs,   u"open"_qs,     u"warning"_qs, u"accounts"_qs, u"winter"_qs, u"market"_qs,
    u"boats"_qs,   u"spring"_qs, u"town"_qs,     u"bell"_qs,    u"rope"_qs,    u"salt"_qs,    u"gull"_qs,
    u"north"_qs,   u"wind"_qs,   u"glass"_qs,    u"paper"_qs,   u"ink"_qs,     u"window"_qs,  u"floor"_qs,
    u"café"_qs,    u"naïve"_qs,  u"rôle"_qs};

const QStringList reviewers{u"Ann Reader"_qs, u"Bo Editor"_qs};

// One paragraph of a generated chapter: words, each plain (0), italic (1)
// or bold (2), separated by single blanks, the last ending the sentence.
struct Paragraph {
    QStringList words;
    QList<int> looks;
};

class Random {
public:
    explicit Random(quint32 seed) : m_engine(seed) {}
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    bool chance(int percent) { return below(100) < percent; }
    const QString &word() { return vocabulary.at(below(int(vocabulary.size()))); }
    QString words(int count)
    {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out.append(word());
        return out.join(u' ');
    }

private:
    std::mt19937 m_engine;
};

Paragraph randomParagraph(Random &random)
{
    Paragraph p;
    const int count = 6 + random.below(14);
    for (int i = 0; i < count; ++i) {
        QString w = random.word();
        if (i == 0)
            w[0] = w.at(0).toUpper();
        if (i + 1 < count && random.chance(8))
            w += u',';
        if (i + 1 == count)
            w += u'.';
        p.words.append(w);
        p.looks.append(0);
    }
    // A phrase or two in italic or bold, never the paragraph's first word
    // (a paragraph opening with emphasis reads the same either way).
    for (int k = random.below(3); k > 0; --k) {
        const int start = 1 + random.below(int(count) - 1);
        const int length = 1 + random.below(std::min(4, int(count) - start));
        bool free = true;
        for (int i = std::max(0, start - 1); i < std::min(int(count), start + length + 1); ++i)
            free = free && p.looks.at(i) == 0;
        if (!free)
            continue;
        const int look = random.chance(70) ? 1 : 2;
        for (int i = start; i < start + length; ++i)
            p.looks[i] = look;
    }
    return p;
}

// Where each word of a paragraph stands in its Markdown, and where its
// emphasis runs open and close.
struct Layout {
    QString markdown;
    QList<qsizetype> wordStart;
    QList<qsizetype> wordEnd;
    QList<qsizetype> runOpen;  // per word: the opening delimiter of its run, or -1
    QList<qsizetype> runClose; // per word: the end of its run's closing delimiter, or -1
    QList<int> runFirst;       // per word: the first word of its run
    QList<int> runLast;
    QString plain;             // the text as a reader sees it
    QList<qsizetype> plainStart;
};

Layout layout(const Paragraph &p)
{
    Layout l;
    const qsizetype n = p.words.size();
    for (qsizetype i = 0; i < n; ++i) {
        const int look = p.looks.at(i);
        const bool opens = look != 0 && (i == 0 || p.looks.at(i - 1) != look);
        const bool closes = look != 0 && (i + 1 == n || p.looks.at(i + 1) != look);
        const QString delimiter = look == 2 ? u"**"_qs : u"*"_qs;
        if (i > 0) {
            l.markdown += u' ';
            l.plain += u' ';
        }
        if (opens)
            l.markdown += delimiter;
        l.wordStart.append(l.markdown.size());
        l.plainStart.append(l.plain.size());
        // Punctuation at a run's end stays inside it, as a writer types it.
        l.markdown += p.words.at(i);
        l.plain += p.words.at(i);
        l.wordEnd.append(l.markdown.size());
        if (closes)
            l.markdown += delimiter;
    }
    for (qsizetype i = 0; i < n; ++i) {
        int first = int(i);
        while (p.looks.at(i) != 0 && first > 0 && p.looks.at(first - 1) == p.looks.at(i))
            --first;
        int last = int(i);
        while (p.looks.at(i) != 0 && last + 1 < n && p.looks.at(last + 1) == p.looks.at(i))
            ++last;
        l.runFirst.append(first);
        l.runLast.append(last);
        const qsizetype width = p.looks.at(i) == 2 ? 2 : 1;
        l.runOpen.append(p.looks.at(i) != 0 ? l.wordStart.at(first) - width : -1);
        l.runClose.append(p.looks.at(i) != 0 ? l.wordEnd.at(last) + width : -1);
    }
    return l;
}

QString markdownOf(const QList<Paragraph> &paragraphs)
{
    QStringList out;
    for (const Paragraph &p : paragraphs)
        out.append(layout(p).markdown);
    return out.join(u"\n\n"_qs) + u'\n';
}

// ---- Our review: random markup over a chapter's Markdown ----------------------

struct Edit {
    qsizetype start;
    qsizetype end;
    QString markup;
};

QString tagOf(Random &random)
{
    const int who = random.below(3);
    return who == 2 ? QString() : u"{>>@"_qs + reviewers.at(who).section(u' ', 0, 0) + u"<<}"_qs;
}

// Edits of one paragraph at word level, apart from one another; `joined`
// when the last deletes the paragraph's mark.
QList<Edit> paragraphEdits(Random &random, const Paragraph &p, const Layout &l, bool last, int &comments, bool &joined)
{
    QList<Edit> edits;
    const QString &m = l.markdown;
    const int n = int(p.words.size());
    joined = false;
    int i = 0;
    while (i < n) {
        i += 1 + random.below(4);
        if (i >= n)
            break;
        const int kind = random.below(10);
        const int j = i + 1 + random.below(std::min(3, n - i)); // words [i, j)
        bool plainRange = true;
        bool wholeRuns = true;
        for (int k = i; k < j; ++k) {
            plainRange = plainRange && p.looks.at(k) == 0;
            if (p.looks.at(k) != 0 && (l.runFirst.at(k) < i || l.runLast.at(k) >= j))
                wholeRuns = false;
        }
        // Inside one run, short of the whole of it.
        const bool inRun = !plainRange && !wholeRuns && p.looks.at(i) != 0 && l.runLast.at(i) >= j - 1;
        if (!plainRange && !wholeRuns && !inRun) {
            i = j;
            continue;
        }
        const qsizetype from = inRun || p.looks.at(i) == 0 ? l.wordStart.at(i) : l.runOpen.at(i);
        const qsizetype to = inRun || p.looks.at(j - 1) == 0 ? l.wordEnd.at(j - 1) : l.runClose.at(j - 1);
        const QString old = m.mid(from, to - from);
        const QString tag = tagOf(random);
        const bool atRunStart = inRun && i == l.runFirst.at(i);
        const bool atRunEnd = inRun && j - 1 == l.runLast.at(i);
        const auto emphasised = [&](QString words) {
            if (inRun || !random.chance(35))
                return words;
            const QString delimiter = random.chance(50) ? u"*"_qs : u"**"_qs;
            QStringList parts = words.split(u' ');
            const int at = random.below(int(parts.size()));
            parts[at] = delimiter + parts[at] + delimiter;
            return parts.join(u' ');
        };
        if (kind <= 2) {
            // A deletion with one of its blanks, both or none; in a run,
            // the blank taken along is the inner one.
            bool lead = false;
            bool trail = false;
            if (atRunStart) {
                trail = true;
            } else if (atRunEnd) {
                lead = true;
            } else {
                const int blanks = random.below(4);
                lead = blanks == 0 || blanks == 2;
                trail = blanks == 1 || blanks == 2;
            }
            const qsizetype s = lead && from > 0 && m.at(from - 1) == u' ' ? from - 1 : from;
            const qsizetype e = trail && to < m.size() && m.at(to) == u' ' ? to + 1 : to;
            edits.append({s, e, u"{--"_qs + m.mid(s, e - s) + u"--}"_qs + tag});
        } else if (kind <= 4) {
            // An insertion before the words or after them, its blank inside.
            const QString added = emphasised(random.words(1 + random.below(3)));
            if (random.chance(50))
                edits.append({from, from, u"{++"_qs + added + u" ++}"_qs + tag});
            else
                edits.append({to, to, u"{++ "_qs + added + u"++}"_qs + tag});
        } else if (kind <= 6) {
            QString added = emphasised(random.words(1 + random.below(3)));
            if (added == old)
                added += u" more"_qs;
            edits.append({from, to, u"{~~"_qs + old + u"~>"_qs + added + u"~~}"_qs + tag});
        } else if (kind == 7 && plainRange && j == i + 1 && p.words.at(i).back().isLetter()) {
            // A formatting change: the same word, bold.
            edits.append({from, to, u"{~~"_qs + old + u"~>**"_qs + old + u"**~~}"_qs + tag});
        } else if (kind == 8 && (plainRange || inRun)) {
            // A comment on the words, with a second line and replies now and then.
            const int hour = 8 + comments % 10;
            QString body = u"Cy (2024-03-05 %1:00): "_qs.arg(hour, 2, 10, QChar(u'0')) + random.words(2 + random.below(4));
            if (random.chance(25))
                body += u"\n"_qs + random.words(3);
            for (int r = random.below(3); r > 0; --r)
                body += u" \u21A9 Di (2024-03-06 %1:3%2): "_qs.arg(hour, 2, 10, QChar(u'0')).arg(r)
                    + random.words(2 + random.below(3));
            ++comments;
            edits.append({from, to, u"{=="_qs + old + u"==}{>>"_qs + body + u"<<}"_qs});
        }
        i = j;
    }
    // At the paragraph's end: a sentence, a new paragraph, or its mark gone.
    const int ending = random.below(8);
    const qsizetype end = m.size();
    if (ending == 0) {
        edits.append({end, end, u"{++ "_qs + random.words(3) + u".++}"_qs + tagOf(random)});
    } else if (ending == 1) {
        edits.append({end, end, u"{++\n\nNew "_qs + random.words(4) + u".++}"_qs + tagOf(random)});
    } else if (ending == 2 && !last) {
        edits.append({end, end, u"{--\n\n--}"_qs + tagOf(random)});
        joined = true;
    }
    return edits;
}

QString apply(const QString &text, QList<Edit> edits)
{
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.start > b.start; });
    QString out = text;
    for (const Edit &edit : std::as_const(edits))
        out.replace(edit.start, edit.end - edit.start, edit.markup);
    return out;
}

// A chapter with our own review in it.
QString reviewedChapter(Random &random, int &comments)
{
    QList<Paragraph> paragraphs;
    for (int k = 2 + random.below(4); k > 0; --k)
        paragraphs.append(randomParagraph(random));
    QString text;
    for (qsizetype k = 0; k < paragraphs.size(); ++k) {
        const Layout l = layout(paragraphs.at(k));
        bool joined = false;
        text += apply(l.markdown, paragraphEdits(random, paragraphs.at(k), l, k + 1 == paragraphs.size(), comments, joined));
        // A deleted mark is the break to the next paragraph.
        if (k + 1 < paragraphs.size() && !joined)
            text += u"\n\n"_qs;
    }
    return text + u'\n';
}

// ---- A reviewer's review: LibreOffice's edits over a chapter ---------------------

struct PlannedComment {
    QString passage;
    QString author;
    QString date;
    QStringList paragraphs;
};

struct Operation {
    qsizetype at;   // in the paragraph's text, for the order
    QString line;   // as the macro reads it, "%P" standing for the paragraph's number
};

// LibreOffice's edits of one paragraph, the last first, apart from one
// another; comments made while tracking is off (a comment's anchor would
// otherwise be a tracked insertion of its own).
QList<Operation> officeEdits(Random &random, const Paragraph &p, const Layout &l, bool lastOfChapter,
                             QList<PlannedComment> &comments, QList<QList<int>> &threads)
{
    QList<Operation> ops;
    const QString &text = l.plain;
    const int n = int(p.words.size());
    const auto who = [&] { return u"author\t"_qs + reviewers.at(random.below(2)) + u'\n'; };
    int i = 0;
    while (i < n) {
        i += 1 + random.below(4);
        if (i >= n)
            break;
        const int length = 1 + random.below(std::min(3, n - i));
        const int j = i + length;
        const qsizetype from = l.plainStart.at(i);
        const qsizetype to = l.plainStart.at(j - 1) + p.words.at(j - 1).size();
        int kind = random.below(12);
        // What a reviewer types goes into one look of text; deleting and
        // restyling may cross from one into another.
        bool oneLook = true;
        for (int k = i; k < j; ++k)
            oneLook = oneLook && p.looks.at(k) == p.looks.at(i);
        const bool plainWords = oneLook && p.looks.at(i) == 0;
        const bool wholeRun = oneLook && p.looks.at(i) != 0 && l.runFirst.at(i) == i && l.runLast.at(i) == j - 1;
        if (!oneLook && kind >= 3 && kind <= 6)
            kind = 0;
        if (kind <= 2) {
            // Words with a blank before or after them, or none; or a part
            // of a word.
            qsizetype s = from;
            qsizetype e = to;
            const int shape = random.below(4);
            if (shape == 0 && s > 0)
                --s;
            else if (shape == 1 && e < text.size())
                ++e;
            else if (shape == 2 && p.words.at(i).size() > 3) {
                s = from + 1;
                e = from + p.words.at(i).size() - 1;
            }
            ops.append({s, who() + u"delete\t%P\t%1\t%2"_qs.arg(s).arg(e - s)});
        } else if (kind <= 4) {
            const int shape = random.below(4);
            QString added = random.words(1 + random.below(3));
            if (shape == 0)
                ops.append({from, who() + u"insert\t%P\t%1\t%2 "_qs.arg(from).arg(added)});
            else if (shape == 1)
                ops.append({to, who() + u"insert\t%P\t%1\t %2"_qs.arg(to).arg(added)});
            else if (shape == 2 && p.words.at(i).size() > 3)
                ops.append({from + 2, who() + u"insert\t%P\t%1\t%2"_qs.arg(from + 2).arg(added.left(3))});
            else
                ops.append({to, who() + u"insert\t%P\t%1\t, %2,"_qs.arg(to).arg(added)});
        } else if (kind <= 6) {
            ops.append({from, who() + u"replace\t%P\t%1\t%2\t%3"_qs.arg(from).arg(to - from).arg(random.words(1 + random.below(3)))});
        } else if (kind == 7 && (plainWords || wholeRun)) {
            // A look given to plain words, or taken from all of a phrase.
            const int look = p.looks.at(i);
            const bool italic = look == 0 ? random.chance(50) : look == 1;
            const bool on = look == 0;
            ops.append({from, who() + (italic ? u"italic"_qs : u"bold"_qs)
                                      + u"\t%P\t%1\t%2\t%3"_qs.arg(from).arg(to - from).arg(on ? 1 : 0)});
        } else if (kind == 8) {
            // A paragraph split before the words, after the blank or before it.
            const qsizetype at = random.chance(50) ? from : from - 1;
            ops.append({at, who() + u"split\t%P\t%1"_qs.arg(at)});
        } else if (kind >= 9 && kind <= 10) {
            // A comment, answered in its own comments on the same words now
            // and then (threaded afterwards, as Word threads them).
            QList<int> thread;
            QString line = u"track\t0\n"_qs;
            for (int r = 1 + (random.chance(40) ? 1 + random.below(2) : 0); r > 0; --r) {
                PlannedComment c;
                c.passage = text.mid(from, to - from);
                c.author = r == 1 && thread.isEmpty() ? u"Cy Critic"_qs : (random.chance(50) ? u"Di Editor"_qs : u"Cy Critic"_qs);
                c.date = u"2024-03-0%1T1%2:%3"_qs.arg(1 + random.below(8)).arg(random.below(10)).arg(10 + random.below(50));
                for (int k = random.chance(25) ? 2 : 1; k > 0; --k)
                    c.paragraphs.append(random.words(2 + random.below(4)));
                thread.append(int(comments.size()));
                line += u"comment\t%P\t%1\t%2\t%3\t%4\tC%5\n"_qs.arg(from).arg(to - from).arg(c.author, c.date).arg(comments.size());
                comments.append(c);
            }
            line += u"track\t1"_qs;
            threads.append(thread);
            ops.append({from, line});
        }
        i = j;
    }
    const int ending = random.below(8);
    if (ending == 0)
        ops.append({text.size(), who() + u"insert\t%P\t%1\t %2."_qs.arg(text.size()).arg(random.words(3))});
    else if (ending == 1 && !lastOfChapter)
        ops.append({text.size() + 1, who() + u"join\t%P"_qs});
    std::stable_sort(ops.begin(), ops.end(), [](const Operation &a, const Operation &b) { return a.at > b.at; });
    return ops;
}

// The reviewer's comments as Word writes them: each its own paragraphs
// with ids, and the replies of a thread linked to the comment they answer
// (the first thread whose replies answer each other in a ring, a loop Word
// files have been seen with).
bool threadComments(const QString &docx, const QList<PlannedComment> &comments, const QList<QList<int>> &threads)
{
    Result<QList<MiniZip::Entry>> read = MiniZip::readEntries(docx);
    if (!read)
        return false;
    QList<MiniZip::Entry> members = read.value();
    QString extended;
    bool looped = false;
    for (const QList<int> &thread : threads) {
        for (qsizetype k = 1; k < thread.size(); ++k)
            extended += u"<w15:commentEx w15:paraId=\"%1\" w15:paraIdParent=\"%2\" w15:done=\"0\"/>"_qs
                            .arg(thread.at(k) + 0x10000, 8, 16, QChar(u'0'))
                            .arg(thread.at(k - 1) + 0x10000, 8, 16, QChar(u'0'));
        if (!looped && thread.size() >= 3) {
            extended += u"<w15:commentEx w15:paraId=\"%1\" w15:paraIdParent=\"%2\" w15:done=\"0\"/>"_qs
                            .arg(thread.first() + 0x10000, 8, 16, QChar(u'0'))
                            .arg(thread.last() + 0x10000, 8, 16, QChar(u'0'));
            looped = true;
        }
    }
    static const QRegularExpression comment(u"(<w:comment\\b[^>]*>)(.*?)</w:comment>"_qs,
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression placeholder(u">C(\\d+)<"_qs);
    for (MiniZip::Entry &member : members) {
        if (member.name == u"word/comments.xml"_qs) {
            const QString xml = QString::fromUtf8(member.data);
            QString out;
            qsizetype cursor = 0;
            QRegularExpressionMatchIterator it = comment.globalMatch(xml);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                const QRegularExpressionMatch which = placeholder.match(m.captured(2));
                if (!which.hasMatch())
                    return false;
                const int k = which.captured(1).toInt();
                QString paragraphs;
                for (qsizetype p = 0; p < comments.at(k).paragraphs.size(); ++p)
                    paragraphs += (p + 1 == comments.at(k).paragraphs.size()
                                       ? u"<w:p w14:paraId=\"%1\">"_qs.arg(k + 0x10000, 8, 16, QChar(u'0'))
                                       : u"<w:p>"_qs)
                        + u"<w:r><w:t xml:space=\"preserve\">"_qs + comments.at(k).paragraphs.at(p)
                        + u"</w:t></w:r></w:p>"_qs;
                out += QStringView(xml).sliced(cursor, m.capturedStart() - cursor);
                out += m.captured(1) + paragraphs + u"</w:comment>"_qs;
                cursor = m.capturedEnd();
            }
            out += QStringView(xml).sliced(cursor);
            if (!out.contains(u"xmlns:w14="_qs))
                out.replace(u"<w:comments "_qs, u"<w:comments xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "_qs);
            member.data = out.toUtf8();
        } else if (member.name == u"[Content_Types].xml"_qs) {
            member.data.replace("</Types>", "<Override PartName=\"/word/commentsExtended.xml\" ContentType=\"application/"
                                            "vnd.openxmlformats-officedocument.wordprocessingml.commentsExtended+xml\"/>"
                                            "</Types>");
        } else if (member.name == u"word/_rels/document.xml.rels"_qs) {
            member.data.replace("</Relationships>", "<Relationship Id=\"rIdThreads\" Type=\"http://schemas.microsoft.com/"
                                                    "office/2011/relationships/commentsExtended\" Target=\"commentsExtended."
                                                    "xml\"/></Relationships>");
        }
    }
    members.append({u"word/commentsExtended.xml"_qs,
                    QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w15:commentsEx "
                                      "xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\">")
                        + extended.toUtf8() + QByteArrayLiteral("</w15:commentsEx>"),
                    false});
    return MiniZip::writeArchive(members, docx).ok();
}

// A copy of a Word file without its comments, for accepting and rejecting
// its changes: this LibreOffice, built without windows, cannot draw the
// comments that a rejected change uncovers (and stops), and comments are
// no part of the text compared.
bool copyWithoutComments(const QString &docx, const QString &copy)
{
    Result<QList<MiniZip::Entry>> read = MiniZip::readEntries(docx);
    if (!read)
        return false;
    QList<MiniZip::Entry> members = read.value();
    static const QRegularExpression marks(
        u"<w:commentRange(?:Start|End)\\b[^>]*/>|<w:r\\b[^>]*>(?:<w:rPr\\b[^>]*(?:/>|>.*?</w:rPr>))?"
        "<w:commentReference\\b[^>]*/></w:r>"_qs,
        QRegularExpression::DotMatchesEverythingOption);
    for (MiniZip::Entry &member : members)
        if (member.name == u"word/document.xml"_qs)
            member.data = QString::fromUtf8(member.data).remove(marks).toUtf8();
    return MiniZip::writeArchive(members, copy).ok();
}

// ---- Comparing ----------------------------------------------------------------------

// pandoc's Markdown of a text or a Word file, its blanks collapsed.
QString normalised(const QString &pandoc, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(pandoc, arguments + QStringList{u"-t"_qs, u"markdown-smart"_qs, u"--wrap=none"_qs});
    if (!process.waitForStarted(10000))
        return u"(pandoc did not start)"_qs;
    process.write(input);
    process.closeWriteChannel();
    if (!velto::testing::processFinished(process, 60000))
        return u"(pandoc did not finish)"_qs;
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression blanks(u"[ \\t\\x{00A0}]+"_qs);
    text.replace(blanks, u" "_qs);
    // Two runs of one emphasis with a blank between them are one run (a
    // comment's range between them makes pandoc close and open it again).
    static const QRegularExpression split(u"(?<!\\*)(\\*+)([^*\\n]+?)\\1 \\1(?!\\*)"_qs);
    for (QString joined = QString(text).replace(split, u"\\1\\2 "_qs); joined != text;
         joined = QString(text).replace(split, u"\\1\\2 "_qs))
        text = joined;
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines.join(u'\n');
}

QString ofMarkdown(const QString &pandoc, const QString &markdown)
{
    return normalised(pandoc, {u"-f"_qs, u"markdown"_qs}, markdown.toUtf8());
}

QString ofWord(const QString &pandoc, const QString &docx)
{
    return normalised(pandoc, {u"-f"_qs, u"docx"_qs, u"--track-changes=accept"_qs, docx});
}

// The first line where two texts part, for a failure's message.
std::string whereTheyPart(const QString &a, const QString &b)
{
    const QStringList x = a.split(u'\n');
    const QStringList y = b.split(u'\n');
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i)
        if (x.value(i) != y.value(i))
            return ("line " + QString::number(i + 1) + ":\n  " + x.value(i) + "\n  " + y.value(i)).toStdString();
    return {};
}

// A comment with its replies, as the comparison reads it.
QString threadText(const QString &quote, const QString &author, const QString &body, QStringList replies)
{
    replies.sort();
    QString text = quote + u" | "_qs + author + u": "_qs + body;
    for (const QString &reply : replies)
        text += u" | "_qs + reply;
    return text.simplified();
}

class WordReviewDifferentialTest : public ReviewFixture {
protected:
    void SetUp() override
    {
        ReviewFixture::SetUp();
        tools = ToolContext::current(ToolSettings());
        if (!PandocService::pandocPath(tools))
            GTEST_SKIP() << "pandoc is not installed";
        pandoc = *PandocService::pandocPath(tools);
        office = std::make_unique<OfficeReviewer>(temp.filePath(u"office"_qs));
        if (!office->available())
            GTEST_SKIP() << "LibreOffice is not installed, so there is no word processor to compare the round trip with";
        QList<BinderItem> chapters;
        for (int k = 0; k < chaptersPerBook; ++k)
            chapters.append(add(u"Chapter %1"_qs.arg(k + 1), u"Chapter %1.\n"_qs.arg(k + 1)));
        items = {folder(u"Draft"_qs, chapters)};
        this->chapters = chapters;
        openItems();
    }

    QString book(int index) const { return temp.filePath(u"book-%1"_qs.arg(index)); }

    void setChapters(const QStringList &texts)
    {
        for (int k = 0; k < chaptersPerBook; ++k)
            model->setDocumentText(texts.at(k), chapters.at(k).id);
    }

    QStringList chapterTexts()
    {
        QStringList texts;
        for (const BinderItem &chapter : std::as_const(chapters))
            texts.append(textOf(chapter));
        return texts;
    }

    // The import's closing message, and what its Import Summary lists.
    QString import(const QString &docx)
    {
        const IdSet earlier = ImportSummaryDocuments::summaryDocumentIDs(*model);
        WordReviewImport run(*model, docx, nullptr);
        run.start();
        EXPECT_TRUE(waitUntil([&] { return run.stage() == WordReviewImport::Stage::finished; }, 60000));
        model->setErrorPresented(false);
        QString message = run.message();
        for (const QUuid &id : ImportSummaryDocuments::summaryDocumentIDs(*model))
            if (!earlier.contains(id))
                message += u"\n"_qs + model->documentText(id);
        return message;
    }

    // The book's text with every change accepted (or rejected), as pandoc
    // reads it.
    QString ours(const QStringList &texts, bool accept)
    {
        QStringList views;
        for (const QString &text : texts)
            views.append(accept ? CriticMarkup::accept(text) : CriticMarkup::reject(text));
        return ofMarkdown(pandoc, views.join(u"\n\n"_qs));
    }

    // The comments of the chapters, each with its replies.
    static QStringList threadsOf(const QStringList &texts)
    {
        QStringList out;
        for (const QString &text : texts)
            for (const InlineComment &comment : InlineComments::parse(text)) {
                if (comment.body.startsWith(u'@'))
                    continue;
                QStringList replies;
                for (const InlineComment::Reply &reply : comment.replies)
                    replies.append(reply.author + u": "_qs + reply.text);
                out.append(threadText(comment.quote(), comment.author, comment.body, replies));
            }
        out.sort();
        return out;
    }

    void expectRunAllRight(const OfficeReviewer::Report &report)
    {
        ASSERT_TRUE(report.ran) << report.why.toStdString();
        EXPECT_TRUE(report.failures.isEmpty()) << report.failures.join(u'\n').toStdString();
    }

    // Our random review goes to Word, through LibreOffice and back.
    void ourReviewsComeBack(quint32 seed)
    {
        Random random(seed);
        QFile nothing(temp.filePath(u"nothing.txt"_qs));
        ASSERT_TRUE(nothing.open(QIODevice::WriteOnly));
        nothing.close();
        QList<QStringList> reviewed;
        int comments = 0;
        for (int b = 0; b < booksPerTest; ++b) {
            QStringList texts;
            for (int k = 0; k < chaptersPerBook; ++k)
                texts.append(reviewedChapter(random, comments));
            reviewed.append(texts);
            setChapters(texts);
            QDir().mkpath(book(b));
            compileForReview(*model, prefs, tools, book(b) + u"/sent.docx"_qs);
            // A reviewer who only read it and saved it again.
            office->review(book(b) + u"/sent.docx"_qs, temp.filePath(u"nothing.txt"_qs), book(b) + u"/back.docx"_qs);
            ASSERT_TRUE(copyWithoutComments(book(b) + u"/sent.docx"_qs, book(b) + u"/text.docx"_qs));
            office->accept(book(b) + u"/text.docx"_qs, book(b) + u"/accepted.docx"_qs);
            office->reject(book(b) + u"/text.docx"_qs, book(b) + u"/rejected.docx"_qs);
        }
        expectRunAllRight(office->run());
        int documents = 0;
        for (int b = 0; b < booksPerTest; ++b) {
            SCOPED_TRACE(QStringLiteral("book %1 of seed %2").arg(b).arg(seed).toStdString());
            const QStringList &sent = reviewed.at(b);
            QStringList before;
            for (const QString &text : sent)
                before.append(CriticMarkup::reject(text));
            setChapters(before);
            const QString message = import(book(b) + u"/back.docx"_qs);
            EXPECT_FALSE(message.contains(u"couldn't be matched"_qs)) << message.toStdString();
            const QStringList after = chapterTexts();
            for (int k = 0; k < chaptersPerBook; ++k)
                EXPECT_EQ(CriticMarkup::reject(after.at(k)), before.at(k)) << "Reject All restores the chapter, byte for byte";
            const QString office = ofWord(pandoc, book(b) + u"/accepted.docx"_qs);
            const QString accepted = ours(after, true);
            EXPECT_EQ(accepted, office) << whereTheyPart(accepted, office);
            EXPECT_EQ(ours(sent, true), office) << "the review as it was sent: " << whereTheyPart(ours(sent, true), office);
            const QString rejected = ofWord(pandoc, book(b) + u"/rejected.docx"_qs);
            EXPECT_EQ(ours(after, false), rejected) << whereTheyPart(ours(after, false), rejected);
            EXPECT_EQ(threadsOf(after), threadsOf(sent));
            documents += chaptersPerBook;
        }
        EXPECT_EQ(documents, booksPerTest * chaptersPerBook);
    }

    // A reviewer's review made in LibreOffice comes in.
    void aReviewersReviewComesIn(quint32 seed)
    {
        Random random(seed);
        QList<QStringList> originals;
        QList<QList<PlannedComment>> plannedComments;
        QList<QList<QList<int>>> plannedThreads;
        const QString header = u"<w:pStyle w:val=\"(?:Title|Subtitle|Author|Date|Abstract)\""_qs;
        for (int b = 0; b < booksPerTest; ++b) {
            QStringList texts;
            QList<QList<Paragraph>> paragraphs;
            for (int k = 0; k < chaptersPerBook; ++k) {
                QList<Paragraph> chapter;
                for (int p = 2 + random.below(3); p > 0; --p)
                    chapter.append(randomParagraph(random));
                paragraphs.append(chapter);
                texts.append(markdownOf(chapter));
            }
            originals.append(texts);
            setChapters(texts);
            QDir().mkpath(book(b));
            const QString sent = compileForReview(*model, prefs, tools, book(b) + u"/sent.docx"_qs);
            // The paragraphs before the text: title, author, date.
            const Result<QList<MiniZip::Entry>> members = MiniZip::readEntries(sent);
            ASSERT_TRUE(members.ok());
            QString xml;
            for (const MiniZip::Entry &entry : members.value())
                if (entry.name == u"word/document.xml"_qs)
                    xml = QString::fromUtf8(entry.data);
            int first = 0;
            static const QRegularExpression paragraphStart(u"<w:p[ >]"_qs);
            QRegularExpressionMatchIterator it = paragraphStart.globalMatch(xml);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                if (!QRegularExpression(u"^<w:p[^>]*><w:pPr>"_qs + header)
                         .match(QStringView(xml).sliced(m.capturedStart()))
                         .hasMatch())
                    break;
                ++first;
            }
            QList<PlannedComment> comments;
            QList<QList<int>> threads;
            QString operations = u"track\t1\n"_qs;
            QList<std::pair<int, Paragraph>> all;
            for (const QList<Paragraph> &chapter : std::as_const(paragraphs))
                for (qsizetype p = 0; p < chapter.size(); ++p)
                    all.append({p + 1 == chapter.size() ? 1 : 0, chapter.at(p)});
            for (qsizetype p = all.size() - 1; p >= 0; --p) {
                const Layout l = layout(all.at(p).second);
                for (const Operation &op : officeEdits(random, all.at(p).second, l, all.at(p).first == 1, comments, threads))
                    operations += QString(op.line).replace(u"%P"_qs, QString::number(first + p)) + u'\n';
            }
            QFile ops(book(b) + u"/operations.txt"_qs);
            ops.open(QIODevice::WriteOnly);
            ops.write(operations.toUtf8());
            ops.close();
            plannedComments.append(comments);
            plannedThreads.append(threads);
            office->review(sent, book(b) + u"/operations.txt"_qs, book(b) + u"/edited.docx"_qs);
        }
        expectRunAllRight(office->run());
        for (int b = 0; b < booksPerTest; ++b) {
            ASSERT_TRUE(threadComments(book(b) + u"/edited.docx"_qs, plannedComments.at(b), plannedThreads.at(b)));
            ASSERT_TRUE(copyWithoutComments(book(b) + u"/edited.docx"_qs, book(b) + u"/text.docx"_qs));
            office->accept(book(b) + u"/text.docx"_qs, book(b) + u"/accepted.docx"_qs);
            office->reject(book(b) + u"/text.docx"_qs, book(b) + u"/rejected.docx"_qs);
        }
        expectRunAllRight(office->run());
        for (int b = 0; b < booksPerTest; ++b) {
            SCOPED_TRACE(QStringLiteral("book %1 of seed %2").arg(b).arg(seed).toStdString());
            setChapters(originals.at(b));
            const QString message = import(book(b) + u"/edited.docx"_qs);
            EXPECT_FALSE(message.contains(u"couldn't be matched"_qs)) << message.toStdString();
            const QStringList after = chapterTexts();
            for (int k = 0; k < chaptersPerBook; ++k)
                EXPECT_EQ(CriticMarkup::reject(after.at(k)), originals.at(b).at(k))
                    << "Reject All restores the chapter, byte for byte";
            const QString accepted = ours(after, true);
            const QString office = ofWord(pandoc, book(b) + u"/accepted.docx"_qs);
            EXPECT_EQ(accepted, office) << whereTheyPart(accepted, office);
            const QString rejected = ofWord(pandoc, book(b) + u"/rejected.docx"_qs);
            EXPECT_EQ(ours(after, false), rejected) << whereTheyPart(ours(after, false), rejected);
            // Every comment, with its thread, on its passage.
            QStringList expected;
            for (const QList<int> &thread : plannedThreads.at(b)) {
                QStringList members;
                for (const int k : thread)
                    members.append(plannedComments.at(b).at(k).author + u": "_qs
                                   + plannedComments.at(b).at(k).paragraphs.join(u'\n'));
                members.sort();
                expected.append(plannedComments.at(b).at(thread.first()).passage + u" | "_qs + members.join(u" | "_qs));
            }
            expected.sort();
            QStringList found;
            for (const QString &text : after)
                for (const InlineComment &comment : InlineComments::parse(text)) {
                    if (comment.body.startsWith(u'@'))
                        continue;
                    QStringList members{comment.author + u": "_qs + comment.body};
                    for (const InlineComment::Reply &reply : comment.replies)
                        members.append(reply.author + u": "_qs + reply.text);
                    members.sort();
                    // The passage as a reader sees it: LibreOffice's has no marks.
                    found.append(QString(comment.quote()).remove(u'*') + u" | "_qs + members.join(u" | "_qs));
                }
            found.sort();
            QStringList missing;
            for (const QString &thread : std::as_const(expected))
                if (!found.contains(thread))
                    missing.append(thread);
            QStringList unexpected;
            for (const QString &thread : std::as_const(found))
                if (!expected.contains(thread))
                    unexpected.append(thread);
            EXPECT_TRUE(missing.isEmpty() && unexpected.isEmpty())
                << "missing:\n  " << missing.join(u"\n  "_qs).toStdString() << "\nunexpected:\n  "
                << unexpected.join(u"\n  "_qs).toStdString();
            // Nothing twice.
            const QString again = import(book(b) + u"/edited.docx"_qs);
            EXPECT_TRUE(again.startsWith(u"Imported 0 comments and 0 suggested edits."_qs)) << again.toStdString();
            EXPECT_EQ(chapterTexts(), after);
        }
    }

    ToolContext tools;
    QString pandoc;
    std::unique_ptr<OfficeReviewer> office;
    QList<BinderItem> chapters;
};

TEST_F(WordReviewDifferentialTest, OurReviewThroughLibreOfficeFirstSeed) { ourReviewsComeBack(20260101); }
TEST_F(WordReviewDifferentialTest, OurReviewThroughLibreOfficeSecondSeed) { ourReviewsComeBack(20260202); }
TEST_F(WordReviewDifferentialTest, AReviewMadeInLibreOfficeFirstSeed) { aReviewersReviewComesIn(20260303); }
TEST_F(WordReviewDifferentialTest, AReviewMadeInLibreOfficeSecondSeed) { aReviewersReviewComesIn(20260404); }

} // namespace
} // namespace velto::testing
