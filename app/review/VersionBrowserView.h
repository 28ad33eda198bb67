#pragma once

#include "app/review/VersionList.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace velto {

class ConflictCopies;
class DiffLineList;
class Preferences;
class ProjectModel;
class ToneLabel;

// The sheet of one document's earlier versions (its copies in the project's
// version history and the conflict copies filed for it), newest first: a
// version shown whole or as its changes against the text in the editor now,
// restored or brought in as tracked changes. Listing and comparing run off
// the main thread; a comparison that arrives after another version was
// chosen is dropped.
class VersionBrowserView final : public QDialog {
    Q_OBJECT
public:
    static inline const QString modeKey = QStringLiteral("versionBrowserMode");

    VersionBrowserView(ProjectModel &model, const QUuid &documentID, Preferences &prefs,
                       ConflictCopies *conflicts = nullptr, QWidget *parent = nullptr);

    QUuid document() const { return m_document; }
    const QList<BrowserVersion> &versions() const { return m_versions; }
    std::optional<int> selectedIndex() const { return m_selected; }
    void select(std::optional<int> index);
    QString previewText() const { return m_preview; }
    const QList<DiffLine> &diff() const { return m_diff; }
    bool isLoading() const { return m_loading; }
    bool isComparing() const { return m_comparing; }
    // "diff" shows the changes, anything else the whole text.
    QString mode() const;
    void setMode(const QString &mode);

    void restoreSelected();
    void reviewSelected();

    // What it shows (tests).
    QString titleText() const;
    QString countText() const;
    QString summaryText() const;
    QString bodyText() const;
    bool showsEmptyState() const;
    bool showsModePicker() const;
    QPushButton *restoreButton() const { return m_restore; }
    QPushButton *reviewButton() const { return m_review; }
    QString rowText(int row) const;

    static QString rowDateText(const QDateTime &date);

private:
    void loadVersions();
    void refreshSelection();
    void showBody();

    ProjectModel &m_model;
    QUuid m_document;
    Preferences &m_prefs;
    QPointer<ConflictCopies> m_conflicts;
    QList<BrowserVersion> m_versions;
    std::optional<int> m_selected;
    QString m_preview;
    QList<DiffLine> m_diff;
    bool m_loading = false;
    bool m_comparing = false;
    quint64 m_generation = 0;

    QLabel *m_title = nullptr;
    QWidget *m_modePicker = nullptr;
    QButtonGroup *m_modes = nullptr;
    ToneLabel *m_count = nullptr;
    QStackedWidget *m_body = nullptr;
    QListWidget *m_list = nullptr;
    QWidget *m_summary = nullptr;
    ToneLabel *m_added = nullptr;
    ToneLabel *m_removed = nullptr;
    ToneLabel *m_comparedWith = nullptr;
    QStackedWidget *m_detail = nullptr;
    QPlainTextEdit *m_fullText = nullptr;
    ToneLabel *m_message = nullptr;
    DiffLineList *m_lines = nullptr;
    QPushButton *m_review = nullptr;
    QPushButton *m_restore = nullptr;
};

} // namespace velto
