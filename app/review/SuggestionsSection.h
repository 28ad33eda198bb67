#pragma once

#include "app/review/ReviewWalkRules.h"

#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QToolButton;
class QPushButton;
class QVBoxLayout;

namespace velto {

class ProjectModel;
class SymbolButton;
class ToneLabel;

// The tracked changes of one document as cards under the inspector's
// comments: each change's words struck out and added, its kind and author,
// Reject and Accept; steps through them, all at once after asking, and a
// filter to one author when several wrote. It never edits the text: it
// asks the editor that shows the document, and is drawn again from the text
// once the edit is in. While the writer is suggesting and has untracked
// edits, it offers Show My Edits.
class SuggestionsSection final : public QWidget {
    Q_OBJECT
public:
    SuggestionsSection(ProjectModel &model, const QUuid &documentID, QWidget *parent = nullptr);

    // Asks before accepting or rejecting all (tests answer it themselves).
    std::function<bool(const QString &title, bool destructive)> confirm;

    // What it shows (tests).
    QList<ReviewChange> shownChanges() const { return m_shown; }
    std::optional<qint64> currentLocation() const { return m_current; }
    std::optional<QString> authorFilter() const { return m_filter; }
    QString countText() const;
    QString emptyText() const;
    bool showsAuthorMenu() const;
    QWidget *showMyEditsButton() const;
    QList<QWidget *> cards() const;
    // A card's buttons, by the card's position.
    QPushButton *acceptButton(int card) const;
    QPushButton *rejectButton(int card) const;

    void step(bool forward);
    void reveal(const ReviewChange &change);
    void resolve(const ReviewChange &change, bool accept);
    void resolveAll(bool accept);
    void setAuthorFilter(const std::optional<QString> &author);
    // Reads the text again now (the section also does it after every edit).
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *makeCard(const ReviewChange &change, bool severalAuthors);
    void buildAuthorMenu();
    void markCurrent();

    ProjectModel &m_model;
    QUuid m_document;
    QList<ReviewChange> m_all;
    QList<ReviewChange> m_shown;
    std::optional<qint64> m_current;
    std::optional<QString> m_filter;
    bool m_refreshQueued = false;

    QPushButton *m_showMyEdits = nullptr;
    ToneLabel *m_empty = nullptr;
    QWidget *m_list = nullptr;
    ToneLabel *m_count = nullptr;
    QToolButton *m_authors = nullptr;
    QMenu *m_authorMenu = nullptr;
    QToolButton *m_allButton = nullptr;
    QVBoxLayout *m_cards = nullptr;
    ToneLabel *m_noneByAuthor = nullptr;
    QList<QWidget *> m_cardWidgets;
};

} // namespace velto
