#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>

// Linear scans that find exactly what two of the citation patterns match:
//   cluster      (?<![!\]\w])\[([^\[\]\n]*@[^\[\]\n]*)\](?![(\[{:])
//   fenced code  ^(```|~~~)[^\n]*\n[\s\S]*?^\1[ \t]*$   (anchors match lines)
// A backtracking engine rescans a long line after an unclosed "[" once per
// "@" in it, and the rest of the text once per fence that never closes; these
// scans look at each position a bounded number of times.
namespace velto::CitationScan {

struct ClusterMatch {
    TextRange whole;   // the brackets and what lies between them
    TextRange inner;   // between the brackets
    friend bool operator==(const ClusterMatch &, const ClusterMatch &) = default;
};

QList<ClusterMatch> clusters(const QString &text);
QList<TextRange> fencedCodeBlocks(const QString &text);

} // namespace velto::CitationScan
