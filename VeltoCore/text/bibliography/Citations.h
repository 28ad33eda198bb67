#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// One citation found in a text: a bracketed cluster ("[see @a, p. 3; -@b]")
// or a bare "@key" with its optional "[locator]".
struct CitationSpan {
    TextRange range;   // the whole cluster, or "@" + key (+ locator)
    QString text;      // the rendered label that replaces it
    QStringList keys;  // the keys it cites, in order

    friend bool operator==(const CitationSpan &, const CitationSpan &) = default;
};

// Pandoc citations in document text, rendered as author-year labels from a
// label map (citation key → short label such as "Alpha et al. 2020").
// Citations inside fenced code, front matter, inline code and math are left
// alone; keys without a label are never rendered. A key that differs from a
// map key only by Unicode normalisation (precomposed or decomposed accents)
// finds that key's label.
namespace Citations {

using LabelMap = QHash<QString, QString>;

enum class Style { parenthetical, inText };

// --- Finding and rendering citations ---------------------------------------

QList<CitationSpan> spans(const QString &text, const LabelMap &labels);

struct Resolved {
    QString text;      // every citation replaced by its label
    QStringList cited; // cited keys, each once, in order of first citation
};
Resolved resolved(const QString &text, const LabelMap &labels);

// One ";"-separated part of a cluster ("see @alpha2020, p. 33", "-@beta"),
// or none when its key has no label (or a suppressed author has no year).
std::optional<QString> render(const QString &part, const LabelMap &labels);

struct NameYear {
    QString name;
    std::optional<QString> year;
};
// Splits "Alpha et al. 2020" into the name and a year made only of digits.
NameYear authorYear(const QString &label);

// --- Labels and reference lines ---------------------------------------------

// Key → label ("Alpha 2020", "Alpha et al. 2020", the key when there is no
// author); a later entry with the same key wins.
LabelMap map(const QList<BibEntry> &entries);
// The first form of the labels whose UTF-16 length is at most `budget`.
std::optional<QString> fitted(const QStringList &labels, qint64 budget, Style style);
// "Alpha, Ann; Beta, Ben; & Gamma, Gil (2021). On Markup."
QString referenceLine(const BibEntry &entry);
// The first author's surname, with " et al." when there are more.
QString shortAuthor(const QString &author);

} // namespace Citations

} // namespace velto
