#pragma once

#include "app/reading/rules/HighlightRules.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace velto {

class FilePreview;
class MissingFileNote;
class PdfDocumentSession;
class PdfReadingView;
class ProjectModel;

// One research file of the project beside the writer's editor. A PDF opens
// under a bar of reading tools (find, highlight, note, the list of notes,
// Quote and Cite) at the place the reader left it; an Office or
// OpenDocument file shows its preview with a Quote button; anything else its
// preview. The pane matches the file to an entry of the bibliography, so
// quotes and citations carry its key; they go to the caret of the document
// the main editor shows.
class ReadingPane final : public QWidget {
    Q_OBJECT
public:
    enum class Content { pdf, cannotOpen, preview, missing };

    struct Options {
        // The document quotes and citations go to (none: they are off).
        std::optional<QUuid> targetDocument;
        // The host's close; without one, closing clears the split pane.
        std::function<void()> close;
    };

    ReadingPane(ProjectModel &model, const QUuid &item, Options options, QWidget *parent = nullptr);
    ~ReadingPane() override;

    QUuid item() const { return m_item; }
    void setTargetDocument(const std::optional<QUuid> &document);
    std::optional<QUuid> targetDocument() const { return m_target; }
    Content content() const;
    std::optional<QString> citationKey() const { return m_citationKey; }
    PdfDocumentSession *session() const { return m_session.get(); }
    PdfReadingView *pdfView() const { return m_pdf; }
    FilePreview *preview() const { return m_preview; }
    MissingFileNote *missingNote() const { return m_missing; }

    // The header's controls, for the window's tests.
    QLineEdit *findField() const { return m_find; }
    QLabel *matchCounter() const { return m_counter; }
    QToolButton *highlightButton() const { return m_highlight; }
    QToolButton *noteButton() const { return m_note; }
    QToolButton *notesButton() const { return m_notes; }
    QPushButton *quoteButton() const { return m_quote; }
    QToolButton *citeButton() const { return m_cite; }
    QPushButton *previewQuoteButton() const { return m_previewQuote; }
    int currentMatch() const { return m_matchIndex; }

    // The actions of the header.
    void stepMatch(int delta);
    void toggleHighlight();
    void quoteSelection();
    void quoteFromPreview();
    void cite(const QString &key);
    void fillCiteMenu(QMenu &menu);
    void addNote(const QString &text);
    QList<NoteRow> noteRows() const;
    void goToNoteRow(const NoteRow &row);
    void removeNoteRow(const NoteRow &row);
    void closePane();

    // The file moved or the bibliography changed: looked at again.
    void refresh();

signals:
    // A quote from the preview found no selected text; the pane shows it.
    void quoteFailed(const QString &message);
    // The file shown was moved or deleted on disk.
    void fileMissing();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildHeader(QWidget *header);
    void loadDocument();
    void updateCitationKey();
    void updateControls();
    void updateCounter();
    void showCurrentMatch();
    void selectionChanged(bool hasSelection);
    void insertIntoEditor(const QString &text);
    std::optional<QString> selectedPassageText() const;
    std::optional<int> selectedPassagePage() const;
    void openNoteComposer();
    void openNotesList();
    void applyColours();

    ProjectModel &m_model;
    QUuid m_item;
    std::optional<QUuid> m_target;
    std::function<void()> m_close;
    QString m_documentPath;
    std::unique_ptr<PdfDocumentSession> m_session;
    std::optional<QString> m_citationKey;
    bool m_hasSelection = false;
    int m_matchIndex = 0;
    bool m_revealPending = false;

    QWidget *m_header;
    QLabel *m_icon;
    QLabel *m_title;
    QLabel *m_key;
    QWidget *m_findBar;
    QLabel *m_findIcon;
    QLineEdit *m_find;
    QLabel *m_counter;
    QToolButton *m_previous;
    QToolButton *m_next;
    QWidget *m_toolsDivider;
    QToolButton *m_highlight;
    QToolButton *m_note;
    QToolButton *m_notes;
    QPushButton *m_quote;
    QToolButton *m_cite;
    QMenu *m_citeMenu;
    QPushButton *m_previewQuote;
    QToolButton *m_closeButton;
    QStackedWidget *m_stack;
    PdfReadingView *m_pdf;
    QLabel *m_cannotOpen;
    FilePreview *m_preview;
    MissingFileNote *m_missing;
    QFileSystemWatcher *m_watcher;
    QPointer<QWidget> m_popup;
};

} // namespace velto
