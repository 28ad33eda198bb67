#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Copies of text that could not be saved where it belongs, kept where the
// writer can find it again.
namespace velto::RecoveryCopies {

// "Velto/Recovered" in the user's data folder (~/.local/share on Linux).
QString recoveredFolder();

// Keeps `bytes`, the text of the document file `fileName`: beside the
// project's conflict copies (".velto-conflicts", where the window's Recover
// Synced Edits lists them) while the project folder is there and takes the
// copy, else in the recovered folder under the project's name, named after
// the document and the time. Answers a phrase for the writer that says
// where; nothing when no copy could be written anywhere.
std::optional<QString> keep(const QByteArray &bytes, const QString &fileName, const QString &projectFolder,
                            const QDateTime &now);

// The last resort when no disk takes the text and the program must end
// (the writer quit anyway, a termination signal): "Velto/Unsaved" in the
// session's runtime folder ($XDG_RUNTIME_DIR, a file system in memory that
// lasts until the writer logs out), else a private folder in /dev/shm.
QString inMemoryFolder();
// Keeps `bytes` there under the project's name, private to the writer; a
// phrase that says where and for how long, or nothing.
std::optional<QString> keepInMemory(const QByteArray &bytes, const QString &fileName, const QString &projectFolder,
                                    const QDateTime &now);
// keep() without the project folder, whose disk does not answer: the
// user's data folder, else memory.
std::optional<QString> keepWhereItCan(const QByteArray &bytes, const QString &fileName, const QString &projectFolder,
                                      const QDateTime &now);
// The copies kept in memory that are still there (a later start of the
// program in the same session tells the writer of them).
QStringList keptInMemory();

} // namespace velto::RecoveryCopies
