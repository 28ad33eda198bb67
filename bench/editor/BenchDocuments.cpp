#include "BenchDocuments.h"

#include <QStringList>

QString benchDocument(qsizetype units)
{
    static const QStringList blocks{
        QStringLiteral("## Chapter %1\n\n"),
        QStringLiteral("The harbour woke **slowly** that morning, and the boats came in one by one with their *sails* "
                       "furled, their crews quiet after the long night [@doe2020, p. %1].\n\n"),
        QStringLiteral("She walked along the quay and counted the masts, as she had done since she was a child; "
                       "the numbers never matched the ledger {>>check the ledger<<} and nobody minded.\\\n"
                       "The next line follows a hard break.\n\n"),
        QStringLiteral("- [x] first task %1\n- [ ] second task with `code` and ==highlight==\n- a [[Wiki Page]] "
                       "and #harbour\n\n"),
        QStringLiteral("> A quotation that runs on for a while, so that it wraps across the width of the column.\n\n"),
        QStringLiteral("| Boat | Crew | Tons |\n|------|------|------|\n| Tern | 4 | 12 |\n| Gull | 6 | 20 |\n\n"),
        QStringLiteral("```python\ndef tide(hour):\n    return 2 * hour  # rising %1\n```\n\n"),
        QStringLiteral("A paragraph with a footnote[^%1], a [link](https://example.org/%1), math $x^2 + y$ and "
                       "H~2~O, written {++newly++} or {--removed--} by a reviewer.\n\n"),
    };
    QString text;
    text.reserve(units + 512);
    int i = 0;
    while (text.size() < units) {
        const QString &block = blocks.at(i % blocks.size());
        text += block.contains(QStringLiteral("%1")) ? block.arg(i) : block;
        ++i;
    }
    text.truncate(units);
    return text;
}
