#include "app/editor/review/PassageRewrite.h"

#include <algorithm>

namespace velto::PassageRewrite {

using TrackedText::Run;
using TrackedText::RunKind;

QString markup(const QList<Run> &passage, const QString &changes, const QString &author)
{
    QList<Run> laid;
    qsizetype index = 0;  // the passage's run being read
    qsizetype offset = 0; // how far into it
    const auto passDeleted = [&] {
        while (index < passage.size() && (passage.at(index).kind == RunKind::Delete || passage.at(index).text.isEmpty())) {
            if (!passage.at(index).text.isEmpty())
                laid.append(passage.at(index));
            ++index;
            offset = 0;
        }
    };
    for (const Run &change : TrackedText::parse(changes)) {
        if (change.kind == RunKind::Insert) {
            laid.append(Run(change.text, RunKind::Insert, author));
            continue;
        }
        // Kept or deleted shown text: read off the passage, whose deleted
        // runs come along where they lie.
        qsizetype left = change.length();
        while (left > 0) {
            passDeleted();
            if (index >= passage.size())
                break;
            const Run &run = passage.at(index);
            const qsizetype taken = std::min(left, run.length() - offset);
            const QString piece = run.text.mid(offset, taken);
            if (change.kind == RunKind::Plain || run.kind == RunKind::Insert)
                laid.append(Run(piece, run.kind, run.author));
            else
                laid.append(Run(piece, RunKind::Delete, author));
            offset += taken;
            left -= taken;
            if (offset == run.length()) {
                ++index;
                offset = 0;
            }
        }
    }
    // What the changes did not reach (they cover the whole shown text, so
    // only deleted runs are left).
    for (; index < passage.size(); ++index, offset = 0) {
        if (offset < passage.at(index).length())
            laid.append(Run(passage.at(index).text.mid(offset), passage.at(index).kind, passage.at(index).author));
    }
    return TrackedText::serialize(TrackedText::normalize(laid));
}

} // namespace velto::PassageRewrite
