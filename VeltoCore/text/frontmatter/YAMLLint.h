#pragma once

#include <QList>
#include <QString>

namespace velto {

// One mistake found in front matter YAML, on a 1-based line.
struct YAMLProblem {
    enum class Severity { Error, Warning };

    int line = 0;
    Severity severity = Severity::Error;
    QString message;

    friend bool operator==(const YAMLProblem &, const YAMLProblem &) = default;
};

// Checks front matter line by line, without parsing YAML, for the mistakes
// that most often break pandoc or Quarto.
namespace YAMLLint {

// Findings sorted by line; those of one line in the order they were found.
// `checkJournal` adds Quarto's rule that `journal:` must be a map.
QList<YAMLProblem> problems(const QString &yaml, bool checkJournal);

} // namespace YAMLLint

} // namespace velto
