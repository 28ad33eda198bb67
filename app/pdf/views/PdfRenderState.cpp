/*
 * Asks a producer for PDFs and keeps the newest answer, deleting each file it no longer needs.
 * render() numbers the request and notes the content hash of that moment; finished() compares the
 * number and then swaps the file or records the error. changed() follows each state change, so a
 * view can redraw from the getters.
 */
#include "app/pdf/views/PdfRenderState.h"
#include "VeltoCore/foundation/AtomicFile.h"

#include <QFile>
#include <QPointer>

namespace velto {

PdfRenderState::PdfRenderState(Produce produce, QObject *parent) : QObject(parent), m_produce(std::move(produce)) {}

PdfRenderState::~PdfRenderState()
{
    if (m_pdf)
        QFile::remove(*m_pdf);
}

void PdfRenderState::render()
{
    if (!m_produce)
        return;
    m_rendering = true;
    m_error.reset();
    const quint64 generation = ++m_generation;
    // The hash is captured now, since the text may change while the render runs: with hash 5 at
    // the start and 7 at the end, the result is stored under 5 and isStale() answers true.
    const size_t hash = m_contentHash;
    emit changed();
    // The producer may answer after this object is gone; the callback then deletes the file
    // itself, as nobody else would.
    QPointer<PdfRenderState> self(this);
    m_produce(this, [self, generation, hash](const PreviewRoutes::Outcome &outcome) {
        if (self)
            self->finished(generation, hash, outcome);
        else if (outcome.ok())
            QFile::remove(outcome.value);
    });
}

void PdfRenderState::finished(quint64 generation, size_t hash, const PreviewRoutes::Outcome &outcome)
{
    if (generation != m_generation) {
        // A newer render was asked for: this file is nobody's.
        if (outcome.ok() && outcome.value != m_pdf)
            QFile::remove(outcome.value);
        return;
    }
    m_rendering = false;
    if (outcome.ok()) {
        // A producer may return the same path again; deleting it then would remove the new PDF.
        if (m_pdf && *m_pdf != outcome.value)
            QFile::remove(*m_pdf);
        m_pdf = outcome.value;
        m_renderedHash = hash;
    } else {
        // The last good PDF stays (it can still be saved).
        m_error = outcome.status == PreviewRoutes::Outcome::Status::cancelled
            ? QStringLiteral("The PDF render was cancelled.")
            : outcome.error;
    }
    emit changed();
}

void PdfRenderState::setContentHash(size_t hash)
{
    if (hash == m_contentHash)
        return;
    m_contentHash = hash;
    emit changed();
}

bool PdfRenderState::isStale() const
{
    if (!m_pdf)
        return false;
    return !m_renderedHash || *m_renderedHash != m_contentHash;
}

QString PdfRenderState::proposedFileName(const QString &title)
{
    QString name = title;
    name.replace(u'/', u'-');
    return name + QStringLiteral(".pdf");
}

bool PdfRenderState::saveTo(const QString &target) const
{
    if (!m_pdf)
        return false;
    // The chosen file is replaced whole, or left as it was.
    return AtomicFile::copyFile(*m_pdf, target).ok();
}

} // namespace velto
