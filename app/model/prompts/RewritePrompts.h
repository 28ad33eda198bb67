#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

namespace velto {

class Preferences;

// The writer's library of rewrite instructions for the assistant, kept in
// the preferences under "aiRewritePrompts" in the order shown. Until the
// writer changes it, the library is the built-in list (which is not stored).
namespace RewritePrompts {

const QStringList &builtIn();
QStringList load(const Preferences &preferences);
// Case-insensitive, after trimming the text.
bool exists(const Preferences &preferences, const QString &text);
// False (nothing stored) for an empty text or one the library holds.
bool add(Preferences &preferences, const QString &text);
// Does nothing for an index outside the list or an empty text.
void edit(Preferences &preferences, const QString &text, qsizetype index);
// The library may become empty; it then stays empty.
void remove(Preferences &preferences, const QSet<qsizetype> &positions);

} // namespace RewritePrompts

// The kind of an assistant request; a rewrite carries its instruction.
struct AIPromptKind {
    enum class Kind { Rewrite, Ask, Synopsis, Abstract, Critique };
    Kind kind = Kind::Ask;
    QString instruction;
};

// The system prompt sent with a request of the kind.
QString aiSystemPrompt(const AIPromptKind &kind);

// Document sections sent with a request, capped at 40,000 characters.
struct PromptExcerpt {
    QString text;
    bool truncated = false;
};
inline constexpr qsizetype promptExcerptLimit = 40000;
PromptExcerpt trimmedPromptExcerpt(const QList<std::pair<QString, QString>> &sections);

// One objection of a reviewer reply, tied to a passage of the section.
struct CritiqueItem {
    QString quote;
    QString note;
    friend bool operator==(const CritiqueItem &, const CritiqueItem &) = default;
};
// The items of a reply that begin with a quotation (in straight or
// typographic double quotes) of a passage of the section, and an objection.
QList<CritiqueItem> parseCritiqueItems(const QString &reply, const QString &sectionText);
// Where a quoted passage first lies in the text: verbatim, else with
// typographic and straight quotes and apostrophes taken as one; -1 when
// it is not there. Offsets are the text's own.
qsizetype findQuotedPassage(const QString &text, const QString &quote);

} // namespace velto
