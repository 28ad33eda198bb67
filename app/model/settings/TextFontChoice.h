#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The rules of the compile text font picker: the body font family of PDFs
// made with xelatex or lualatex ("pdfMainFont"; empty is the LaTeX default,
// Latin Modern). The picker offers the installed families of a short list
// and "Other…", which opens a field for any family name; a typed family
// that is not installed gets a warning, since xelatex then stops. Shared by
// the settings window's Compile pane and the compile window.
namespace velto::TextFontChoice {

// The value of "Other…": never a family name, never stored.
inline const QString otherTag = QStringLiteral("\u0001other");

// The view's own state beside the stored family.
struct State {
    QString custom;
    bool editingCustom = false;
};

// The curated families installed here (asked afresh on each call).
QStringList curatedFamilies();

// What the picker shows: "Other…" for a stored family outside the list.
QString pickerSelection(const QString &selection, const QStringList &curated);
// The writer picks `value`: a family (or "" for the default) is stored at
// once; "Other…" opens the field (prefilled with a family typed before)
// and stores nothing.
void pick(const QString &value, QString &selection, State &state, const QStringList &curated);
// "Use" (or Return): stores the typed name without surrounding blanks and
// tabs; nothing when that is empty. Answers whether it stored.
bool applyCustom(QString &selection, State &state);
// When the view appears with a family outside the list, the field shows it.
void adoptStoredFont(const QString &selection, State &state, const QStringList &curated);

bool showsCustomRow(const QString &selection, const State &state, const QStringList &curated);
bool canUse(const State &state);
// The orange "Not installed here" line under the field.
bool warnsNotInstalled(const State &state, const QSet<QString> &installed);

// Blanks and tabs trimmed from both ends (line breaks kept).
QString trimmedBlanks(const QString &text);

} // namespace velto::TextFontChoice
