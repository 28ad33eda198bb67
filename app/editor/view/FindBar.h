#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/review/ShownText.h"
#include "app/editor/rules/FindMatches.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;

namespace velto {

class CitationTextView;
class SearchHighlightOverlay;

// The editor's find bar: incremental search as the writer types (every
// match painted, the next one selected), previous and next, replace and
// replace all (one undo step), ignoring case and accents by default.
class FindBar final : public QWidget {
    Q_OBJECT
public:
    FindBar(CitationTextView *view, QWidget *parent = nullptr);
    ~FindBar() override;

    // Shows the bar (with the replace row when asked), taking the selection
    // as the term when it is one line.
    void open(bool replace);
    void close();
    void findNext();
    void findPrevious();
    void replaceCurrent();
    int replaceAll();

    void setTerm(const QString &term);
    QString term() const;
    void setReplacement(const QString &replacement);
    void setOptions(const FindMatches::Options &options);
    const QList<TextRange> &matches() const { return m_matches; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh(bool moveSelection);
    void select(qsizetype index);
    void updateStatus();

    QPointer<CitationTextView> m_view;
    QLineEdit *m_find;
    QLineEdit *m_replace;
    QWidget *m_replaceRow;
    QLabel *m_status;
    QToolButton *m_options;
    std::unique_ptr<SearchHighlightOverlay> m_overlay;
    FindMatches::Options m_findOptions;
    // The matches in the buffer, and where each is in the text as it reads
    // with its suggestions (what Find searches).
    QList<TextRange> m_matches;
    ShownText::Text m_shown;
    QList<TextRange> m_shownMatches;
    std::optional<qsizetype> m_current;
    // What the find bar itself selected last, while it is still selected.
    std::optional<TextRange> m_selectedMatch;
    QString m_error;
};

} // namespace velto
