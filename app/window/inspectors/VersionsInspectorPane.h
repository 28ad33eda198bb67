#pragma once

#include "app/review/VersionList.h"
#include "app/window/inspectors/InspectorPrompts.h"

#include <QUuid>
#include <QWidget>
#include <optional>

class QButtonGroup;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;

namespace velto {

class InspectorDiffList;
class ProjectModel;
class ToneLabel;

// The File History tab of the inspector: the earlier versions of the
// document's file (its copies in the project's version history and the
// conflict copies filed for it), newest first, each shown whole or as its
// changes against the editor's text; restore one (behind a "Before restore"
// snapshot), review it as tracked changes, or open the full version
// browser. Gathering and comparing run on the thread pool; a list gathered
// for another document, or a preview of a version no longer selected, is
// dropped.
class VersionsInspectorPane final : public QWidget {
    Q_OBJECT
public:
    static inline const QString modeKey = QStringLiteral("versionBrowserMode");
    static QString identicalText() { return tr("This version matches the current text."); }

    VersionsInspectorPane(ProjectModel &model, const QUuid &docID, QWidget *parent = nullptr);

    InspectorPrompts::Confirm confirm;

    QUuid docID() const { return m_docID; }
    // Another document: its versions are gathered; until they arrive, none
    // of the previous document's is shown.
    void setDocID(const QUuid &docID);
    const QList<BrowserVersion> &versions() const { return m_versions; }
    std::optional<BrowserVersion> selectedVersion() const;
    void select(const std::optional<QString> &id);
    bool isLoading() const { return m_loading > 0; }
    bool isPreviewing() const { return m_previewing; }
    QString previewText() const { return m_preview; }
    const QList<DiffLine> &diff() const { return m_diff; }
    QString mode() const;
    void setMode(const QString &mode);

    void loadVersions();
    void askToRestore(const BrowserVersion &version);
    void review(const BrowserVersion &version);
    void openVersionBrowser();

    // What it shows (tests).
    bool showsEmptyState() const;
    QString emptyText() const;
    QString detailText() const;
    QString sourceText(int row) const;
    QTreeWidget *list() const { return m_list; }
    QPushButton *restoreButton() const { return m_restore; }
    QToolButton *moreButton() const { return m_more; }
    InspectorDiffList *diffList() const { return m_diffList; }

    static QString sourceOf(const BrowserVersion &version);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillList();
    // The Source column's colours, from the palette of the moment (light
    // or dark).
    void colourSources();
    void refreshPreview();
    void showDetail();
    void showContextMenu(const QPoint &at);

    ProjectModel &m_model;
    QUuid m_docID;
    QList<BrowserVersion> m_versions;
    std::optional<QString> m_selection;
    int m_loading = 0;
    bool m_previewing = false;
    quint64 m_loadGeneration = 0;
    quint64 m_previewGeneration = 0;
    QString m_preview;
    QList<DiffLine> m_diff;
    bool m_filling = false;

    QProgressBar *m_spinner = nullptr;
    QToolButton *m_refresh = nullptr;
    QButtonGroup *m_modes = nullptr;
    QToolButton *m_more = nullptr;
    QPushButton *m_restore = nullptr;
    QStackedWidget *m_listArea = nullptr;
    QWidget *m_empty = nullptr;
    ToneLabel *m_emptyLine = nullptr;
    ToneLabel *m_emptyCaption = nullptr;
    QTreeWidget *m_list = nullptr;
    QStackedWidget *m_detail = nullptr;
    ToneLabel *m_message = nullptr;
    InspectorDiffList *m_diffList = nullptr;
    QPlainTextEdit *m_textView = nullptr;
};

} // namespace velto
