// The receiving program's main-thread CPU per key of a collaborator, on a
// long chapter, beside a key typed there: the collaborator's key shown as
// the edit it is (what a live session hands over now) and as a whole new
// text (the path kept for catching up after a gap). The editor is the
// window's own, bound to the project model, on the offscreen platform; keys
// come paced as a writer types, and the deferred passes after each are
// counted with it.
//
//     LiveEditingBench [units] [keys]
#include "../editor/BenchDocuments.h"

#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/DocumentViews.h"
#include "app/editor/bridge/ProjectDocumentBinding.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "VeltoCore/model/BinderItem.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

using namespace velto;

namespace {

double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// Lets the event loop run for `ms` (timers, deferred passes).
void run(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Main-thread CPU per key of `key` called `count` times, `paceMs` apart,
// with what the event loop does meanwhile, less its idle rate (the caret's
// blinking, timers) measured before.
double perKey(int count, int paceMs, double idlePerMs, const std::function<void(int)> &key)
{
    const double start = threadMs();
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < count; ++i) {
        key(i);
        run(paceMs);
    }
    run(1500); // the deferred passes after the last key
    const double spent = threadMs() - start - idlePerMs * double(wall.elapsed());
    return spent / count;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qsizetype units = argc > 1 ? QString::fromLatin1(argv[1]).toLongLong() : 200000;
    const int keys = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 100;
    constexpr int paceMs = 60;

    QTemporaryDir temp;
    const QString project = temp.filePath(QStringLiteral("Book.velto"));
    QDir().mkpath(project + QStringLiteral("/Draft"));
    {
        QFile file(project + QStringLiteral("/Draft/chapter.md"));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // A writer's chapter without tracked changes: an editor showing
        // those holds them as marks, not as text, and takes the whole text.
        QString text = benchDocument(units);
        for (const char *mark : {"{++", "++}", "{--", "--}", "{~~", "~~}", "~>"})
            text.remove(QLatin1String(mark));
        while (text.size() < units)
            text += QStringLiteral("More words of the chapter.\n");
        file.write(text.left(units).toUtf8());
    }
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    model.setCachesFolder(temp.filePath(QStringLiteral("caches")));
    model.setDocuments(std::make_shared<FileDocuments>());
    const BinderItem chapter(QUuid::createUuid(), QStringLiteral("Chapter"), false, QStringLiteral("chapter.md"), true,
                             false, false, {}, {}, {}, {}, {}, false, 0, false, false, {}, {}, true, false, {});
    model.adoptProject(project, {chapter});

    EditorInputs inputs;
    inputs.docID = chapter.id;
    inputs.text = projectDocumentBinding(model, chapter.id);
    MarkdownEditor editor(inputs);
    editor.resize(900, 700);
    editor.show();
    CitationTextView *view = editor.textView();
    DocumentViews::of(model).attach(editor);
    run(3000);
    const double idleStart = threadMs();
    run(2000);
    const double idlePerMs = (threadMs() - idleStart) / 2000.0;
    // The writer's caret in the middle; the collaborator types a little
    // above it, at the start of a paragraph.
    const qsizetype middle = model.documentText(chapter.id).size() / 2;
    QTextCursor caret = view->textCursor();
    caret.setPosition(int(middle));
    view->setTextCursor(caret);
    view->setFocus();
    const qsizetype spot = model.documentText(chapter.id).lastIndexOf(u'\n', middle - 200) + 1;
    const QString letters = QStringLiteral("the tide came in ");

    // A collaborator's key as the edits it is: what the live session's
    // owner does with a report (the texts compared once, the edit shown).
    qsizetype remoteAt = spot;
    const double asEdit = perKey(keys, paceMs, idlePerMs, [&](int i) {
        const QString before = model.documentText(chapter.id);
        QString after = before;
        const QString key = letters.mid(i % letters.size(), 1);
        after.insert(remoteAt, key);
        const QList<ChangedRange> changes{{remoteAt, 0, 1}};
        model.setApplyingRemoteEdit(true);
        const bool taken = model.documentText(chapter.id) == before
            && model.services().applyRemoteTextEdits(chapter.id, before, after, changes);
        model.setApplyingRemoteEdit(false);
        if (!taken || model.documentText(chapter.id) != after)
            std::fprintf(stderr, "the edit was not taken\n");
        ++remoteAt;
    });
    // The same as a whole new text, as before.
    const double asText = perKey(keys, paceMs, idlePerMs, [&](int i) {
        QString after = model.documentText(chapter.id);
        after.insert(remoteAt, letters.mid(i % letters.size(), 1));
        model.setApplyingRemoteEdit(true);
        model.setDocumentText(after, chapter.id);
        model.setApplyingRemoteEdit(false);
        ++remoteAt;
    });
    // A key the writer types.
    const double local = perKey(keys, paceMs, idlePerMs, [&](int i) {
        QTest::keyClick(view, letters.at(i % letters.size()).toLatin1());
    });

    std::printf("chapter of %lld units, %d keys each, %d ms apart; main-thread CPU per key:\n", qlonglong(units), keys,
                paceMs);
    std::printf("  collaborator's key as an edit     %7.2f ms\n", asEdit);
    std::printf("  collaborator's key as a whole text %7.2f ms\n", asText);
    std::printf("  writer's own key                  %7.2f ms\n", local);
    return 0;
}
