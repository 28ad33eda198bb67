// What a keystroke costs the project window around the editor: widgets
// created and layout passes per keystroke, and the time per keystroke, for
// the real window content side by side with a stock QMainWindow holding a
// QSplitter with a tree and a QPlainTextEdit (the outside reference).
// Runs on the offscreen platform; the two are interleaved round by round
// because the machine is shared.
#include "VeltoCore/model/BinderItem.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/ProjectContentView.h"
#include "app/window/state/EditorConfiguration.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>

namespace {

// Counts widget births and layout passes anywhere in the application.
class Counter final : public QObject {
public:
    Counter() { qApp->installEventFilter(this); }
    ~Counter() override { qApp->removeEventFilter(this); }
    qint64 births = 0;
    qint64 layouts = 0;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child()->isWidgetType())
            ++births;
        else if (event->type() == QEvent::LayoutRequest && object->isWidgetType())
            ++layouts;
        return false;
    }
};

struct Result {
    double births = 0;
    double layouts = 0;
    double microseconds = 0;
};

Result type(QWidget *target, int keys)
{
    // Each candidate types as the focused widget of the active window.
    target->window()->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    Counter counter;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < keys; ++i) {
        const QChar c = i % 6 == 5 ? QChar(u' ') : QChar(u'a' + i % 26);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1000.0;
    return {double(counter.births) / keys, double(counter.layouts) / keys, elapsed / keys};
}

QString chapterText()
{
    QString text;
    for (int i = 0; text.size() < 40000; ++i)
        text += QStringLiteral("## Part %1\n\nThe boats came in one by one with their *sails* furled, and she counted "
                               "the masts along the quay as she had done since she was a child.\n\n")
                    .arg(i);
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    QApplication application(argc, argv);
    const int keys = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    // "window" or "alone" types into that candidate only (for a profiler).
    const QByteArray only = argc > 3 ? QByteArray(argv[3]) : QByteArray();

    velto::Preferences prefs{QString()};
    velto::Preferences::setShared(&prefs);
    // The window as writers see it: the format bar above the editor.
    prefs.setString(QStringLiteral("formatBarPlacement"), QStringLiteral("above"));
    const QString project = home.filePath(QStringLiteral("Book.velto"));
    QDir().mkpath(project + QStringLiteral("/Draft"));
    const QString text = chapterText();
    for (const char *name : {"/Draft/chapter.md", "/Draft/alone.md"}) {
        QFile file(project + QString::fromLatin1(name));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(text.toUtf8());
    }

    velto::ProjectModel model;
    model.setPreferences(&prefs);
    model.setCachesFolder(home.filePath(QStringLiteral("caches")));
    model.setDocuments(std::make_shared<velto::FileDocuments>());
    const velto::BinderItem chapter(QUuid::createUuid(), QStringLiteral("Chapter"), false, QStringLiteral("chapter.md"),
                                    true, false, false, {}, {}, {}, {}, {}, false, 0, false, false, {}, {}, true,
                                    false, {});
    const velto::BinderItem alone(QUuid::createUuid(), QStringLiteral("Alone"), false, QStringLiteral("alone.md"), true,
                                  false, false, {}, {}, {}, {}, {}, false, 0, false, false, {}, {}, true, false, {});
    model.adoptProject(project, {chapter, alone});

    velto::ProjectContentOptions options;
    options.prefs = &prefs;
    options.binder = [](velto::ProjectModel &, QWidget *parent) { return new QTreeWidget(parent); };
    velto::ProjectContentView window(model, std::move(options));
    window.resize(1300, 850);
    window.show();
    model.selectItem(chapter.id);
    QWidget *editor = window.panes().editor()->textView();
    editor->setFocus();

    // The same editor on its own: what the window adds to a keystroke.
    velto::MarkdownEditor bare(velto::EditorConfiguration::build(prefs, model, alone));
    bare.resize(1070, 850); // the editor's width in the window
    bare.show();
    QWidget *bareText = bare.textView();

    QMainWindow reference;
    auto *split = new QSplitter(&reference);
    new QTreeWidget(split);
    auto *plain = new QPlainTextEdit(split);
    plain->setPlainText(text);
    reference.setCentralWidget(split);
    reference.resize(1300, 850);
    reference.show();
    QApplication::processEvents();

    // Warm both up, then interleave.
    if (!only.isEmpty()) {
        QWidget *target = only == "window" ? editor : bareText;
        // What the model announces while the writer types.
        QMap<QString, int> announced;
        QObject::connect(&model, &velto::ProjectModel::published, &model,
                         [&announced](const QString &name) { ++announced[name]; });
        const Result alone = type(target, keys * rounds);
        std::printf("%s: %.1f us/key\n", only.constData(), alone.microseconds);
        for (auto it = announced.cbegin(); it != announced.cend(); ++it)
            std::printf("  %s announced %.2f times per key\n", qPrintable(it.key()), double(it.value()) / (keys * rounds));
        return 0;
    }
    type(editor, 20);
    type(plain, 20);
    type(bareText, 20);
    // Counts are means over the rounds; times are medians, the order of the
    // three turned round every other round so none always follows another.
    Result ours, theirs, bareResult;
    QList<double> oursTimes, theirTimes, bareTimes;
    const auto add = [rounds](Result &sum, QList<double> &times, const Result &one) {
        sum.births += one.births / rounds;
        sum.layouts += one.layouts / rounds;
        times.append(one.microseconds);
    };
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            add(ours, oursTimes, type(editor, keys));
            add(theirs, theirTimes, type(plain, keys));
            add(bareResult, bareTimes, type(bareText, keys));
        } else {
            add(bareResult, bareTimes, type(bareText, keys));
            add(theirs, theirTimes, type(plain, keys));
            add(ours, oursTimes, type(editor, keys));
        }
    }
    const auto median = [](QList<double> times) {
        std::sort(times.begin(), times.end());
        const qsizetype n = times.size();
        return n % 2 ? times.at(n / 2) : (times.at(n / 2 - 1) + times.at(n / 2)) / 2;
    };
    ours.microseconds = median(oursTimes);
    theirs.microseconds = median(theirTimes);
    bareResult.microseconds = median(bareTimes);
    std::printf("keystrokes per round %d, rounds %d, document %lld UTF-16 units\n", keys, rounds,
                static_cast<long long>(text.size()));
    std::printf("%-28s %16s %16s %16s\n", "window", "widgets/key", "layouts/key", "us/key (median)");
    std::printf("%-28s %16.3f %16.3f %16.1f\n", "project window (editor)", ours.births, ours.layouts,
                ours.microseconds);
    std::printf("%-28s %16.3f %16.3f %16.1f\n", "the editor alone", bareResult.births, bareResult.layouts,
                bareResult.microseconds);
    std::printf("%-28s %16.3f %16.3f %16.1f\n", "QMainWindow + QPlainTextEdit", theirs.births, theirs.layouts,
                theirs.microseconds);
    return 0;
}
