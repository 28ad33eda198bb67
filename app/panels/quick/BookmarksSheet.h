#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace velto {

class ProjectModel;

// "Bookmarks…": the project's document and link bookmarks, kept in its
// manifest. The writer bookmarks the open document, adds a link, clicks a
// row to preview it below (a document's text, editable; a link's address),
// double-clicks to open it, and renames (links), reorders and removes
// bookmarks from the row's menu; the row under the pointer also shows a
// remove button. Every change goes through the project
// model, so the list follows changes made elsewhere.
//
// A link opens only as a web or mail address; a file path is shown in its
// folder, never run (the model's rule). A document's preview writes its
// edits through the document store after a pause in typing, and is
// read-only where the document is.
class BookmarksSheet final : public QDialog {
    Q_OBJECT
public:
    static constexpr int previewSaveDelayMilliseconds = 400;

    explicit BookmarksSheet(ProjectModel &model, QWidget *parent = nullptr);
    ~BookmarksSheet() override;

    static QDialog *create(ProjectModel &model, QWidget *window);

    QPushButton *bookmarkDocumentButton() const { return m_toggle; }
    QLineEdit *linkField() const { return m_link; }
    QPushButton *addButton() const { return m_add; }
    QListWidget *list() const { return m_list; }
    QLabel *emptyLabel() const { return m_empty; }
    QPlainTextEdit *preview() const { return m_preview; }
    QLabel *linkPreview() const { return m_linkPreview; }
    std::optional<QUuid> selectedBookmark() const { return m_selected; }
    std::optional<QUuid> hoveredBookmark() const { return m_hovered; }
    // The remove button, shown on the row under the pointer only.
    QToolButton *removeButton() const { return m_remove; }

    // The row's menu, as its context menu shows it (tests).
    void fillMenu(class QMenu &menu, const QUuid &bookmarkID);
    // A click on a row: selects it, or clears the selection when it is selected.
    void clickRow(const QUuid &bookmarkID);
    void removeBookmark(const QUuid &bookmarkID);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    // Marks the selected row and shows its preview.
    void showSelection();
    // The pointer entered a row (its bookmark) or left the rows (none).
    void hover(const std::optional<QUuid> &bookmarkID);
    void placeRemoveButton();
    void updateToggle();
    void updatePreview();
    void addLink();
    void savePreview();
    void startRename(const QUuid &bookmarkID);

    QPointer<ProjectModel> m_model;
    QPushButton *m_toggle;
    QLineEdit *m_link;
    QPushButton *m_add;
    QListWidget *m_list;
    QLabel *m_empty;
    QLabel *m_previewTitle;
    QPlainTextEdit *m_preview;
    QLabel *m_linkPreview;
    QToolButton *m_remove = nullptr;
    std::optional<QUuid> m_selected;
    std::optional<QUuid> m_hovered;
    std::optional<QUuid> m_previewDocument;
    QTimer m_previewSave;
    bool m_rebuilding = false;
};

} // namespace velto
