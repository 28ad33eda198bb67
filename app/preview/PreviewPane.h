#pragma once

#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;

namespace velto {

class Divider;
class InlinePdfView;
class Preferences;
class PreviewControlBar;
class PreviewPaneModel;
class PreviewWebView;
class ProjectModel;
class SymbolButton;
class SymbolLabel;
class ToneLabel;

// The live preview of a project window: the header (what is previewed, as
// HTML or PDF, with the PDF window, export, print and close buttons), the
// control row, and the page (a web view, or typeset PDF pages). The main
// window shows it beside the editor, the preview window as its content.
class PreviewPane final : public QWidget {
    Q_OBJECT
public:
    // `onClose` shows a close button that calls it (none: no button).
    // `reveal` takes a double-click in the page back to its source.
    PreviewPane(ProjectModel &model, Preferences &prefs, std::function<void()> onClose,
                std::function<void(const QString &word, const QString &context)> reveal, QWidget *parent = nullptr);
    ~PreviewPane() override;

    PreviewPaneModel &state() const { return *m_state; }
    void setDocument(const std::optional<QUuid> &docID);

    PreviewWebView *webView() const { return m_web; }
    InlinePdfView *inlinePdf() const { return m_inlinePdf; }
    PreviewControlBar *controlBar() const { return m_controls; }
    QLabel *titleLabel() const;
    QLabel *formatLabel() const;
    SymbolButton *pdfWindowButton() const { return m_pdfWindow; }
    SymbolButton *exportButton() const { return m_export; }
    SymbolButton *printButton() const { return m_print; }
    SymbolButton *closeButton() const { return m_close; }
    QWidget *emptyNotice() const { return m_empty; }
    // The line above the page that says why it is plain text (hidden while
    // the web engine shows it).
    QLabel *plainTextNotice() const;

    // Exports the PDF of what is previewed (the header's export button).
    // `chooseTarget` replaces the save panel (tests).
    void exportPDF(std::function<QString(const QString &proposed)> chooseTarget = {});
    void openPDFWindow();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void refreshPage();
    void placeEmptyNotice();

    PreviewPaneModel *m_state;
    ToneLabel *m_title;
    SymbolLabel *m_icon;
    ToneLabel *m_format;
    SymbolButton *m_pdfWindow;
    SymbolButton *m_export;
    SymbolButton *m_print;
    SymbolButton *m_close = nullptr;
    PreviewControlBar *m_controls;
    QStackedWidget *m_content;
    PreviewWebView *m_web;
    InlinePdfView *m_inlinePdf = nullptr;
    QWidget *m_empty;
    ToneLabel *m_plainText = nullptr;
};

} // namespace velto
