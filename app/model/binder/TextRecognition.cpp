#include "app/model/binder/TextRecognition.h"

#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/text/bibliography/CanonicalNaming.h"
#include "app/model/binder/ResearchDocuments.h"
#include "app/model/compile/tools/ProcessGroup.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/FolderLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPointer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

namespace velto::TextRecognition {

namespace {

// What tesseract may print before the rest is dropped: far beyond any page.
constexpr qsizetype longestOutput = 16 * 1024 * 1024;

// Recognitions wait for the program for up to two minutes each: they run
// on threads of their own, so they never hold up the shared pool's short
// background work. Two run at once; more wait their turn.
QThreadPool &recognitionPool()
{
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool(QCoreApplication::instance());
        created->setMaxThreadCount(2);
        return created;
    }();
    return *pool;
}

QString recognitionFailed(const QString &reason)
{
    return QStringLiteral("Text recognition failed: ") + reason;
}

} // namespace

QString noteTitle(const QString &imageTitle)
{
    return imageTitle + QStringLiteral(" — Text");
}

QString noteText(const QString &title, const QString &source, const QDateTime &when, const QStringList &lines)
{
    const QLocale locale;
    const QString stamp =
        locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral(", ") + locale.toString(when.time(), QLocale::ShortFormat);
    return QStringLiteral("# ") + title + QStringLiteral("\n\n> Extracted ") + stamp + QStringLiteral(" from ") + source +
           QStringLiteral(" (on-device OCR)\n\n") + lines.join(u'\n');
}

QStringList linesOf(const QByteArray &output)
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(output).split(u'\n')) {
        // Tesseract ends each page with a form feed and separates blocks
        // with blank lines; neither is text.
        QString text = line;
        text.remove(u'\f');
        text.remove(u'\r');
        if (!text.trimmed().isEmpty())
            lines.append(text.trimmed());
    }
    return lines;
}

Reading read(const QString &path, const Options &options)
{
    Reading reading;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        reading.kind = Reading::Kind::NotAnImage;
        return reading;
    }
    const QString program = options.program.contains(u'/') ? options.program
                                                            : QStandardPaths::findExecutable(options.program);
    if (program.isEmpty()) {
        reading.reason = QStringLiteral("the “tesseract” program is not installed (Debian package tesseract-ocr).");
        return reading;
    }
    // Tesseract reads a private PNG copy: the formats it can decode itself
    // are fewer than the window's, and it never opens the project's file.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("page.png"));
    if (!scratch.isValid() || !image.save(copy, "PNG")) {
        reading.reason = QStringLiteral("a working copy of the picture could not be written.");
        return reading;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // One thread per run: several recognitions may run at once.
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    const ProcessGroup::ShortRun run = ProcessGroup::runShort(
        program, {copy, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("eng")}, environment,
        options.timeoutMilliseconds);
    if (!run.started) {
        reading.reason = run.launchError;
        return reading;
    }
    if (run.timedOut) {
        reading.reason = QStringLiteral("it took longer than %1 seconds.").arg(options.timeoutMilliseconds / 1000);
        return reading;
    }
    if (run.crashed || run.exitCode != 0) {
        const QString said = QString::fromUtf8(run.standardError.left(2000)).trimmed();
        reading.reason = said.isEmpty() ? QStringLiteral("tesseract ended with status %1.").arg(run.exitCode) : said;
        return reading;
    }
    reading.kind = Reading::Kind::Lines;
    reading.lines = linesOf(run.standardOutput.left(longestOutput));
    return reading;
}

std::optional<QUuid> fileRecognizedText(ProjectModel &model, const QUuid &imageID, const QStringList &lines,
                                        const QDateTime &now)
{
    const QString project = model.projectURL();
    const std::optional<BinderItem> image = model.itemWithID(imageID);
    if (project.isEmpty() || !image)
        return std::nullopt;
    if (lines.isEmpty()) {
        model.presentError(QStringLiteral("No text found in %1.").arg(Unicode::quotedName(image->title)));
        return std::nullopt;
    }
    const QString title = noteTitle(image->title);
    const QString text = noteText(title, image->fileName.value_or(image->title), now, lines);

    const QUuid noteID = QUuid::createUuid();
    const QString stem = FolderLayout::safeTitle(title);
    const QString shortID = noteID.toString(QUuid::WithoutBraces).left(4).toLower();
    const QDir projectDir(project);
    const QString relative = CanonicalNaming::uniqueFileName(
        stem, QStringLiteral("md"), shortID, QStringLiteral("Research"), false, noteID,
        [&projectDir](const QString &candidate) {
            const QFileInfo info(projectDir.filePath(candidate));
            return info.exists() || info.isSymLink();
        });

    ResearchDocuments::Written note;
    note.id = noteID;
    note.title = title;
    note.fileName = relative;
    note.text = text;
    note.cannotWrite = QStringLiteral("Could not save the text of %1: ").arg(Unicode::quotedName(image->title));
    if (!ResearchDocuments::writeIntoResearch(model, note))
        return std::nullopt;
    model.showNotice(QStringLiteral("Extracted %1 lines from %2").arg(lines.size()).arg(Unicode::quotedName(image->title)),
                     QStringLiteral("text.viewfinder"));
    return noteID;
}

void start(ProjectModel &model, const QUuid &id, const Options &options, const std::function<void()> &finished)
{
    const QString project = model.projectURL();
    const std::optional<BinderItem> item = model.itemWithID(id);
    if (project.isEmpty() || !item || !item->fileName || model.fileURL(*item).isEmpty())
        return;
    const QString title = item->title;
    // The picture is read only from a regular file inside the project.
    const Result<QString> path = PathGuard::isSafeRelativePath(*item->fileName)
                                     ? PathGuard::confine(project, *item->fileName, PathGuard::Access::ReadFile)
                                     : Result<QString>(Failure{QStringLiteral("outside the project")});
    if (!path || QFileInfo(QDir(project).filePath(*item->fileName)).isSymLink()) {
        model.presentError(QStringLiteral("Couldn’t read %1 as an image.").arg(Unicode::quotedName(title)));
        return;
    }
    model.showNotice(QStringLiteral("Reading text in %1…").arg(Unicode::quotedName(title)), QStringLiteral("text.viewfinder"));
    const QPointer<ProjectModel> guard(&model);
    const QString file = *path;
    recognitionPool().start([guard, id, title, file, options, finished] {
        const Reading reading = read(file, options);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, id, title, reading, finished] {
                if (guard) {
                    switch (reading.kind) {
                    case Reading::Kind::NotAnImage:
                        guard->presentError(QStringLiteral("Couldn’t read %1 as an image.").arg(Unicode::quotedName(title)));
                        break;
                    case Reading::Kind::Failed:
                        guard->presentError(recognitionFailed(reading.reason));
                        break;
                    case Reading::Kind::Lines:
                        fileRecognizedText(*guard, id, reading.lines);
                        break;
                    }
                }
                if (finished)
                    finished();
            },
            Qt::QueuedConnection);
    });
}

} // namespace velto::TextRecognition
