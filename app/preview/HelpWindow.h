#pragma once

#include <QString>
#include <QWidget>

namespace velto {

class PreviewWebView;

// A document that ships with the program ("Help", "Tutorial",
// "ReleaseNotes") as a formatted page in the preview's web view.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    // `appendix`: Markdown shown after the document (the program's own
    // lists, such as its keyboard shortcuts).
    HelpWindow(const QString &resource, const QString &title, const QString &appendix = {},
               QWidget *parent = nullptr);

    QString resource() const { return m_resource; }
    PreviewWebView *webView() const { return m_view; }

    // The three windows' identifiers ("help", "tutorial", "release-notes"),
    // their documents and titles.
    struct Kind {
        const char *identifier;
        const char *resource;
        const char *title;
    };
    static const QList<Kind> &kinds();

private:
    QString m_resource;
    PreviewWebView *m_view;
};

} // namespace velto
