#pragma once

#include "app/reading/rules/PdfPageLayout.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTextBrowser;
class QToolButton;

namespace velto {

class PdfDocumentSession;
class PdfReadingView;

// A research file that is not shown as a PDF of its own: a picture, a text,
// an Office or OpenDocument file as pages (converted by LibreOffice) or as
// text (read by pandoc), or anything else as its type's icon with a button
// that opens it in its application. Word, Excel and PowerPoint pages get a
// bar that fits a page to the width or the height and goes back to the
// top. Files are read off the main thread.
class FilePreview final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { loading, picture, text, pages, html, other };

    explicit FilePreview(QWidget *parent = nullptr);
    ~FilePreview() override;

    // Shows the file; another file starts fitted to the width, at its top.
    void setFile(const QString &path);
    QString file() const { return m_path; }
    Kind kind() const { return m_kind; }
    // Opens the file in the desktop's application for it.
    void setOpenExternally(std::function<void(const QString &path)> open) { m_openExternally = std::move(open); }

    // What the writer selected in the preview (empty: nothing).
    QString selectedText() const;
    bool showsFitBar() const;
    PageFit fitMode() const { return m_fit; }
    void chooseFit(PageFit fit);
    void scrollToTop();

signals:
    void contentShown();

private:
    void present(Kind kind);
    void showPages(const QString &pdf);
    void showHtml(const QString &html);
    void showOther(const QString &why = QString());
    void updateFitBar();
    void fitPicture();

    QString m_path;
    Kind m_kind = Kind::loading;
    quint64 m_generation = 0;
    PageFit m_fit = PageFit::width;
    std::function<void(const QString &)> m_openExternally;
    QWidget *m_fitBar;
    QWidget *m_fitDivider;
    QPushButton *m_fitWidth;
    QPushButton *m_fitHeight;
    QToolButton *m_top;
    QStackedWidget *m_stack;
    QLabel *m_loading;
    QScrollArea *m_pictureArea;
    QLabel *m_picture;
    QImage m_image;
    QPlainTextEdit *m_text;
    PdfReadingView *m_pages;
    std::unique_ptr<PdfDocumentSession> m_pagesSession;
    QTextBrowser *m_html;
    QWidget *m_other;
    QLabel *m_otherIcon;
    QLabel *m_otherName;
    QLabel *m_otherWhy;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace velto
