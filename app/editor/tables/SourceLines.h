#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QString>
#include <QStringView>

// Line helpers the table, lint and paste rules share: "blank" means spaces,
// tabs and the other Unicode space separators, never line breaks.
namespace velto::SourceLines {

bool isHorizontalSpace(QChar c);
// Trimmed of horizontal white space at both ends.
QStringView trimmedBlanks(QStringView text);
bool isBlank(QStringView text);
// The line holding a position, its "\n" included when present.
TextRange lineRangeAt(const QString &text, qint64 position);
// The lines a range touches, the last one's "\n" included.
TextRange lineRangeOf(const QString &text, TextRange range);

} // namespace velto::SourceLines
