// The Word review import on a reviewed 300-page manuscript (30 chapters,
// about 600,000 characters) carrying 2,000 comments (400 of them replies
// threaded through commentsExtended) and 5,000 tracked changes (2,000
// replacements, 1,500 deletions, 1,000 insertions and 500 formatting-only
// changes), on three layouts: spread over the chapters, the same review
// in one long document, and 20,000 comments all on one passage of a short
// chapter (and that one imported again onto its own result); each beside
// `pandoc -f docx -t markdown-smart --wrap=none --track-changes=all` alone
// on the same file. The import's figure is the
// whole run, pandoc's conversion included, from the first read of the file
// to the last document written; its counters give the time of each stage
// and the longest the main thread was held. The same imports with the long
// document open in an editor on screen (the offscreen platform unless a
// display is asked for) give the longest the window's event loop went
// without coming round, from the start until the editor has taken the
// review in and its passes have run.
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/DocumentViews.h"
#include "app/editor/bridge/ProjectDocumentBinding.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/WordReviewImport.h"
#include "app/archive/ZipStreamWriter.h"
#include "bench/support/BenchScratch.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <map>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// How a fixture lays its manuscript and its review out.
struct Layout {
    int chapters = 30;
    int paragraphsPerChapter = 28;
    int rootComments = 1600;
    int replies = 400;
    int replacements = 2000;
    int deletions = 1500;
    int insertions = 1000;
    int formatChanges = 500;
};

// The 300-page manuscript in 30 chapters.
constexpr Layout spread{};
// The same manuscript and review in one long document.
constexpr Layout oneDocument{1, 30 * 28, 1600, 400, 2000, 1500, 1000, 500};
constexpr int wordsPerParagraph = 118;
// The pathological review: this many comments all on one passage of a short
// document.
constexpr int passageComments = 20000;

// Made-up words from syllables, so that a few words in a row occur once in
// the manuscript, as in real prose.
QStringList vocabulary(QRandomGenerator &random)
{
    static const char *syllables[] = {"ka", "lo", "mi", "ren", "tas", "vor", "el", "un", "sha", "dri",
                                      "po", "qua", "ben", "sil", "tor", "ya", "mer", "ost", "lin", "gar"};
    QSet<QString> words;
    while (words.size() < 3000) {
        QString word;
        const int length = 1 + random.bounded(3);
        for (int i = 0; i < length; ++i)
            word += QLatin1StringView(syllables[random.bounded(20)]);
        words.insert(word);
    }
    QStringList list(words.cbegin(), words.cend());
    list.sort();
    return list;
}

QString escaped(const QString &text)
{
    QString out = text;
    return out.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;"));
}

QString run(const QString &text, bool bold = false)
{
    return QStringLiteral("<w:r>") + (bold ? QStringLiteral("<w:rPr><w:b/></w:rPr>") : QString())
        + QStringLiteral("<w:t xml:space=\"preserve\">") + escaped(text) + QStringLiteral("</w:t></w:r>");
}

struct Fixture {
    std::unique_ptr<velto::bench::BenchScratch> scratch;
    QString folder;
    QString docx;
    QList<BinderItem> items;
    QStringList texts;
    QString docxBody; // while the package is being made
    int changes = 0;
    int comments = 0; // root comments
    int replies = 0;
};

// The chapters as the writer has them, and the reviewed Word file: every
// item lies on words of its own, so none overlaps another.
void ensureApplication()
{
    static int argc = 1;
    static char arg0[] = "WordReviewBench";
    static char *argv[] = {arg0, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

// The package around a body, its comments and their threads.
void writePackage(const QString &path, const QByteArray &body, const QByteArray &commentsXml,
                  const QByteArray &extendedXml)
{
    const QByteArray w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                         "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
                         "xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\"";
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    ZipStreamWriter zip;
    const QDateTime when(QDate(2024, 3, 5), QTime(15, 0));
    zip.open(path);
    zip.addData(QStringLiteral("[Content_Types].xml"),
                head + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default "
                       "Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Override "
                       "PartName=\"/word/document.xml\" ContentType=\"application/"
                       "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/><Override "
                       "PartName=\"/word/comments.xml\" ContentType=\"application/"
                       "vnd.openxmlformats-officedocument.wordprocessingml.comments+xml\"/></Types>",
                when);
    zip.addData(QStringLiteral("_rels/.rels"),
                head + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                       "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                       "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>",
                when);
    zip.addData(QStringLiteral("word/_rels/document.xml.rels"),
                head + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                       "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                       "relationships/comments\" Target=\"comments.xml\"/></Relationships>",
                when);
    zip.addData(QStringLiteral("word/document.xml"),
                head + "<w:document " + w + "><w:body>" + body + "</w:body></w:document>", when);
    zip.addData(QStringLiteral("word/comments.xml"), head + "<w:comments " + w + ">" + commentsXml + "</w:comments>",
                when);
    zip.addData(QStringLiteral("word/commentsExtended.xml"),
                head + "<w15:commentsEx " + w + ">" + extendedXml + "</w15:commentsEx>", when);
    zip.finish();
}

Fixture *makeFixture(const Layout &layout)
{
    {
        ensureApplication();
        auto *f = new Fixture;
        f->scratch = std::make_unique<velto::bench::BenchScratch>(QStringLiteral("word-review-bench"));
        f->folder = f->scratch->filePath(QStringLiteral("Manuscript.velto"));
        QDir().mkpath(f->folder + QStringLiteral("/Draft"));
        QRandomGenerator random(11);
        const QStringList words = vocabulary(random);
        const int totalWords = layout.chapters * layout.paragraphsPerChapter * wordsPerParagraph;
        // One item every few words, in a shuffled order of kinds.
        QList<int> kinds;
        for (int i = 0; i < layout.rootComments; ++i)
            kinds.append(0);
        for (int i = 0; i < layout.replacements; ++i)
            kinds.append(1);
        for (int i = 0; i < layout.deletions; ++i)
            kinds.append(2);
        for (int i = 0; i < layout.insertions; ++i)
            kinds.append(3);
        for (int i = 0; i < layout.formatChanges; ++i)
            kinds.append(4);
        for (qsizetype i = kinds.size() - 1; i > 0; --i)
            kinds.swapItemsAt(i, random.bounded(int(i + 1)));
        // Evenly over the manuscript; an item whose word is near a
        // paragraph's end waits for the next paragraph.
        const auto startOf = [&](int n) { return 3 + int(qint64(n) * totalWords / kinds.size()); };

        QString body;
        QString commentsXml;
        QString extendedXml;
        int nextID = 1;
        int item = 0;
        int word = 0;
        const QString date = QStringLiteral("w:date=\"2024-03-05T14:30:00Z\"");
        for (int c = 0; c < layout.chapters; ++c) {
            QStringList paragraphs;
            for (int p = 0; p < layout.paragraphsPerChapter; ++p) {
                QStringList plain;
                QString xml = QStringLiteral("<w:p>");
                for (int w = 0; w < wordsPerParagraph; ++w, ++word) {
                    QString token = words[random.bounded(int(words.size()))];
                    if (w == 0)
                        token[0] = token[0].toUpper();
                    const QString spaced = w + 1 == wordsPerParagraph ? token + u'.' : token + u' ';
                    plain.append(token);
                    const bool starts = item < kinds.size() && word >= startOf(item) && w + 4 < wordsPerParagraph;
                    if (!starts) {
                        xml += run(spaced);
                        continue;
                    }
                    // Three words for the item, then the rest of the sentence.
                    QString passage = spaced;
                    for (int k = 0; k < 2; ++k, ++w, ++word) {
                        const QString next = words[random.bounded(int(words.size()))];
                        plain.append(next);
                        passage += next + u' ';
                    }
                    const QString author = item % 3 == 0 ? QStringLiteral("Ann Reader") : QStringLiteral("Bo Editor");
                    const QString who = QStringLiteral("w:author=\"%1\" ").arg(author) + date;
                    switch (kinds[item]) {
                    case 0: {
                        const int id = nextID++;
                        xml += QStringLiteral("<w:commentRangeStart w:id=\"%1\"/>").arg(id) + run(passage.trimmed())
                            + QStringLiteral("<w:commentRangeEnd w:id=\"%1\"/><w:r><w:commentReference w:id=\"%1\"/></w:r>").arg(id)
                            + run(QStringLiteral(" "));
                        const QString para = QStringLiteral("%1").arg(id, 8, 16, QLatin1Char('0')).toUpper();
                        commentsXml += QStringLiteral("<w:comment w:id=\"%1\" %2><w:p w14:paraId=\"%3\"><w:r><w:t>"
                                                      "Check this passage, please (%1).</w:t></w:r></w:p></w:comment>")
                                           .arg(id)
                                           .arg(who, para);
                        extendedXml += QStringLiteral("<w15:commentEx w15:paraId=\"%1\" w15:done=\"0\"/>").arg(para);
                        ++f->comments;
                        if (f->comments <= layout.replies) {
                            // A reply of its own, on the same range as Word keeps it.
                            ++f->replies;
                            const int reply = 100000 + id;
                            const QString replyPara = QStringLiteral("%1").arg(reply, 8, 16, QLatin1Char('0')).toUpper();
                            commentsXml += QStringLiteral("<w:comment w:id=\"%1\" w:author=\"Cy\" %2><w:p w14:paraId=\"%3\">"
                                                          "<w:r><w:t>Agreed (%1).</w:t></w:r></w:p></w:comment>")
                                               .arg(reply)
                                               .arg(date, replyPara);
                            extendedXml += QStringLiteral("<w15:commentEx w15:paraId=\"%1\" w15:paraIdParent=\"%2\" "
                                                          "w15:done=\"0\"/>")
                                               .arg(replyPara, para);
                        }
                        break;
                    }
                    case 1:
                        xml += QStringLiteral("<w:del w:id=\"%1\" %2><w:r><w:delText xml:space=\"preserve\">%3</w:delText>"
                                              "</w:r></w:del><w:ins w:id=\"%4\" %2>")
                                   .arg(nextID)
                                   .arg(who, escaped(passage.trimmed()))
                                   .arg(nextID + 1)
                            + run(QStringLiteral("rewritten words")) + QStringLiteral("</w:ins>") + run(QStringLiteral(" "));
                        nextID += 2;
                        ++f->changes;
                        break;
                    case 2:
                        xml += QStringLiteral("<w:del w:id=\"%1\" %2><w:r><w:delText xml:space=\"preserve\">%3</w:delText>"
                                              "</w:r></w:del>")
                                   .arg(nextID++)
                                   .arg(who, escaped(passage));
                        ++f->changes;
                        break;
                    case 3:
                        xml += run(passage) + QStringLiteral("<w:ins w:id=\"%1\" %2>").arg(nextID++).arg(who)
                            + run(QStringLiteral("added ")) + QStringLiteral("</w:ins>");
                        ++f->changes;
                        break;
                    default:
                        xml += QStringLiteral("<w:r><w:rPr><w:b/><w:rPrChange w:id=\"%1\" %2><w:rPr/></w:rPrChange>"
                                              "</w:rPr><w:t xml:space=\"preserve\">%3</w:t></w:r>")
                                   .arg(nextID++)
                                   .arg(who, escaped(passage.trimmed()))
                            + run(QStringLiteral(" "));
                        ++f->changes;
                        break;
                    }
                    ++item;
                }
                paragraphs.append(plain.join(u' ') + u'.');
                body += xml + QStringLiteral("</w:p>");
            }
            const QString text = QStringLiteral("# Chapter %1\n\n").arg(c + 1) + paragraphs.join(QStringLiteral("\n\n")) + u'\n';
            body = QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>") + run(QStringLiteral("Chapter %1").arg(c + 1))
                + QStringLiteral("</w:p>") + body;
            f->texts.append(text);
            const QString name = QStringLiteral("chapter-%1.md").arg(c + 1, 2, 10, QLatin1Char('0'));
            QFile file(f->folder + QStringLiteral("/Draft/") + name);
            file.open(QIODevice::WriteOnly);
            file.write(text.toUtf8());
            BinderItem chapter;
            chapter.id = QUuid::createUuid();
            chapter.title = QStringLiteral("Chapter %1").arg(c + 1);
            chapter.fileName = name;
            f->items.append(chapter);
            f->docxBody += body;
            body.clear();
        }
        f->docx = f->scratch->filePath(QStringLiteral("Reviewed manuscript.docx"));
        writePackage(f->docx, f->docxBody.toUtf8(), commentsXml.toUtf8(), extendedXml.toUtf8());
        f->docxBody.clear();
        if (item != kinds.size())
            qFatal("only %d of %d review items fit the manuscript", item, int(kinds.size()));
        return f;
    }
}

// A short chapter whose one passage carries `passageComments` comments,
// every range opening before it and closing after it.
Fixture *makePassageFixture()
{
    ensureApplication();
    auto *f = new Fixture;
    f->scratch = std::make_unique<velto::bench::BenchScratch>(QStringLiteral("word-review-bench"));
    f->folder = f->scratch->filePath(QStringLiteral("Manuscript.velto"));
    QDir().mkpath(f->folder + QStringLiteral("/Draft"));
    const QString before = QStringLiteral("The storm came over the hills at night.");
    const QString passage = QStringLiteral("The village slept under its roofs");
    const QString after = QStringLiteral(" while the river rose.");
    const QString text = QStringLiteral("# Chapter 1\n\n") + before + u' ' + passage + after + u'\n';
    QString body = QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>") + run(QStringLiteral("Chapter 1"))
        + QStringLiteral("</w:p><w:p>") + run(before + u' ');
    QString commentsXml;
    QString extendedXml;
    for (int id = 1; id <= passageComments; ++id)
        body += QStringLiteral("<w:commentRangeStart w:id=\"%1\"/>").arg(id);
    body += run(passage);
    for (int id = 1; id <= passageComments; ++id) {
        body += QStringLiteral("<w:commentRangeEnd w:id=\"%1\"/><w:r><w:commentReference w:id=\"%1\"/></w:r>").arg(id);
        // Two minutes apart, as a long review is written.
        const QString date = QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC)
                                 .addSecs(qint64(id) * 120)
                                 .toString(Qt::ISODate);
        commentsXml += QStringLiteral("<w:comment w:id=\"%1\" w:author=\"%2\" w:date=\"%3\">"
                                      "<w:p><w:r><w:t>Check this passage, please (%1).</w:t></w:r></w:p></w:comment>")
                           .arg(id)
                           .arg(id % 3 == 0 ? QStringLiteral("Ann Reader") : QStringLiteral("Bo Editor"), date);
        ++f->comments;
    }
    body += run(after) + QStringLiteral("</w:p>");
    QFile file(f->folder + QStringLiteral("/Draft/chapter-01.md"));
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    BinderItem chapter;
    chapter.id = QUuid::createUuid();
    chapter.title = QStringLiteral("Chapter 1");
    chapter.fileName = QStringLiteral("chapter-01.md");
    f->items.append(chapter);
    f->texts.append(text);
    f->docx = f->scratch->filePath(QStringLiteral("Reviewed passage.docx"));
    writePackage(f->docx, body.toUtf8(), commentsXml.toUtf8(), extendedXml.toUtf8());
    return f;
}

// The one long document and its review made `times` as large (a review of
// 2,000 comments times that many).
constexpr Layout scaledDocument(int times)
{
    return {1, 30 * 28 * times, 1600 * times, 400 * times, 2000 * times, 1500 * times, 1000 * times, 500 * times};
}

// 0: the review spread over 30 chapters; 1: the same in one document;
// 2: the comments all on one passage; 6000, 12000, 20000: one document
// with a review of that many comments (scaledDocument).
Fixture &fixture(int64_t which)
{
    static std::map<int64_t, Fixture *> made;
    Fixture *&f = made[which];
    if (!f)
        f = which == 2 ? makePassageFixture()
            : which >= 2000 ? makeFixture(scaledDocument(int(which / 2000)))
                            : makeFixture(which == 1 ? oneDocument : spread);
    return *f;
}

void BM_PandocAlone(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0));
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    if (pandoc.isEmpty()) {
        state.SkipWithError("pandoc is not installed");
        return;
    }
    for (auto _ : state) {
        QProcess process;
        process.start(pandoc, {QStringLiteral("-f"), QStringLiteral("docx"), QStringLiteral("-t"),
                               QStringLiteral("markdown-smart"), QStringLiteral("--wrap=none"),
                               QStringLiteral("--track-changes=all"), f.docx});
        process.waitForFinished(-1);
        benchmark::DoNotOptimize(process.readAllStandardOutput().size());
    }
    state.counters["docx MB"] = double(QFileInfo(f.docx).size()) / 1e6;
}
BENCHMARK(BM_PandocAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// Minutes a run: once is enough.
BENCHMARK(BM_PandocAlone)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Larger reviews in one document (its chapters' worth of text growing with
// them): the import must keep pace with pandoc as the review grows.
BENCHMARK(BM_PandocAlone)->Arg(6000)->Arg(12000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// pandoc behind a small script that notes how long each of its runs took,
// for the import's own work told apart from its pandoc child's in the same
// run (pandoc alone swings between runs far more than the import's work).
struct TimedPandoc {
    std::unique_ptr<velto::bench::BenchScratch> scratch;
    QString script;
    QString log;
};

const TimedPandoc &timedPandoc()
{
    static TimedPandoc timed = [] {
        TimedPandoc t;
        const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
        if (pandoc.isEmpty())
            return t;
        t.scratch = std::make_unique<velto::bench::BenchScratch>(QStringLiteral("word-review-pandoc"));
        t.script = t.scratch->filePath(QStringLiteral("pandoc"));
        t.log = t.scratch->filePath(QStringLiteral("runs.log"));
        QFile file(t.script);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\nstart=$(date +%s%N)\n\"" + QFile::encodeName(pandoc) + "\" \"$@\"\nstatus=$?\n"
                   "echo $(( $(date +%s%N) - start )) >> \"" + QFile::encodeName(t.log) + "\"\nexit $status\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return t;
    }();
    return timed;
}

// The wall time of the pandoc runs noted since the last call, in ms.
double takePandocRunsMs()
{
    QFile file(timedPandoc().log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    double ms = 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        ms += line.trimmed().toDouble() / 1e6;
    file.remove();
    return ms;
}

// 3: the 20,000 comments on one passage imported again onto the chapter
// that holds them all (nothing new comes in; each is recognised).
void BM_WordReviewImport(benchmark::State &state)
{
    const bool again = state.range(0) == 3;
    Fixture &f = fixture(again ? 2 : state.range(0));
    Preferences prefs{QString()};
    if (timedPandoc().script.isEmpty()) {
        state.SkipWithError("pandoc is not installed");
        return;
    }
    prefs.setString(QStringLiteral("pandocPath"), timedPandoc().script);
    double longestMs = 0;
    double childMs = 0;
    double ownMs = 0;
    QMap<int, double> stageMs;
    qsizetype written = 0;
    // What the documents read after the import, so that two builds can be
    // told to write the same.
    quint64 checksum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ProjectModel model;
        model.setPreferences(&prefs);
        model.setDocuments(std::make_shared<FileDocuments>());
        BinderItem draft;
        draft.id = QUuid::createUuid();
        draft.title = QStringLiteral("Draft");
        draft.isFolder = true;
        draft.children = f.items;
        model.adoptProject(f.folder, {draft});
        ProjectReview::of(model); // the window's services, the sentence diff among them
        for (qsizetype i = 0; i < f.items.size(); ++i)
            model.setDocumentText(f.texts[i], f.items[i].id);
        if (again) {
            WordReviewImport first(model, f.docx, nullptr);
            first.start();
            while (first.stage() != WordReviewImport::Stage::finished)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const QStringList before = again ? QStringList{model.documentText(f.items[0].id)} : f.texts;
        WordReviewImport import(model, f.docx, nullptr);
        takePandocRunsMs();
        QElapsedTimer clock;
        QElapsedTimer whole;
        int stage = int(import.stage());
        QObject::connect(&import, &WordReviewImport::progressChanged, [&] {
            if (int(import.stage()) != stage) {
                stageMs[stage] += double(clock.nsecsElapsed()) / 1e6;
                clock.restart();
                stage = int(import.stage());
            }
        });
        state.ResumeTiming();
        clock.start();
        whole.start();
        import.start();
        while (import.stage() != WordReviewImport::Stage::finished) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::usleep(200);
        }
        state.PauseTiming();
        const double wholeMs = double(whole.nsecsElapsed()) / 1e6;
        const double pandocMs = takePandocRunsMs();
        childMs += pandocMs;
        ownMs += wholeMs - pandocMs;
        longestMs = std::max(longestMs, double(import.longestMainThreadStepMs()));
        if (!import.message().startsWith(QStringLiteral("Imported ")))
            state.SkipWithError(import.message().toUtf8().constData());
        for (qsizetype i = 0; i < f.items.size(); ++i) {
            written += model.documentText(f.items[i].id) != before[i];
            checksum = checksum * 31 + qHash(model.documentText(f.items[i].id), 0) % 1000003;
        }
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["comments"] = f.comments + f.replies;
    state.counters["changes"] = f.changes;
    state.counters["chapters written"] = double(written) / runs;
    state.counters["longest main-thread ms"] = longestMs;
    state.counters["texts checksum"] = double(checksum % 1000000007);
    // The import's pandoc run, and the rest of the import beside it.
    state.counters["pandoc child ms"] = childMs / runs;
    state.counters["own work ms"] = ownMs / runs;
    static const char *names[] = {"reading ms", "pandoc ms", "scanning ms", "placing ms", "writing ms"};
    for (int s = 0; s < 5; ++s)
        state.counters[names[s]] = stageMs.value(s) / runs;
}
BENCHMARK(BM_WordReviewImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WordReviewImport)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WordReviewImport)->Arg(6000)->Arg(12000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void runLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The import with the long document open in an editor on screen: the
// widest gap between two rounds of the event loop (a zero timer ticks on
// each), from the start of the import until the editor has taken it in and
// its deferred passes have run.
void BM_WordReviewOnScreen(benchmark::State &state)
{
    Fixture &f = fixture(state.range(0));
    Preferences prefs{QString()};
    Preferences::setShared(&prefs);
    double widestMs = 0;
    double settledMs = 0;
    bool shown = true;
    bool inPart = false;
    for (auto _ : state) {
        state.PauseTiming();
        ProjectModel model;
        model.setPreferences(&prefs);
        model.setDocuments(std::make_shared<FileDocuments>());
        BinderItem draft;
        draft.id = QUuid::createUuid();
        draft.title = QStringLiteral("Draft");
        draft.isFolder = true;
        draft.children = f.items;
        model.adoptProject(f.folder, {draft});
        ProjectReview::of(model);
        const BinderItem &chapter = f.items.first();
        model.documents().openDocumentText(chapter.id, model.fileURL(chapter));
        for (qsizetype i = 0; i < f.items.size(); ++i)
            model.setDocumentText(f.texts[i], f.items[i].id);
        EditorInputs inputs;
        inputs.docID = chapter.id;
        inputs.text = projectDocumentBinding(model, chapter.id);
        inputs.hideMarkup = true;
        auto editor = std::make_unique<MarkdownEditor>(inputs);
        DocumentViews::of(model).attach(*editor);
        editor->resize(1000, 900);
        editor->show();
        QElapsedTimer deadline;
        deadline.start();
        while (editor->textView()->editorLayout()->hasPendingBlocks() && deadline.elapsed() < 120000)
            runLoopFor(10);
        runLoopFor(1000);

        QElapsedTimer clock;
        clock.start();
        qint64 last = clock.nsecsElapsed();
        qint64 widest = 0;
        QTimer heartbeat;
        heartbeat.setInterval(0);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            widest = std::max(widest, now - last);
            last = now;
        });
        heartbeat.start();
        runLoopFor(20);
        widest = 0;
        WordReviewImport import(model, f.docx, nullptr);
        state.ResumeTiming();
        const qint64 started = clock.nsecsElapsed();
        import.start();
        while (import.stage() != WordReviewImport::Stage::finished)
            runLoopFor(5);
        state.PauseTiming();
        // Until the editor shows the stored text and has laid it out.
        const QString stored = model.documentText(chapter.id);
        deadline.restart();
        // A text past the editable length is shown in part, read-only.
        const auto shows = [&] { return editor->coordinator().showsPart() || editor->exactText() == stored; };
        while ((!shows() || editor->coordinator().storedTextTake()
                || editor->textView()->editorLayout()->hasPendingBlocks())
               && deadline.elapsed() < 120000)
            runLoopFor(10);
        settledMs = std::max(settledMs, double(clock.nsecsElapsed() - started) / 1e6);
        runLoopFor(2500);
        heartbeat.stop();
        widestMs = std::max(widestMs, double(widest) / 1e6);
        if (!import.message().startsWith(QStringLiteral("Imported ")))
            state.SkipWithError(import.message().toUtf8().constData());
        shown = shown && shows() && stored != f.texts.first();
        inPart = inPart || editor->coordinator().showsPart();
        state.ResumeTiming();
    }
    Preferences::setShared(nullptr);
    state.counters["longest window stall ms"] = widestMs;
    state.counters["shown in editor ms"] = settledMs;
    state.counters["editor shows review"] = shown ? 1 : 0;
    state.counters["shown in part"] = inPart ? 1 : 0;
}
BENCHMARK(BM_WordReviewOnScreen)->Arg(1)->Arg(6000)->Arg(12000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
