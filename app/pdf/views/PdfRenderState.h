#pragma once

#include "app/model/preview/PreviewRoutes.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

// The state of a view that shows a rendered PDF (the inline PDF of the
// preview, the PDF window): it asks its producer for a PDF, owns every file
// the producer hands it (deleting the old one when a render returns
// another, and its last one when it goes away), and remembers the content
// hash the shown PDF was rendered from. Main thread.
class PdfRenderState final : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const PreviewRoutes::Outcome &)>;
    // Starts a render; `done` runs on the main thread unless `receiver` is
    // gone by then.
    using Produce = std::function<void(QObject *receiver, Done done)>;

    explicit PdfRenderState(Produce produce, QObject *parent = nullptr);
    ~PdfRenderState() override;

    // Renders again; only the newest render's answer is taken (an older
    // one's file is deleted when it arrives).
    void render();

    const std::optional<QString> &pdfPath() const { return m_pdf; }
    const std::optional<QString> &errorText() const { return m_error; }
    bool isRendering() const { return m_rendering; }

    void setContentHash(size_t hash);
    size_t contentHash() const { return m_contentHash; }
    const std::optional<size_t> &renderedHash() const { return m_renderedHash; }
    // A PDF is shown and its content hash differs from the current one.
    bool isStale() const;

    // "Part 1/2" proposes "Part 1-2.pdf".
    static QString proposedFileName(const QString &title);
    // Replaces whatever is at the target with a copy of the shown PDF;
    // false when there is no PDF or the copy failed.
    bool saveTo(const QString &target) const;

signals:
    void changed();

private:
    void finished(quint64 generation, size_t hash, const PreviewRoutes::Outcome &outcome);

    Produce m_produce;
    std::optional<QString> m_pdf;
    std::optional<QString> m_error;
    bool m_rendering = false;
    size_t m_contentHash = 0;
    std::optional<size_t> m_renderedHash;
    quint64 m_generation = 0;
};

} // namespace velto
