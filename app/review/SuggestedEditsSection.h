#pragma once

#include <QList>
#include <QUuid>
#include <QWidget>
#include <functional>

class QPushButton;
class QVBoxLayout;

namespace velto {

class ProjectModel;
class ToneLabel;

// The suggested edits kept beside a document's text (".velto-suggestions.json"),
// listed in the inspector under its tracked changes: each open one as its
// passage struck out and its proposal added, who proposed it and why, with
// Reject and Accept. Accept writes the proposal in place of the passage
// where it first stands in the text now; it is off while the passage is
// no longer there. Drawn again whenever the records or the text change.
class SuggestedEditsSection final : public QWidget {
    Q_OBJECT
public:
    SuggestedEditsSection(ProjectModel &model, const QUuid &documentID, QWidget *parent = nullptr);

    // Tells the writer why a suggestion could not be resolved (tests
    // listen to it).
    std::function<void(const QString &sentence)> tell;

    // What it shows (tests): the open records, by location.
    QList<QUuid> shownSuggestions() const { return m_shown; }
    QPushButton *acceptButton(int card) const;
    QPushButton *rejectButton(int card) const;

    void resolve(const QUuid &id, bool accept);
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    ProjectModel &m_model;
    QUuid m_document;
    QList<QUuid> m_shown;
    QString m_shownFor; // the text the cards were drawn for
    ToneLabel *m_heading = nullptr;
    QVBoxLayout *m_cards = nullptr;
    QList<QWidget *> m_cardWidgets;
};

} // namespace velto
