// The single-file sidebar's costs, each beside a reference:
//
// - the search across the open files: ten open files of 1 MB of prose and a
//   query, through the same search the sidebar runs after a pause in typing
//   (every match, and the sidebar's own capped snapshot), beside
//   `rg -i -F -c` run as a process over the same files. The lines with a
//   match must agree file by file, or the benchmark fails;
// - a keystroke in one of ten open single files, from the key press until
//   the editor has painted, with the ten windows' sidebars alive (each
//   following every open file) and with none: the difference is what the
//   sidebars cost a key on the main thread; and the edit notice of one key
//   alone, which is all of a key the sidebars hear (each starts its pause
//   timer; the recount runs on the thread pool after it).

#include "app/singlefile/SingleFileSidebar.h"
#include "app/editor/MarkdownEditor.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/singlefile/OpenFileSearch.h"
#include "app/model/singlefile/OpenFilesSnapshot.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

using namespace velto;

namespace {

constexpr int singleFileCount = 10;
constexpr qsizetype singleFileBytes = 1024 * 1024;
const QString singleFileQuery = QStringLiteral("harbour wall");

// Prose in paragraphs with a heading now and then; the query's words turn
// up in several letter cases, some lines twice, most lines not at all.
QString singleFileProse(int seed)
{
    static const char *const words[] = {"the", "keeper", "walked", "along", "quiet", "water", "and", "light",
                                        "morning", "over", "stones", "of", "a", "town", "boats", "rope",
                                        "salt", "wind", "she", "said", "nothing", "window", "harbour", "wall"};
    constexpr int wordCount = int(sizeof(words) / sizeof(words[0]));
    static const char *const phrases[] = {"harbour wall", "Harbour Wall", "HARBOUR WALL", "harbour  wall",
                                          "harbour-wall", "Harbour wall"};
    QString text;
    text.reserve(singleFileBytes + 200);
    quint32 state = 2166136261u ^ quint32(seed * 7919);
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    int line = 0;
    while (text.size() < singleFileBytes) {
        if (line % 40 == 0)
            text += QStringLiteral("## Chapter %1\n\n").arg(line / 40 + 1);
        const int length = 8 + int(next() % 14);
        for (int w = 0; w < length; ++w) {
            if (w > 0)
                text += QLatin1Char(' ');
            if (next() % 97 == 0)
                text += QLatin1String(phrases[next() % 6]);
            else
                text += QLatin1String(words[next() % wordCount]);
        }
        text += QStringLiteral(".\n");
        if (++line % 5 == 0)
            text += QLatin1Char('\n');
    }
    return text;
}

// The throwaway home and the ten files, removed when the program ends.
struct SingleFileFixture {
    QTemporaryDir home;
    QTemporaryDir folder;
    QStringList paths;
    QList<OpenFileSearch::File> files;
    QList<OpenFilesSnapshot::Input> inputs;

    SingleFileFixture()
    {
        for (int i = 0; i < singleFileCount; ++i) {
            const QString path = folder.filePath(QStringLiteral("chapter-%1.md").arg(i + 1, 2, 10, QLatin1Char('0')));
            const QString text = singleFileProse(i);
            QFile out(path);
            if (out.open(QIODevice::WriteOnly))
                out.write(text.toUtf8());
            out.close();
            paths << path;
            OpenFileSearch::File file;
            file.source = i;
            file.documentID = QUuid::createUuid();
            file.documentName = QFileInfo(path).fileName();
            file.text = text;
            files << file;
            OpenFilesSnapshot::Input input;
            input.source = i;
            input.documentID = file.documentID;
            input.path = path;
            input.text = text;
            inputs << input;
        }
    }
};

SingleFileFixture &singleFileFixture()
{
    static SingleFileFixture fixture;
    return fixture;
}

// Lines holding a match, per file name (files without one left out, as rg
// does).
using LineCounts = QMap<QString, qint64>;

LineCounts linesWithHits(const QList<OpenFileSearch::Hit> &hits)
{
    LineCounts counts;
    int lastSource = -1;
    qint64 lastLine = -1;
    for (const OpenFileSearch::Hit &hit : hits) {
        if (hit.source != lastSource || hit.line != lastLine)
            ++counts[hit.documentName];
        lastSource = hit.source;
        lastLine = hit.line;
    }
    return counts;
}

LineCounts ripgrepCounts(const QStringList &paths, QString *error)
{
    QProcess rg;
    QStringList args{QStringLiteral("--no-config"), QStringLiteral("--with-filename"), QStringLiteral("-i"),
                     QStringLiteral("-F"), QStringLiteral("-c"), QStringLiteral("--"), singleFileQuery};
    args << paths;
    rg.start(QStringLiteral("rg"), args);
    LineCounts counts;
    if (!rg.waitForFinished(60000) || rg.exitStatus() != QProcess::NormalExit) {
        *error = QStringLiteral("rg did not run");
        return counts;
    }
    const QStringList lines = QString::fromUtf8(rg.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const qsizetype colon = line.lastIndexOf(QLatin1Char(':'));
        counts[QFileInfo(line.left(colon)).fileName()] = line.mid(colon + 1).toLongLong();
    }
    return counts;
}

QString describe(const LineCounts &counts)
{
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    return parts.join(QLatin1Char(' '));
}

qint64 totalOf(const LineCounts &counts)
{
    qint64 total = 0;
    for (qint64 count : counts)
        total += count;
    return total;
}

// Every match in the ten files, checked against rg once.
void BM_OpenFileSearch_AllMatches(benchmark::State &state)
{
    SingleFileFixture &fixture = singleFileFixture();
    QString error;
    const LineCounts expected = ripgrepCounts(fixture.paths, &error);
    const LineCounts ours = linesWithHits(OpenFileSearch::search(singleFileQuery, fixture.files, -1));
    if (!error.isEmpty() || ours != expected || expected.isEmpty()) {
        const QString message = error.isEmpty()
            ? QStringLiteral("counts differ: ours %1, rg %2").arg(describe(ours), describe(expected))
            : error;
        static std::string reported;
        reported = message.toStdString();
        state.SkipWithError(reported.c_str());
        return;
    }
    qsizetype hits = 0;
    for (auto _ : state) {
        const QList<OpenFileSearch::Hit> found = OpenFileSearch::search(singleFileQuery, fixture.files, -1);
        hits = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["matches"] = double(hits);
    state.counters["lines"] = double(totalOf(ours));
    state.SetBytesProcessed(state.iterations() * singleFileCount * singleFileBytes);
}

// What the sidebar works out on the pool after a pause: previews, dates,
// the first matches and the outline of its own file.
void BM_OpenFileSearch_SidebarSnapshot(benchmark::State &state)
{
    SingleFileFixture &fixture = singleFileFixture();
    qsizetype hits = 0;
    for (auto _ : state) {
        const OpenFilesSnapshot::Result result = OpenFilesSnapshot::compute(fixture.inputs, singleFileQuery, 0);
        hits = result.hits.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["matches"] = double(hits);
}

// The reference: rg over the same files, as a process; the counts must
// agree.
void BM_OpenFileSearch_Ripgrep(benchmark::State &state)
{
    SingleFileFixture &fixture = singleFileFixture();
    const LineCounts ours = linesWithHits(OpenFileSearch::search(singleFileQuery, fixture.files, -1));
    for (auto _ : state) {
        QString error;
        const LineCounts counts = ripgrepCounts(fixture.paths, &error);
        if (!error.isEmpty() || counts != ours) {
            static std::string reported;
            reported = error.isEmpty() ? std::string("counts differ from ours") : error.toStdString();
            state.SkipWithError(reported.c_str());
            return;
        }
    }
    state.counters["lines"] = double(totalOf(ours));
    state.SetBytesProcessed(state.iterations() * singleFileCount * singleFileBytes);
}

// Ten open single files, as their windows hold them; the first one in an
// editor that publishes its text to its model, as the window's does.
struct OpenSingleFiles {
    struct Open {
        ProjectModel model;
        std::unique_ptr<ProjectStorage> storage;
    };
    std::vector<std::unique_ptr<Open>> open;
    std::unique_ptr<MarkdownEditor> editor;
    QUuid editedID;

    OpenSingleFiles()
    {
        for (const QString &path : singleFileFixture().paths) {
            auto file = std::make_unique<Open>();
            file->storage = std::make_unique<ProjectStorage>(file->model);
            file->storage->openSingleFile(path);
            open.push_back(std::move(file));
        }
        ProjectModel &first = open.front()->model;
        editedID = first.root().children.first().id;
        EditorInputs inputs;
        inputs.docID = editedID;
        inputs.text.get = [&first, id = editedID] { return first.documentText(id); };
        inputs.text.set = [&first, id = editedID](const QString &text) { first.setDocumentText(text, id); };
        editor = std::make_unique<MarkdownEditor>(inputs);
        editor->resize(900, 1000);
        editor->show();
        auto *view = editor->textView();
        QTextCursor cursor = view->textCursor();
        cursor.setPosition(view->document()->characterCount() / 2);
        cursor.movePosition(QTextCursor::EndOfBlock);
        view->setTextCursor(cursor);
        view->ensureCursorVisible();
        view->viewport()->repaint();
        QApplication::processEvents();
    }

    QList<ProjectModel *> models() const
    {
        QList<ProjectModel *> list;
        for (const auto &file : open)
            list << &file->model;
        return list;
    }
};

// Made on first use, ended before the application.
std::unique_ptr<OpenSingleFiles> singleFileWindows;

OpenSingleFiles &openSingleFiles()
{
    if (!singleFileWindows)
        singleFileWindows = std::make_unique<OpenSingleFiles>();
    return *singleFileWindows;
}

qint64 wallNowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QKeyEvent singleFileKey(int i, QEvent::Type type)
{
    if (i % 7 == 6)
        return QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    const char letter = char('a' + (i * 7) % 26);
    return QKeyEvent(type, Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QChar(letter)));
}

// One keystroke timed from the press until the view has painted; before
// it, untimed, the previous key goes again and pending events (the
// sidebars' timers among them) run, so each key meets the same text.
void typeKeys(benchmark::State &state)
{
    OpenSingleFiles &files = openSingleFiles();
    auto *view = files.editor->textView();
    int key = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (key > 0)
            view->textCursor().deletePreviousChar();
        QApplication::processEvents();
        state.ResumeTiming();
        const qint64 start = wallNowNs();
        QKeyEvent press = singleFileKey(key, QEvent::KeyPress);
        QApplication::sendEvent(view, &press);
        QKeyEvent release = singleFileKey(key, QEvent::KeyRelease);
        QApplication::sendEvent(view, &release);
        view->viewport()->repaint();
        state.SetIterationTime(double(wallNowNs() - start) / 1e9);
        ++key;
    }
}

void BM_Keystroke_NoSidebars(benchmark::State &state)
{
    typeKeys(state);
}

// The ten windows' sidebars, each following every open file, shown.
struct TenSidebars {
    std::vector<std::unique_ptr<SingleFileSidebar>> sidebars;

    explicit TenSidebars(OpenSingleFiles &files)
    {
        for (ProjectModel *model : files.models()) {
            SingleFileSidebar::Hooks hooks;
            hooks.openFiles = [&files] { return files.models(); };
            auto sidebar = std::make_unique<SingleFileSidebar>(*model, Preferences::shared(), hooks);
            sidebar->resize(260, 900);
            sidebar->show();
            sidebar->refreshNow();
            sidebars.push_back(std::move(sidebar));
        }
        QApplication::processEvents();
    }
};

void BM_Keystroke_TenSidebars(benchmark::State &state)
{
    TenSidebars sidebars(openSingleFiles());
    typeKeys(state);
    state.counters["sidebars"] = double(sidebars.sidebars.size());
}

// The edit notice a keystroke sends alone (what the sidebars follow), so
// their share is not lost in the noise of typing.
void editTicks(benchmark::State &state)
{
    ProjectModel &model = openSingleFiles().open.front()->model;
    for (auto _ : state) {
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
        const qint64 start = wallNowNs();
        model.editTicker().bump();
        state.SetIterationTime(double(wallNowNs() - start) / 1e9);
    }
}

void BM_EditNotice_NoSidebars(benchmark::State &state)
{
    editTicks(state);
}

void BM_EditNotice_TenSidebars(benchmark::State &state)
{
    TenSidebars sidebars(openSingleFiles());
    editTicks(state);
}

BENCHMARK(BM_OpenFileSearch_AllMatches)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenFileSearch_SidebarSnapshot)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenFileSearch_Ripgrep)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_Keystroke_NoSidebars)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300)->Repetitions(5);
BENCHMARK(BM_Keystroke_TenSidebars)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300)->Repetitions(5);
BENCHMARK(BM_EditNotice_NoSidebars)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(2000)->Repetitions(3);
BENCHMARK(BM_EditNotice_TenSidebars)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(2000)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    // A throwaway home so no run reads or writes the user's settings.
    SingleFileFixture &fixture = singleFileFixture();
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, fixture.home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Preferences prefs{QString()};
    Preferences::setShared(&prefs);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    singleFileWindows.reset();
    return 0;
}
