/*
 * Derives display text, sort keys and hashes from a bibliography entry, with the first author's
 * family name feeding both the summary and the sort key.
 */
#include "VeltoCore/text/bibliography/BibEntry.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/text/bibliography/BibText.h"

#include <QHash>

namespace velto {

size_t qHash(const BibEntry &e, size_t seed)
{
    // An absent field gives 0 and a present one its hash plus 1, so an empty text and a missing
    // one normally hash apart, as == tells them apart.
    auto opt = [](const std::optional<QString> &v) { return v ? ::qHash(*v) + 1 : 0; };
    return qHashMulti(seed, e.key, e.entryType, opt(e.title), opt(e.author), opt(e.year));
}

namespace BibNames {

QString firstFamilyName(const QString &author)
{
    // Both "Doe, Jane and Roe, Sam" and "Jane Doe" give "Doe".
    const qsizetype cut = author.indexOf(QLatin1StringView(" and "));
    const QString first = cut < 0 ? author : author.left(cut);
    const qsizetype comma = first.indexOf(u',');
    if (comma >= 0)
        return BibText::trimmedSpaces(QStringView(first).left(comma));
    const QStringList words = first.split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? first : words.last();
}

} // namespace BibNames

QString BibEntry::summary() const
{
    QStringList parts;
    if (author)
        parts.append(BibNames::firstFamilyName(*author));
    if (year)
        parts.append(u'(' + *year + u')');
    if (title)
        parts.append(*title);
    return parts.isEmpty() ? key : parts.join(u' ');
}

QString BibEntry::authorSortKey() const
{
    if (author && !author->isEmpty()) {
        QString family = BibNames::firstFamilyName(*author);
        // Braces only protect spelling in BibTeX; left in, "{Doe}" would not sort among the D
        // names.
        family.remove(u'{');
        family.remove(u'}');
        return Unicode::foldCaseAndDiacritics(family);
    }
    // U+FFFF places these keys behind ordinary family names. An empty author counts as missing
    // here.
    return QChar(0xFFFF) + key.toLower();
}

} // namespace velto
