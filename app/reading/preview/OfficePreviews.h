#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// How an Office or OpenDocument file is shown where no system preview
// exists: converted to PDF pages by LibreOffice when it is installed
// (headless, with a profile of its own, the result kept in a cache named
// by the file's content), else read by pandoc into HTML for the formats
// pandoc reads, else not at all. Blocking calls: run them off the main
// thread.
namespace OfficePreviews {

inline constexpr int conversionLimitMs = 120'000;
inline constexpr qint64 largestFile = qint64(256) << 20;
inline constexpr qint64 largestHtml = qint64(32) << 20;

// The LibreOffice program, or empty when none is installed.
QString officeProgram();
// The cache of converted pages: "<caches>/office-previews", mode 0700.
QString cacheFolder();

struct Pages {
    QString pdf;   // the converted file, when there is one
    QString why;   // else why not, for the writer
};
// The file as PDF pages: from the cache when its content was converted
// before, else converted now.
Pages asPdf(const QString &file, const QString &program = officeProgram());

// The pandoc reader for a file's extension ("docx", "odt", "rtf"), empty
// when pandoc reads no such file.
QString pandocReader(const QString &file);
// The file as an HTML fragment through pandoc (sandboxed); none when it
// cannot be read.
std::optional<QString> asHtml(const QString &file);

} // namespace OfficePreviews
} // namespace velto
