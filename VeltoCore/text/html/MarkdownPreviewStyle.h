#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace velto {

// The six looks of the Markdown preview page. The raw value is what the
// application's settings store.
enum class MarkdownPreviewStyle { modern, classic, manuscriptMono, manuscriptDuo, manuscriptQuattro, github };

namespace MarkdownPreviewStyles {

QList<MarkdownPreviewStyle> allCases();
QString rawValue(MarkdownPreviewStyle style);
QString title(MarkdownPreviewStyle style);
// The style's own style sheet, applied after the base sheet.
QString css(MarkdownPreviewStyle style);
// Exact, case-sensitive match of a raw value.
std::optional<MarkdownPreviewStyle> fromRawValue(const QString &rawValue);

} // namespace MarkdownPreviewStyles

} // namespace velto
