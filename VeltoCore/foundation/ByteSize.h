#pragma once

#include <QLocale>
#include <QString>

// A size in decimal units as the file manager shows one, in the writer's
// language: "999 bytes", "12 kB", "536.9 MB", "3.05 GB" in English,
// "536,9 MB" in German, "12 ko" in French. The units are the locale's own.
namespace velto::ByteSize {

QString text(qint64 bytes, const QLocale &locale = QLocale());

} // namespace velto::ByteSize
