#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// One finding of the manuscript check: what kind of problem, the offending
// label, key or text, where it is and what is wrong.
struct AuditFinding {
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

    // The kinds that would show in the compiled document ("??" for a broken
    // reference, a missing citation) and so stop a compile.
    static bool blocksCompile(Kind kind)
    {
        return kind == Kind::brokenReference || kind == Kind::duplicateLabel || kind == Kind::missingCitation
            || kind == Kind::duplicateReference;
    }

    friend bool operator==(const AuditFinding &, const AuditFinding &) = default;
};

} // namespace velto
