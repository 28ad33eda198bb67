#pragma once

#include "app/pdf/views/PdfRenderState.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QStackedLayout;
class QToolButton;

namespace velto {

class PdfPagesView;

// What a failed PDF render shows: "The PDF didn't render" and the error
// text as it came, selectable, in a scrolling column.
class PdfFailureView final : public QWidget {
    Q_OBJECT
public:
    explicit PdfFailureView(QWidget *parent = nullptr);
    void setErrorText(const QString &text);
    QString errorText() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void restyle();
    QLabel *m_title;
    QLabel *m_text;
};

// A spinner-like busy line above "Rendering the PDF…".
class PdfRenderingIndicator final : public QWidget {
    Q_OBJECT
public:
    explicit PdfRenderingIndicator(QWidget *parent = nullptr);
};

using ReverseSync = std::function<void(const QString &word, const QString &line)>;

// The PDF inside the preview pane: rendered again whenever the pane's
// reload token changes; the previous PDF stays visible, dimmed, while the
// next one renders.
class InlinePdfView final : public QWidget {
    Q_OBJECT
public:
    InlinePdfView(PdfRenderState::Produce produce, ReverseSync reverseSync, QWidget *parent = nullptr);

    // Renders when the token differs from the last one.
    void setReloadToken(const QString &token);
    PdfRenderState &state() const { return *m_state; }
    PdfPagesView *pages() const { return m_pages; }

private:
    void refresh();

    PdfRenderState *m_state;
    PdfPagesView *m_pages;
    PdfFailureView *m_failure;
    QWidget *m_overlay;
    QStackedLayout *m_stack;
    QString m_token;
    bool m_hasToken = false;
};

// The separate "PDF Preview" window: renders on demand, shows the PDF,
// marks it when the source changed since, refreshes and saves a copy. One
// per host window; asking again brings it to the front.
class PdfPreviewWindow final : public QWidget {
    Q_OBJECT
public:
    // Opens the window for `host` (the active window when none), or raises
    // the one already open for it; answers it.
    static PdfPreviewWindow *openWindow(QWidget *host, const QString &title, size_t contentHash,
                                        PdfRenderState::Produce produce, ReverseSync reverseSync);
    // The open window of a host (tests).
    static PdfPreviewWindow *windowFor(QWidget *host);

    PdfRenderState &state() const { return *m_state; }
    PdfPagesView *pages() const { return m_pages; }
    QPushButton *refreshButton() const { return m_refresh; }
    QPushButton *saveButton() const { return m_save; }
    QWidget *staleLabel() const { return m_staleBox; }

    // How Save PDF… asks for the target (a save panel by default).
    void setSaveChooser(std::function<QString(const QString &proposed)> chooser) { m_chooser = std::move(chooser); }
    void savePDF();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    PdfPreviewWindow(const QString &title, size_t contentHash, PdfRenderState::Produce produce,
                     ReverseSync reverseSync);
    void refresh();
    void restyle();

    QString m_title;
    PdfRenderState *m_state;
    PdfPagesView *m_pages;
    PdfFailureView *m_failure;
    PdfRenderingIndicator *m_indicator;
    QStackedLayout *m_stack;
    QLabel *m_icon;
    QLabel *m_heading;
    QWidget *m_spinner;
    QWidget *m_staleBox;
    QLabel *m_stale;
    QPushButton *m_refresh;
    QPushButton *m_save;
    std::function<QString(const QString &)> m_chooser;
};

} // namespace velto
