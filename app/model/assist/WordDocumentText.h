#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The plain text of a Word document (.docx): the runs of its main part in
// order, a line break after each paragraph, tabs and breaks kept. None when
// the file is no readable Word package. The legacy binary format (.doc) has
// no reader on this platform.
namespace velto::WordDocumentText {

// The largest package read (a bound on what a file from elsewhere makes the
// program inflate).
constexpr qint64 packageLimit = qint64(256) << 20;

std::optional<QString> read(const QString &path);
// The text of a package's "word/document.xml".
std::optional<QString> fromDocumentXml(const QByteArray &xml);

} // namespace velto::WordDocumentText
