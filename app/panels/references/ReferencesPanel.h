#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;

namespace velto {

class BibTeXPasteBox;
class ProjectBibliography;
class ProjectModel;
class ReferenceListModel;
class ReferenceRowDelegate;
class SymbolButton;
class ToneLabel;

// The bibliography panel of a project window (also the inspector's
// Bibliography tab and the floating references window: each host makes its
// own). It lists the project's references, filtered by a search text;
// inserts citations for one or several entries at the editor's cursor and
// copies them; deletes entries from the project's .bib documents after a
// confirmation; pastes new BibTeX; flags repeated keys and look-alike
// entries and cleans up the repeats; and scrolls to an entry another part
// of the window asks to reveal. Its search text and selection live only as
// long as the panel. No control is ever disabled: what does not apply is
// left out.
class ReferencesPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int revealDelayMilliseconds = 50;

    ReferencesPanel(ProjectModel &model, ProjectBibliography &bibliography, QWidget *parent = nullptr);

    // ---- What the panel shows and does (also for tests) --------------------
    const QList<BibEntry> &shownEntries() const;
    const QSet<QString> &selectedKeys() const { return m_selected; }
    void setSelectedKeys(const QSet<QString> &keys);
    QString statusText() const;
    QLineEdit *searchField() const { return m_search; }
    QListView *list() const { return m_list; }
    BibTeXPasteBox *pasteBox() const { return m_paste; }
    // The import row's buttons: they ask the window for the DOI and Zotero sheets.
    SymbolButton *fromDOIButton() const { return m_fromDOI; }
    SymbolButton *fromZoteroButton() const { return m_fromZotero; }
    bool showsEmptyState() const;
    bool showsCleanUp() const;
    bool showsSelectionButtons() const;
    QString insertButtonTitle() const;

    // Posts the citation of `keys` for the current document.
    void insertCitations(const QStringList &keys);
    // Puts "[@a; @b]" on the clipboard.
    void copyCitations(const QStringList &keys);
    // The row menu's commands for the row of `key`.
    QStringList rowKeys(const QString &key) const;
    void showRowMenu(const QString &key, const QPoint &globalPosition);
    // Asks, then deletes the selected entries (the question is answered
    // by `confirm`, which the window may replace; a message box otherwise).
    void confirmDelete();
    void confirmCleanUp();
    std::function<bool(const QString &title, const QString &message, const QString &action)> confirm;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshList();
    void refreshBottomBar();
    void applySelectionToView();
    void takeSelectionFromView();
    void reveal();
    void styleProminentButton();

    QPointer<ProjectModel> m_model;
    QPointer<ProjectBibliography> m_bibliography;
    QSet<QString> m_selected;
    bool m_syncingSelection = false;
    bool m_revealedOnShow = false;

    QLineEdit *m_search;
    SymbolButton *m_fromDOI;
    SymbolButton *m_fromZotero;
    BibTeXPasteBox *m_paste;
    QStackedWidget *m_pages;
    ReferenceListModel *m_entries;
    ReferenceRowDelegate *m_delegate;
    QListView *m_list;
    ToneLabel *m_status;
    SymbolButton *m_cleanUp;
    SymbolButton *m_trash;
    QPushButton *m_insert;
};

} // namespace velto
