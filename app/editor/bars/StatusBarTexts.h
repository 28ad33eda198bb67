#pragma once

#include <QLocale>
#include <QString>

namespace velto::StatusBarTexts {

// "1 word", else the count with the locale's grouping and " words".
QString wordText(qint64 words, const QLocale &locale = QLocale());
// Minutes to read at 230 words a minute, rounded, at least 1.
qint64 readingMinutes(qint64 words);
// "3 min read" (no grouping); empty for no words.
QString readingTimeText(qint64 words);
// "Suggesting" or "Editing".
QString modeText(bool suggesting);

} // namespace velto::StatusBarTexts
