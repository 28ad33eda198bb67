#pragma once

#include "app/model/compile/tools/PandocCapabilities.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

struct CompileSetup;

// The pandoc command an export card runs, as shell text the writer can
// copy: built by the same argument builder the compile uses, with the
// output named after the project, and the post-process command after it.
// Nothing is run. Main thread.
namespace CardCommandText {

// The element as one shell word: unchanged when it holds only letters,
// digits and - _ . / = : , + @ %; else in apostrophes.
QString shellQuoted(const QString &element);
// The program word and the arguments grouped (an option with its value),
// joined with line continuations, then the input line.
QString commandLines(const QString &program, const QStringList &arguments);
// The whole text for the card.
QString cardCommandText(const CompileSetup &setup, const PandocCapabilities &capabilities);
QString cardCommandText(const CompileSetup &setup);

// The sentence the defaults help ends with: what the file in effect sets.
QString defaultsAnalysisSentence(bool inEffect, const std::optional<QString> &readablePath, const QSet<QString> &keys);

} // namespace CardCommandText
} // namespace velto
