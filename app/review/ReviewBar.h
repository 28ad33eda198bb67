#pragma once

#include "app/review/ReviewWalkRules.h"

#include <QUuid>
#include <QWidget>
#include <optional>

class QMenu;
class QPushButton;
class QToolButton;

namespace velto {

class ProjectModel;
class SymbolButton;
class SymbolLabel;
class ToneLabel;

// The strip above the editor that walks the document's tracked changes one
// at a time: which change is current and whose it is, previous and next,
// reject and accept, all at once, and a filter to one author. It keeps no
// state: the current change and the filter belong to the project's review
// (shared with the Review menu), the edits are the editor's, and the strip
// is drawn again from the text after every edit.
class ReviewBar final : public QWidget {
    Q_OBJECT
public:
    explicit ReviewBar(ProjectModel &model, QWidget *parent = nullptr);

    // The document in the editor (none: the strip shows that nothing has
    // changes and its buttons are off).
    void setDocument(const std::optional<QUuid> &documentID);
    std::optional<QUuid> document() const { return m_document; }

    // What it shows (tests).
    ReviewWalkRules::Status status() const { return m_status; }
    QString filterTitle() const;
    QToolButton *previousButton() const;
    QToolButton *nextButton() const;
    QPushButton *acceptButton() const { return m_accept; }
    QPushButton *rejectButton() const { return m_reject; }
    QToolButton *allButton() const { return m_all; }
    QToolButton *filterButton() const { return m_filter; }
    QToolButton *closeButton() const;

    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildFilterMenu();
    void buildAllMenu();

    ProjectModel &m_model;
    std::optional<QUuid> m_document;
    ReviewWalkRules::Status m_status;
    bool m_refreshQueued = false;

    ToneLabel *m_statusText = nullptr;
    ToneLabel *m_dot = nullptr;
    ToneLabel *m_kind = nullptr;
    QWidget *m_authorDot = nullptr;
    ToneLabel *m_author = nullptr;
    SymbolLabel *m_seal = nullptr;
    QToolButton *m_filter = nullptr;
    QMenu *m_filterMenu = nullptr;
    SymbolButton *m_previous = nullptr;
    SymbolButton *m_next = nullptr;
    QPushButton *m_reject = nullptr;
    QPushButton *m_accept = nullptr;
    QToolButton *m_all = nullptr;
    QMenu *m_allMenu = nullptr;
    SymbolButton *m_close = nullptr;
};

} // namespace velto
