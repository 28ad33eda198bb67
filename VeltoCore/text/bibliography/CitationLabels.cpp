/*
 * Builds the short labels shown for citations and the full line shown for a reference. Labels are
 * made once per entry from author and year, and fitting later works on those finished strings,
 * shortening them step by step until one meets the budget. The " and " and " et al." constants tie
 * these steps together: the first splits authors in both outputs, and the second is added to a
 * label and later removed to save room.
 */
#include "VeltoCore/text/bibliography/Citations.h"

#include "VeltoCore/text/bibliography/BibText.h"

namespace velto::Citations {

namespace {

const QLatin1StringView kAnd(" and ");
const QLatin1StringView kEtAl(" et al.");

QString cleanedField(QString value)
{
    value.remove(u'{');
    value.remove(u'}');
    value.replace(QLatin1StringView("\\&"), QLatin1StringView("&"));
    return BibText::trimmedWhiteSpaceAndNewlines(value);
}

} // namespace

QString shortAuthor(const QString &author)
{
    // split returns at least one element even for empty text, so first() has something to refer
    // to.
    const QStringList authors = author.split(kAnd);
    const QString &first = authors.first();
    QString surname;
    // With a comma the surname stands before it, otherwise it is the last word: "Doe, Jane" and
    // "Jane Doe" both give "Doe".
    const qsizetype comma = first.indexOf(u',');
    if (comma >= 0) {
        surname = BibText::trimmedWhiteSpaceAndNewlines(QStringView(first).left(comma));
    } else {
        const QStringList words = first.split(u' ', Qt::SkipEmptyParts);
        surname = words.isEmpty() ? first : words.last();
    }
    surname.remove(u'{');
    surname.remove(u'}');
    if (authors.size() >= 2)
        surname += kEtAl;
    return surname;
}

LabelMap map(const QList<BibEntry> &entries)
{
    LabelMap labels;
    for (const BibEntry &e : entries) {
        // An entry without an author is labelled by its citation key.
        const QString name = e.author ? shortAuthor(*e.author) : e.key;
        const bool hasYear = e.year && !e.year->isEmpty();
        labels.insert(e.key, hasYear ? name + u' ' + *e.year : name);
    }
    return labels;
}

std::optional<QString> fitted(const QStringList &labels, qint64 budget, Style style)
{
    if (labels.isEmpty())
        return std::nullopt;
    // Ordered from fullest to shortest, because the first one that fits is returned.
    QStringList candidates;
    if (style == Style::inText) {
        // In running text only the first label is used; the others are dropped.
        const NameYear split = authorYear(labels.first());
        if (split.year) {
            candidates << split.name + QLatin1StringView(" (") + *split.year + u')'
                       << split.name + u' ' + *split.year << split.name;
        } else {
            candidates << labels.first();
        }
    } else {
        candidates << u'(' + labels.join(QLatin1StringView(", ")) + u')';
        QStringList shortened;
        for (QString label : labels)
            shortened << label.remove(kEtAl);
        candidates << u'(' + shortened.join(QLatin1StringView(", ")) + u')';
        // For "Doe et al. 2019" and "Roe 2020" the three forms take 27, 20 and 13 characters, so a
        // budget of 15 picks "(Doe 2019 +1)" and one of 12 gives none.
        if (labels.size() > 1)
            candidates << u'(' + shortened.first() + QLatin1StringView(" +") + QString::number(labels.size() - 1) + u')';
    }
    for (const QString &candidate : candidates) {
        if (candidate.size() <= budget)
            return candidate;
    }
    return std::nullopt;
}

QString referenceLine(const BibEntry &entry)
{
    QStringList parts;
    if (entry.author) {
        const QString cleaned = cleanedField(*entry.author);
        if (!cleaned.isEmpty()) {
            QStringList names;
            for (const QString &name : cleaned.split(kAnd))
                names << BibText::trimmedWhiteSpaceAndNewlines(name);
            if (names.size() == 1) {
                parts << names.first();
            } else if (names.size() == 2) {
                parts << names[0] + QLatin1StringView(" & ") + names[1];
            } else {
                // Names may hold commas themselves, hence the semicolons: three names read "A; B;
                // & C". takeLast shortens the list before the join, so the last name is not
                // repeated.
                const QString last = names.takeLast();
                parts << names.join(QLatin1StringView("; ")) + QLatin1StringView("; & ") + last;
            }
        }
    }
    parts << (entry.year ? u'(' + cleanedField(*entry.year) + u')' : QStringLiteral("(n.d.)"));
    QString line = parts.join(u' ') + u'.';
    if (entry.title) {
        const QString title = cleanedField(*entry.title);
        if (!title.isEmpty()) {
            line += u' ' + title;
            if (!title.endsWith(u'.') && !title.endsWith(u'?'))
                line += u'.';
        }
    }
    return line;
}

} // namespace velto::Citations
