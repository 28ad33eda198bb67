/*
 * Builds a window that shows one bundled document, with an optional Markdown appendix, in a web
 * view. The page is shown at once; if it holds formulas, it is also handed to FormulaPages and set
 * a second time when the typeset HTML comes back.
 */
#include "app/preview/HelpWindow.h"

#include "app/editor/math/FormulaPages.h"
#include "app/model/preview/HelpPage.h"
#include "app/model/preview/PreviewFormulas.h"
#include "app/preview/web/PreviewWebView.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initialiseHelpResources()
{
    Q_INIT_RESOURCE(preview_help);
}

namespace velto {

const QList<HelpWindow::Kind> &HelpWindow::kinds()
{
    // The titles are only marked for translation here; whoever shows one has to translate it in
    // the context velto::HelpWindow.
    static const QList<Kind> list = {
        {"help", "Help", QT_TRANSLATE_NOOP("velto::HelpWindow", "Velto Writer Help")},
        {"tutorial", "Tutorial", QT_TRANSLATE_NOOP("velto::HelpWindow", "Tutorial: Your First Manuscript")},
        {"release-notes", "ReleaseNotes", QT_TRANSLATE_NOOP("velto::HelpWindow", "Release Notes")},
    };
    return list;
}

HelpWindow::HelpWindow(const QString &resource, const QString &title, const QString &appendix, QWidget *parent)
    : QWidget(parent, Qt::Window), m_resource(resource)
{
    initialiseHelpResources();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setMinimumSize(480, 480);
    resize(560, 640);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_view = new PreviewWebView(this);
    column->addWidget(m_view);
    QString page = HelpPage::page(resource);
    // The appendix goes inside the body, after the document's own text; a page without a closing
    // body tag would not get it.
    if (!appendix.isEmpty())
        page.replace(QStringLiteral("</body>"), HelpPage::markdownToHTML(appendix) + QStringLiteral("</body>"));
    m_view->setHtml(page);
    // Its formulas, typeset as the preview's are, once MathJax has drawn them.
    if (PreviewFormulas::hasFormulas(page)) {
        // The answer may come after the view is gone.
        QPointer<PreviewWebView> view(m_view);
        FormulaPages::shared().typeset(page, this, [view](const QString &typeset) {
            if (view)
                view->setHtml(typeset);
        });
    }
}

} // namespace velto
