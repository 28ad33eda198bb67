/*
 * Keeps the fixed facts about each kind of finding in one table, which the static lookups read.
 * Rows must stand in the order of the Kind enum, because infoOf uses the enum value as an index.
 * Titles serve two ends: untranslated they form ids and are matched by kindNamed, translated they
 * are shown.
 */
#include "app/model/audit/AuditFinding.h"

#include <QCoreApplication>

namespace velto {

namespace {

// The pointers are not owned; they refer to string literals, which last as long as the program.
struct KindInfo {
    AuditFinding::Kind kind;
    const char *title;
    const char *symbol;
    bool problem;
};

const QList<KindInfo> &kindTable()
{
    using K = AuditFinding::Kind;
    // QT_TRANSLATE_NOOP only marks a title for translation and leaves it in English. displayTitle
    // translates it later, and its context must be the same "AuditFinding" or no translation is
    // found.
    static const QList<KindInfo> table = {
        {K::brokenReference, QT_TRANSLATE_NOOP("AuditFinding", "Broken cross-reference"), "questionmark.circle", true},
        {K::unreferencedLabel, QT_TRANSLATE_NOOP("AuditFinding", "Never referenced"), "eye.slash", false},
        {K::duplicateLabel, QT_TRANSLATE_NOOP("AuditFinding", "Duplicate label"), "doc.on.doc", true},
        {K::missingCitation, QT_TRANSLATE_NOOP("AuditFinding", "Citation not in bibliography"), "quote.bubble", true},
        {K::uncitedReference, QT_TRANSLATE_NOOP("AuditFinding", "In the bibliography, never cited"), "books.vertical", false},
        {K::duplicateReference, QT_TRANSLATE_NOOP("AuditFinding", "Duplicate bibliography entry"), "doc.on.doc.fill", true},
        {K::incompleteReference, QT_TRANSLATE_NOOP("AuditFinding", "Bibliography entry missing fields"), "exclamationmark.bubble", false},
        {K::inconsistentTerm, QT_TRANSLATE_NOOP("AuditFinding", "Inconsistent term"), "textformat.abc", false},
        {K::acronymEarly, QT_TRANSLATE_NOOP("AuditFinding", "Acronym used before defined"), "characters.uppercase", false},
        {K::acronymRedefined, QT_TRANSLATE_NOOP("AuditFinding", "Acronym defined twice"), "parentheses", false},
        {K::headingSkip, QT_TRANSLATE_NOOP("AuditFinding", "Heading level skipped"), "list.number", false},
        {K::emptySection, QT_TRANSLATE_NOOP("AuditFinding", "Section with no text"), "doc.plaintext", false},
        {K::unusedFigure, QT_TRANSLATE_NOOP("AuditFinding", "Figure never used"), "photo.on.rectangle", false},
        {K::staleFigure, QT_TRANSLATE_NOOP("AuditFinding", "Figure older than its source"), "clock.badge.exclamationmark", false},
    };
    return table;
}

const KindInfo &infoOf(AuditFinding::Kind kind)
{
    // A row put in at the wrong place would give the kinds after it their neighbour's title,
    // symbol and problem flag.
    return kindTable().at(int(kind));
}

} // namespace

QString AuditFinding::id() const
{
    // Uses title rather than displayTitle, so an id does not change with the interface language;
    // rewording a title in the table does change it. A duplicate label "fig:a" without a document
    // gives "Duplicate label|fig:a|-".
    return title(kind) + u'|' + token + u'|'
         + (documentID ? documentID->toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("-"));
}

const QList<AuditFinding::Kind> &AuditFinding::kinds()
{
    // Built once, on first use, in the order of the table.
    static const QList<Kind> list = [] {
        QList<Kind> kinds;
        for (const KindInfo &info : kindTable())
            kinds.append(info.kind);
        return kinds;
    }();
    return list;
}

QString AuditFinding::title(Kind kind) { return QString::fromUtf8(infoOf(kind).title); }

QString AuditFinding::displayTitle(Kind kind) { return QCoreApplication::translate("AuditFinding", infoOf(kind).title); }

std::optional<AuditFinding::Kind> AuditFinding::kindNamed(const QString &title)
{
    for (const KindInfo &info : kindTable()) {
        // The match is exact, case included, and against the English title, so a translated title
        // finds nothing.
        if (title == QLatin1StringView(info.title))
            return info.kind;
    }
    return std::nullopt;
}

QString AuditFinding::symbol(Kind kind) { return QString::fromLatin1(infoOf(kind).symbol); }

bool AuditFinding::isProblem(Kind kind) { return infoOf(kind).problem; }

} // namespace velto
