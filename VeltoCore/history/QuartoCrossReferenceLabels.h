#pragma once

#include <QString>
#include <QStringList>

// The cross-reference labels that R and Python code cells of a Markdown text
// declare with a "#| label:" option line, in text order, duplicates kept.
namespace velto::QuartoCrossReferenceLabels {

QStringList labels(const QString &markdown);

} // namespace velto::QuartoCrossReferenceLabels
