#pragma once

#include "app/editor/layout/ConcealMarks.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextLayout>

namespace velto {

// The highlighting of one paragraph, kept with the paragraph.
class BlockHighlight final : public QTextBlockUserData {
public:
    QList<QTextLayout::FormatRange> formats; // relative to the paragraph
    // What the paragraph's layout formats were last built from (its hidden
    // stretches, labels and pictures, relative to the paragraph), so a pass
    // that changes nothing here builds nothing.
    QList<TextRange> builtHidden;
    QList<ConcealRanges::LabelRun> builtLabels;
    QList<PictureRun> builtPictures;
    bool built = false;
    static BlockHighlight *of(const QTextBlock &block);
    static BlockHighlight &ensure(QTextBlock &block);
};

// Builds the formats a paragraph's layout carries: its highlighting, then
// its hidden characters, which get a transparent pen and a negative letter
// spacing equal to their advance (Qt has no zero-width format), and the
// first characters of label and picture runs, spaced to the label's or the
// picture's width.
class BlockFormats {
public:
    QList<QTextLayout::FormatRange> build(const QTextBlock &block, const ConcealMarks &marks, const QFont &baseFont,
                                          double tabStop);
    // The concealment of a paragraph, relative to it (what `build` uses).
    struct Concealment {
        QList<TextRange> hidden;
        QList<ConcealRanges::LabelRun> labels;
        QList<PictureRun> pictures;
        friend bool operator==(const Concealment &, const Concealment &) = default;
    };
    static Concealment concealmentOf(const QTextBlock &block, const ConcealMarks &marks);
    // The advance of a cluster of text in a font (cached).
    double advance(const QFont &font, QStringView cluster);
    void clearCache()
    {
        m_advances.clear();
        m_lastTable = nullptr; // it pointed into the tables just cleared
        m_lastKey.clear();
    }

private:
    QHash<QString, QHash<QString, double>> m_advances; // font key -> cluster -> advance
    QHash<QString, double> *m_lastTable = nullptr;
    QString m_lastKey;
    QFont m_lastFont; // the font m_lastKey was made of
};

} // namespace velto
