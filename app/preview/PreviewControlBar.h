#pragma once

#include <QWidget>

class QButtonGroup;
class QLabel;
class QToolButton;
class QProgressBar;

namespace velto {

class PreviewPaneModel;
class SymbolButton;

// The control row of the preview pane: the scope (document or manuscript),
// the style of the HTML preview, the mode (web page or typeset pages), the
// Quarto switch and a forced refresh, and the zoom. Every control writes the
// pane's settings; none renders by itself.
class PreviewControlBar final : public QWidget {
    Q_OBJECT
public:
    explicit PreviewControlBar(PreviewPaneModel &state, QWidget *parent = nullptr);

    // Follows the pane's state (visibility and enabled rules).
    void refresh();

    QToolButton *documentScopeButton() const { return m_documentScope; }
    QToolButton *manuscriptScopeButton() const { return m_manuscriptScope; }
    QToolButton *styleButton() const { return m_style; }
    QWidget *modePicker() const { return m_mode; }
    QToolButton *webModeButton() const { return m_webMode; }
    QToolButton *printModeButton() const { return m_printMode; }
    QToolButton *quartoSwitch() const { return m_quarto; }
    QWidget *quartoDivider() const { return m_quartoDivider; }
    QToolButton *refreshButton() const;
    QToolButton *zoomOutButton() const;
    QToolButton *zoomInButton() const;
    QToolButton *zoomResetButton() const { return m_zoomLabel; }
    QProgressBar *busyIndicator() const { return m_busy; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildStyleMenu();
    void chooseMode(bool web);

    PreviewPaneModel &m_state;
    QToolButton *m_documentScope;
    QToolButton *m_manuscriptScope;
    QToolButton *m_style;
    QWidget *m_mode;
    QToolButton *m_webMode;
    QToolButton *m_printMode;
    QToolButton *m_quarto;
    QWidget *m_quartoDivider;
    SymbolButton *m_refresh;
    QProgressBar *m_busy;
    SymbolButton *m_zoomOut;
    QToolButton *m_zoomLabel;
    SymbolButton *m_zoomIn;
};

} // namespace velto
