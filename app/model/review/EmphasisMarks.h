#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QString>
#include <QStringView>
#include <functional>

// The asterisks and underscores that make Markdown emphasis, for finding a
// reviewer's passage as plain text: Word keeps italic and bold as a look of
// the words, so the converter opens and closes emphasis wherever a change
// of the reviewer's cuts a run ("*the light is* *[still]{.deletion} dark.*"),
// never where the writer wrote it.
namespace velto::EmphasisMarks {

// An asterisk that no backslash escapes, or an underscore that does not
// stand between two letters or digits.
bool isDelimiter(QStringView text, qsizetype i);

// The emphasis open at `position` in its paragraph: the marks of each run
// opened before it and not yet closed, outermost first ("" outside any).
QStringList openAt(const QString &text, qsizetype position);

// The text without its delimiters, each unit with the offset it came from.
CriticMarkup::Projection withoutDelimiters(const QString &text);
QString stripped(const QString &text);

// A change of `range` into `replacement` whose range opens or closes
// emphasis: the marks inside stay where they are, the text between them is
// changed piece by piece (the replacement written with the first piece),
// and a blank that would stand just inside a mark left standing (which
// would make it plain text) is kept outside it instead, so the accepted and
// the original text both read as the writer and the reviewer meant. The
// range may grow by the blanks around it; `markupOf` writes one piece.
struct PiecedChange {
    TextRange range;
    QString markup;
};
PiecedChange acrossEmphasis(const QString &text, TextRange range, const QString &replacement,
                            const std::function<QString(const QString &oldText, const QString &newText)> &markupOf);

// The deletion of `range`, which lies inside emphasis next to its closing
// mark, when the text before it ends in a blank ("*a {--little--}*"):
// that blank would be left just inside the mark, which makes the mark plain
// text. It is deleted there and inserted after the mark instead (likewise
// right after an opening mark), and the range grows over the mark; all of
// an emphasis deleted takes its marks along. Other deletions come back as
// they are.
PiecedChange clearOfMarks(const QString &text, TextRange range,
                          const std::function<QString(const QString &oldText, const QString &newText)> &markupOf);

} // namespace velto::EmphasisMarks
