#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// The text of a Research image read with the `tesseract` program and filed
// as a Markdown note in the Research folder. The picture is decoded here
// (so any format the window can show is read, and a link is never followed
// out of the project), handed to tesseract as a private PNG copy, and the
// program runs off the main thread in a process group of its own, stopped
// with all its children when it outlives the time limit.
namespace TextRecognition {

// "Scan — Text".
QString noteTitle(const QString &imageTitle);
// The note: "# <title>", a blank line, "> Extracted <date time> from <source>
// (on-device OCR)", a blank line, the lines; no final line feed.
QString noteText(const QString &title, const QString &source, const QDateTime &when, const QStringList &lines);
// The lines of tesseract's output that hold text, in order.
QStringList linesOf(const QByteArray &output);

struct Reading {
    enum class Kind { Lines, NotAnImage, Failed } kind = Kind::Failed;
    QStringList lines;
    QString reason; // why it failed, for Failed
};

struct Options {
    QString program = QStringLiteral("tesseract");
    int timeoutMilliseconds = 120'000;
};

// Reads the text of the picture at `path` (already confined to the
// project). Any thread; blocks until the program ends.
Reading read(const QString &path, const Options &options = {});

// Files the lines as a new note in the top-level Research folder (made when
// missing), selects it, writes the manifest and shows "Extracted <n> lines
// from “<title>”". No lines: "No text found in “<title>”." A note that
// cannot be written is shown and nothing is added. Main thread. The new
// note's id, or nothing.
std::optional<QUuid> fileRecognizedText(ProjectModel &model, const QUuid &imageID, const QStringList &lines,
                                        const QDateTime &now = QDateTime::currentDateTime());

// Starts reading item `id`'s picture off the main thread, shows "Reading
// text in “<title>”…", and files or reports the result on the main thread
// while the model lives; a closed window drops it. At most two run at once,
// the others wait. `finished`, when given, runs after that on the main
// thread (for tests). Main thread.
void start(ProjectModel &model, const QUuid &id, const Options &options = {},
           const std::function<void()> &finished = {});

} // namespace TextRecognition
} // namespace velto
