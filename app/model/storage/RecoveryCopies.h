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

} // namespace velto::RecoveryCopies
