#pragma once

#include "app/navigation/audit/ManuscriptAudit.h"

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// The proper names that recur across the compiled draft (people, places,
// organisations, capitalised names of two to four words), counted per
// document, with the pairs that look like two spellings of one name.
namespace velto::NameIndex {

// One document's share of a name.
struct DocCount {
    QUuid id;
    QString title;
    qint64 count = 0;
    friend bool operator==(const DocCount &, const DocCount &) = default;
};

struct Name {
    QString text; // as written, case included: the name's identity
    qint64 total = 0;
    QList<DocCount> perDoc; // manuscript order
    bool pinned = false;
    std::optional<QString> similarTo; // a look-alike: possible spelling drift
    friend bool operator==(const Name &, const Name &) = default;
};

// Finds the names of a text: each with its range, a multi-word name as one.
// This system has no language model for names, so the one in use is a
// heuristic (HeuristicNameTagger); tests hand in their own.
class NameTagger {
public:
    enum class Tag { personal, place, organisation };
    struct Token {
        TextRange range;
        Tag tag = Tag::personal;
    };
    virtual ~NameTagger() = default;
    virtual QList<Token> names(const QString &text) const = 0;
};

// Runs of capitalised words that do not start a sentence, leading stop
// words dropped; a run that starts a sentence counts from its second word
// (a capital there says nothing), unless it is one word only.
class HeuristicNameTagger final : public NameTagger {
public:
    QList<Token> names(const QString &text) const override;
};

// "The", "A", …, "Appendix": words that never start a name.
const QSet<QString> &stopWords();

// Whole-word occurrences, case-sensitive, not overlapping.
qint64 countWholeWord(const QString &name, const QString &text);
// Levenshtein distance over user-perceived characters.
qint64 editDistance(const QString &a, const QString &b);

std::optional<QString> similarName(const Name &name, const QList<Name> &names);

QList<Name> scan(const QList<ManuscriptAudit::Source> &draft, const QStringList &pinned, const QStringList &hidden,
                 const NameTagger &tagger);

// "12 names · 2 pinned · 1 possible spelling drift — click a name or a
// document to jump to it"; "Reading the manuscript…" before the first scan.
QString summary(const std::optional<QList<Name>> &names);

} // namespace velto::NameIndex
