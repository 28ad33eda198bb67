/*
 * Works out what the compile font picker and its field for other families show, and what they
 * store. The stored family is passed in as selection, while State holds the unsaved text and
 * whether the field is open. Choosing "Other…" changes only State; applyCustom later moves the
 * trimmed text into selection.
 */
#include "app/model/settings/TextFontChoice.h"

#include "app/model/compile/tools/ToolDiagnostics.h"

namespace velto::TextFontChoice {

QStringList curatedFamilies() { return PandocService::availableBodyFonts(); }

QString trimmedBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [&](qsizetype at) { return text.at(at) == u' ' || text.at(at) == u'\t'; };
    while (start < end && blank(start))
        ++start;
    while (end > start && blank(end - 1))
        --end;
    return text.mid(start, end - start);
}

QString pickerSelection(const QString &selection, const QStringList &curated)
{
    if (!selection.isEmpty() && !curated.contains(selection))
        return otherTag;
    return selection;
}

void pick(const QString &value, QString &selection, State &state, const QStringList &curated)
{
    if (value != otherTag) {
        state.editingCustom = false;
        selection = value;
        return;
    }
    state.editingCustom = true;
    // A listed family isn't offered as typed text, so the field starts empty; an unlisted one can
    // be edited further.
    state.custom = curated.contains(selection) ? QString() : selection;
}

bool applyCustom(QString &selection, State &state)
{
    const QString name = trimmedBlanks(state.custom);
    if (name.isEmpty())
        return false;
    selection = name;
    state.editingCustom = false;
    return true;
}

void adoptStoredFont(const QString &selection, State &state, const QStringList &curated)
{
    // Only the text is set: showsCustomRow already answers true for an unlisted family without
    // editingCustom.
    if (!selection.isEmpty() && !curated.contains(selection))
        state.custom = selection;
}

bool showsCustomRow(const QString &selection, const State &state, const QStringList &curated)
{
    return state.editingCustom || pickerSelection(selection, curated) == otherTag;
}

bool canUse(const State &state) { return !trimmedBlanks(state.custom).isEmpty(); }

bool warnsNotInstalled(const State &state, const QSet<QString> &installed)
{
    // Text of blanks only isn't empty here, so it warns although canUse refuses it.
    return !state.custom.isEmpty() && !installed.contains(trimmedBlanks(state.custom));
}

} // namespace velto::TextFontChoice
