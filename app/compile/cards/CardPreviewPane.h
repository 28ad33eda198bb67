#pragma once

#include <QWidget>

class QLabel;

namespace velto {

class CompileSheet;
class PreviewWebView;

// The drawing of what the selected card produces for this project and its
// one-line summary, under the card row. The facts are gathered off the
// main thread whenever the window's preview counter moves (a newer drawing
// wins); the page is a self-contained HTML document shown in the preview's
// web view.
class CardPreviewPane final : public QWidget {
    Q_OBJECT
public:
    static constexpr int pageHeight = 196;

    explicit CardPreviewPane(CompileSheet &sheet, QWidget *parent = nullptr);

    // Whether the web engine draws the page (else a plain text view does:
    // tests, and a program run as root, where the engine refuses to start).
    static void setWebEngineAllowed(bool allowed);
    static bool webEngineAllowed();

    QString html() const { return m_html; }
    QString summary() const;
    quint64 drawnTick() const { return m_drawnTick; }

signals:
    void drawn();

protected:
    void changeEvent(QEvent *event) override;

private:
    void styleFrame();
    void schedule();
    void draw();
    void show(quint64 tick, const QString &html, const QString &summary);
    void makeView();

    CompileSheet &m_sheet;
    QWidget *m_frame;
    PreviewWebView *m_view = nullptr;
    QLabel *m_summary;
    QString m_html;
    quint64 m_generation = 0;
    quint64 m_drawnTick = 0;
    bool m_scheduled = false;
};

} // namespace velto
