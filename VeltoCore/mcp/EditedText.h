#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace velto {

// A document's text edited in its own buffer. A writing tool changes a few
// dozen characters of a text that may be tens of megabytes long: building
// the new text beside the old one would hold two whole copies. Here the
// edits are made in place, the few characters they remove are kept aside,
// and the old text stays readable as slices of the new text and of those
// removed pieces, so both can still be compared before anything is written.
class EditedText {
public:
    struct Edit {
        qsizetype at = 0;      // where the replaced stretch starts, in the old text
        qsizetype removed = 0; // its length
        QString inserted;
    };

    explicit EditedText(QString text);

    // Applies the edits, given in the old text's positions, in ascending
    // order and without overlapping (two insertions at one place go in in
    // the order given). Returns false, changing nothing, when they are out
    // of order, overlap or leave the text. Only one call per object.
    bool apply(QList<Edit> edits);

    // The text as it is now (edited, once apply succeeded).
    const QString &text() const { return m_text; }

    qsizetype oldSize() const { return m_oldSize; }
    // The stretch of the current text the edits wrote (from the first
    // edit's start to the last one's end); empty at 0 before apply.
    TextRange changedRange() const;

    // The old text's `range` as slices of the current text and of the
    // removed pieces, in order. Valid until this object changes or dies.
    QList<QStringView> old(TextRange range) const;
    // The whole old text the same way.
    QList<QStringView> old() const { return old(TextRange(0, m_oldSize)); }
    // Slices of the old text (views into it, taken before apply) as slices
    // spelling the same characters after apply.
    QList<QStringView> oldPieces(const QList<TextRange> &ranges) const;
    // The old text as one string: a whole copy, for the rare paths that
    // need it.
    QString oldCopy() const;

    // Where each slice lies in `text` (the slices point into it; empty ones
    // are left out).
    static QList<TextRange> rangesIn(const QList<QStringView> &slices, const QString &text);

private:
    QString m_text;
    qsizetype m_oldSize = 0;
    QList<Edit> m_edits;      // as applied
    QList<QString> m_removed; // what each edit took out
};

} // namespace velto
