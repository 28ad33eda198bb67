#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace velto {

class Preferences;

// Three starting points for the editor's look — a plain-text Markdown
// editor, a word processor, or between the two — each setting ten or eleven
// editor preferences at once. Plain rules over the preferences: the
// General pane's "Writing style:" row and the one-time chooser use them.
enum class WritingPreset { markdown, balanced, wordLike };

namespace WritingPresets {

const QList<WritingPreset> &all();
QString rawValue(WritingPreset preset);
std::optional<WritingPreset> fromRawValue(const QString &raw);
QString title(WritingPreset preset);
QString summary(WritingPreset preset);
// The explanation the row shows while no preset matches ("Custom").
QString customSummary();

// The preferences the preset writes, key and value (Boolean or string).
QList<std::pair<QString, QJsonValue>> settings(WritingPreset preset);
// The eleven keys a preset may set.
const QList<QString> &observedKeys();

// Writes the preset's values and records that the question was answered.
void apply(WritingPreset preset, Preferences &prefs);
// Whether the stored value of `key` equals `value`. Nothing stored: the
// key's default (the format bar: its placement as the editor reads it). A
// stored value of another type never matches.
bool valueMatches(const QString &key, const QJsonValue &value, const Preferences &prefs);
// The preset the stored preferences equal; none is "Custom".
std::optional<WritingPreset> current(const Preferences &prefs);
// Whether to ask the writing-style question: never asked, and none of the
// preferences a preset sets (nor the older format bar switch) ever written.
bool needsPrompt(const Preferences &prefs);
// "Decide Later": asked, nothing changed.
void decideLater(Preferences &prefs);

} // namespace WritingPresets
} // namespace velto
