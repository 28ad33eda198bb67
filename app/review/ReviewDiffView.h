#pragma once

#include "app/review/ReviewDiffText.h"

#include <QUuid>
#include <QWidget>

class QComboBox;
class QTextBrowser;

namespace velto {

class ProjectModel;

// A document read with its suggested edits laid over the text, shown in
// place of the editor while the window reviews them: every suggestion as
// the difference of its passage and its proposal, the text as it would
// read with all accepted, or as it reads now. Read-only; Done brings the
// editor back.
class ReviewDiffView final : public QWidget {
    Q_OBJECT
public:
    ReviewDiffView(ProjectModel &model, const QUuid &documentID, QWidget *parent = nullptr);

    QUuid document() const { return m_document; }
    ReviewDiffText::Mode mode() const { return m_mode; }
    void setMode(ReviewDiffText::Mode mode);
    // The text shown (plain), and the view that shows it (tests).
    QString shownText() const;
    QTextBrowser *textView() const { return m_text; }
    QComboBox *modePicker() const { return m_picker; }

    // Whether the window shows this view for the document: it has at least
    // one open suggestion kept beside its text.
    static bool hasOpenSuggestions(ProjectModel &model, const QUuid &documentID);

    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    ProjectModel &m_model;
    QUuid m_document;
    ReviewDiffText::Mode m_mode = ReviewDiffText::Mode::allMarkup;
    QComboBox *m_picker = nullptr;
    QTextBrowser *m_text = nullptr;
};

} // namespace velto
