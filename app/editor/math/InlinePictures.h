#pragma once

#include "VeltoCore/text/editor/MarkupScanner.h"
#include "app/editor/layout/ConcealMarks.h"
#include "app/editor/layout/EditorDocumentLayout.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

namespace velto {

class ImageReferenceLoader;
class MarkdownEditor;
class MathTypesetter;

// Shows typeset formulas and the pictures of image lines in an editor in
// place of their source: it gives the concealer the runs to draw (with their
// sizes, so lines grow to hold them) and paints the pictures over the room
// made for them. Pictures arrive asynchronously (the typesetter's worker,
// the image loader's pool); each arrival runs the concealment pass again.
class InlinePictures final : public QObject, public EditorOverlay {
    Q_OBJECT
public:
    InlinePictures(MarkdownEditor &editor, MathTypesetter &typesetter);
    ~InlinePictures() override;

    // The picture drawn for a run's source text, if any (tests).
    std::optional<QImage> pictureFor(const QString &source) const;
    // How many files were handed to the loader (tests).
    int readsStarted() const { return m_readsStarted; }

    Layer layer() const override { return Layer::aboveText; }
    void paint(QPainter &painter, const OverlayContext &context) override;

private:
    QList<PictureRun> mathRuns(const QString &text, TextRange selection, MarkupScanner::Reveal reveal);
    QList<PictureRun> imageRuns(const QString &text, TextRange selection, MarkupScanner::Reveal reveal,
                               double columnWidth);
    void scheduleRefresh();
    void syncProviders();
    QImage captioned(const QImage &picture, const QString &caption) const;

    // The body text size of the editor the pictures stand in.
    double bodySize() const;

    MarkdownEditor &m_editor;
    MathTypesetter &m_typesetter;
    ImageReferenceLoader *m_loader = nullptr;
    QHash<QString, QImage> m_mathShown;  // source text -> picture shown
    QHash<QString, QImage> m_imageShown;
    static constexpr qsizetype maxShown = 512;
    // The picture being read for each file, by its cache key. The loader
    // answers only the newest read of a file: a read at another width (the
    // column settling) overtakes the one before, which never answers.
    QHash<QString, QString> m_loading;
    // Files whose last read gave no picture, by cache key, with the
    // modification time and size they had: a broken image is not read again
    // on every keystroke, only after it changed.
    struct FailedRead {
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const FailedRead &) const = default;
    };
    static constexpr qsizetype maxFailedReads = 256;
    QHash<QString, FailedRead> m_failed;
    int m_readsStarted = 0;
    QTimer m_refresh;
    // An edit wrote a "$" or "![" while its provider was away.
    bool m_editMayBeginRuns = false;
};

} // namespace velto
