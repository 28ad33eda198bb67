// The quick-access lists' matcher and the navigator's text search, beside
// outside references.
//
// Matching: ranking 10,000 and 100,000 generated titles (about one in ten
// with an accented letter, some written decomposed) for queries of 1 to 10
// characters, as a filter keystroke does (score every title, keep the
// matches, stable sort). Beside it the plainest possible filter over the
// same titles (QString::contains, ignoring case, no ranking), and fzf's
// whole run ("fzf --filter QUERY" reading the same titles from a file);
// only speed compares: fzf ranks by its own rules. "matches" counts rows.
//
// Text search: the navigator's line search with its caps lifted over 1,000
// documents of 5 KB held in memory (as its texts stay between keystrokes),
// beside "rg -i -F -c QUERY" over the same documents as files.
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/navigation/FuzzyMatch.h"
#include "app/model/navigation/NavigatorRows.h"

#include "support/BenchApplication.h"
#include "support/BenchRandom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace velto;
using velto::bench::ensureApplication;
using velto::bench::nextRandom;

namespace {

const QStringList &syllables()
{
    static const QStringList list = {u"har"_qs, u"bour"_qs, u"moon"_qs, u"light"_qs, u"chap"_qs, u"ter"_qs,
                                     u"in"_qs,  u"tro"_qs,  u"duc"_qs,  u"tion"_qs,  u"sea"_qs,  u"wall"_qs,
                                     u"dawn"_qs, u"note"_qs, u"scene"_qs, u"caf\u00E9"_qs, u"ma"_qs, u"ri"_qs};
    return list;
}

QString word(quint32 &state)
{
    QString text;
    const int parts = 1 + int(nextRandom(state) % 3);
    for (int part = 0; part < parts; ++part)
        text += syllables().at(nextRandom(state) % syllables().size());
    return text;
}

// Titles of two to six words, capitalised; every seventh written with its
// accents decomposed, as files from some systems come.
const QStringList &titles(int count)
{
    static QHash<int, QStringList> made;
    if (const auto found = made.constFind(count); found != made.constEnd())
        return *found;
    quint32 state = 0x9E3779B9u;
    QStringList list;
    list.reserve(count);
    for (int index = 0; index < count; ++index) {
        QStringList words;
        const int length = 2 + int(nextRandom(state) % 5);
        for (int w = 0; w < length; ++w)
            words << word(state);
        QString title = words.join(u' ');
        title[0] = title[0].toUpper();
        if (index % 7 == 0)
            title = title.normalized(QString::NormalizationForm_D);
        list << title + u' ' + QString::number(index);
    }
    return made[count] = list;
}

// Queries of 1 to 10 characters that match some titles in every way:
// prefixes, words, and scattered letters.
QString query(int length)
{
    static const QString source = u"moonlight harbour"_qs;
    QString text = source.left(length);
    if (length > 4)
        text = u"mlhbr chptr"_qs.left(length); // scattered: the subsequence walk
    return text;
}

void rankTitles(benchmark::State &state)
{
    const QStringList &list = titles(int(state.range(0)));
    const QString typed = query(int(state.range(1)));
    qsizetype matches = 0;
    for (auto _ : state) {
        const QStringList ranked = FuzzyMatch::ranked(list, typed, [](const QString &title) { return title; });
        matches = ranked.size();
        benchmark::DoNotOptimize(ranked.constData());
    }
    state.counters["matches"] = double(matches);
    state.SetLabel(typed.toStdString());
}

void containsReference(benchmark::State &state)
{
    const QStringList &list = titles(int(state.range(0)));
    const QString typed = query(int(state.range(1)));
    qsizetype matches = 0;
    for (auto _ : state) {
        QStringList kept;
        for (const QString &title : list) {
            if (title.contains(typed, Qt::CaseInsensitive))
                kept.append(title);
        }
        matches = kept.size();
        benchmark::DoNotOptimize(kept.constData());
    }
    state.counters["matches"] = double(matches);
    state.SetLabel(typed.toStdString());
}

void fzfFilter(benchmark::State &state)
{
    ensureApplication();
    const QString fzf = QStandardPaths::findExecutable(u"fzf"_qs);
    if (fzf.isEmpty()) {
        state.SkipWithError("fzf is not installed (scripts/install-deps installs it)");
        return;
    }
    static QTemporaryDir folder;
    const QString file = folder.filePath(u"titles-%1.txt"_qs.arg(state.range(0)));
    if (!QFile::exists(file)) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return;
        out.write(titles(int(state.range(0))).join(u'\n').toUtf8());
    }
    const QString typed = query(int(state.range(1)));
    qsizetype matches = 0;
    for (auto _ : state) {
        QProcess process;
        process.setStandardInputFile(file);
        process.start(fzf, {u"--filter"_qs, typed});
        process.waitForFinished(-1);
        matches = process.readAllStandardOutput().count('\n');
    }
    state.counters["matches"] = double(matches);
    state.SetLabel(typed.toStdString());
}

void matchArguments(benchmark::internal::Benchmark *benchmark)
{
    for (const int count : {10000, 100000}) {
        for (const int length : {1, 3, 5, 10})
            benchmark->Args({count, length});
    }
    benchmark->Unit(benchmark::kMillisecond);
}

// ---- Text search ---------------------------------------------------------------

constexpr int documentCount = 1000;
constexpr qsizetype documentBytes = 5 * 1024;

struct Corpus {
    QList<NavigatorRows::SearchedDocument> documents;
    IdTable<QString> texts;
    QTemporaryDir folder;
};

Corpus &corpus()
{
    static Corpus made = [] {
        Corpus corpus;
        quint32 state = 0x1234567u;
        for (int index = 0; index < documentCount; ++index) {
            QString text;
            while (text.size() < documentBytes) {
                text += word(state);
                text += nextRandom(state) % 12 == 0 ? u'\n' : u' ';
            }
            const QUuid id = QUuid::createUuid();
            corpus.documents.append({id, u"Document %1"_qs.arg(index)});
            corpus.texts.insert(id, text);
            QFile file(corpus.folder.filePath(u"doc-%1.md"_qs.arg(index)));
            if (file.open(QIODevice::WriteOnly))
                file.write(text.toUtf8());
        }
        return corpus;
    }();
    return made;
}

void textSearchUncapped(benchmark::State &state)
{
    Corpus &data = corpus();
    const NavigatorRows::SearchCaps none{INT_MAX, INT_MAX, INT_MAX};
    qsizetype hits = 0;
    for (auto _ : state) {
        const auto found = NavigatorRows::searchText(
            u"Moonlight"_qs, data.documents, std::nullopt, [&](const QUuid &id) { return data.texts.value(id); }, none);
        hits = found.size();
        benchmark::DoNotOptimize(found.constData());
    }
    state.counters["hits"] = double(hits);
}

void ripgrepCount(benchmark::State &state)
{
    ensureApplication();
    const QString rg = QStandardPaths::findExecutable(u"rg"_qs);
    if (rg.isEmpty()) {
        state.SkipWithError("rg is not installed");
        return;
    }
    Corpus &data = corpus();
    qsizetype hits = 0;
    for (auto _ : state) {
        QProcess process;
        process.start(rg, {u"-i"_qs, u"-F"_qs, u"-c"_qs, u"Moonlight"_qs, data.folder.path()});
        process.waitForFinished(-1);
        hits = 0;
        for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
            const qsizetype colon = line.lastIndexOf(':');
            if (colon >= 0)
                hits += line.mid(colon + 1).toLongLong();
        }
    }
    state.counters["hits"] = double(hits);
}

} // namespace

BENCHMARK(rankTitles)->Apply(matchArguments);
BENCHMARK(containsReference)->Apply(matchArguments);
BENCHMARK(fzfFilter)->Apply(matchArguments);
BENCHMARK(textSearchUncapped)->Unit(benchmark::kMillisecond);
BENCHMARK(ripgrepCount)->Unit(benchmark::kMillisecond);
