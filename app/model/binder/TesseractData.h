#pragma once

#include <QString>
#include <QStringList>

namespace velto {

// Tesseract's language data as installed by the system's packages
// ("tesseract-ocr-eng", "tesseract-ocr-deu", …), and the languages a
// reading uses. Any thread.
namespace TesseractData {

// The folder of the ".traineddata" files: `preferred` when given, else
// TESSDATA_PREFIX, then Debian's folders; empty when none holds any.
QString findDataFolder(const QString &preferred = QString());
// The languages installed in `folder` ("eng", "deu", …; not the
// script-detection data).
QStringList installedLanguages(const QString &folder);
// Tesseract's codes for the writer's languages, most wanted first, English
// last.
QStringList writerLanguages();

// The languages to read with, in tesseract's "deu+eng" form: those of
// `wanted` (empty: the writer's languages and English) that are installed
// in `folder`; with nothing wanted installed, the first installed
// language. Empty when none can be had.
QString chosenLanguages(const QString &folder, const QStringList &wanted);

// Said when no language data is installed.
QString missingDataMessage();

} // namespace TesseractData
} // namespace velto
