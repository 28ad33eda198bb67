#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// One finding of the manuscript check: what it is about (a label, a key, a
// heading, a file name, an acronym, a term), where it sits and what the
// editor looks for to show it. Findings of bibliography and figure files
// belong to no document.
struct AuditFinding {
    // In the order the check window lists them.
    enum class Kind {
        brokenReference,
        unreferencedLabel,
        duplicateLabel,
        missingCitation,
        uncitedReference,
        duplicateReference,
        incompleteReference,
        inconsistentTerm,
        acronymEarly,
        acronymRedefined,
        headingSkip,
        emptySection,
        unusedFigure,
        staleFigure,
    };

    Kind kind = Kind::brokenReference;
    QString token;
    std::optional<QUuid> documentID;
    QString documentTitle;
    QString searchText;
    QString detail;

    friend bool operator==(const AuditFinding &, const AuditFinding &) = default;

    // The kind's title, "|", the token, "|", the document's identifier or
    // "-": what lists know a finding by (not unique: two empty sections of
    // one title in one document share it).
    QString id() const;

    static const QList<Kind> &kinds();
    // "Broken cross-reference", …: also what a kind is stored as.
    static QString title(Kind kind);
    static std::optional<Kind> kindNamed(const QString &title);
    // The kind's title in the writer's language, as a window shows it.
    static QString displayTitle(Kind kind);
    static QString symbol(Kind kind);
    // The four kinds that are problems; the other ten are to look at.
    static bool isProblem(Kind kind);
    // The problems are what would show in the compiled document ("??" for
    // a broken reference, a missing citation) and so stop a compile.
    static bool blocksCompile(Kind kind) { return isProblem(kind); }
};

} // namespace velto
