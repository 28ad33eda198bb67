#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QMenu;
class QPushButton;

namespace velto {

// The small prompt of "Add Link…": an empty field for the address and the
// buttons "Add" and "Cancel".
class AddLinkDialog final : public QDialog {
    Q_OBJECT
public:
    explicit AddLinkDialog(QWidget *parent = nullptr);
    QLineEdit *field() const { return m_field; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLineEdit *m_field;
    QPushButton *m_add;
    QPushButton *m_cancel;
};

// What the board's attach menu pops up from: the menu "Choose Photo or
// Video…", "Add Link…" and "Choose File…", the picker and the link prompt
// behind them, and the owner's four routes. A picked photo or video reaches
// its owner as a copy in a private folder that lives until the route
// returns. Cancelling, a blank link, a failed copy and an unset route end
// quietly. The desktop has no camera import: there are no device items.
// Main thread.
class AttachmentMenuView final : public QWidget {
    Q_OBJECT
public:
    explicit AttachmentMenuView(QWidget *parent = nullptr);

    // The owner's routes; all unset at first.
    std::function<void()> onChooseFile;
    std::function<void(const QString &localCopy)> onPickedFile;
    std::function<void(const QString &typed)> onAddLink;

    // How a file is picked (tests replace it): the path, or empty when the
    // writer cancelled. By default the desktop's open dialog.
    using FilePicker = std::function<QString(QWidget *parent, const QString &title, const QStringList &nameFilters)>;
    FilePicker pickFile;
    // How a link is asked for (tests replace it): the text as typed, or
    // none when the writer cancelled. By default AddLinkDialog.
    std::function<std::optional<QString>(QWidget *parent)> askLink;

    // The three actions of the menu.
    void chooseFile();
    void chooseMedia();
    void addLink();
    // The menu, filled with the three items acting on this view.
    void fillMenu(QMenu &menu);
    // Pops the menu up at a global point; with none, at the view's origin.
    void showAttachMenu(const std::optional<QPoint> &at = std::nullopt);
    // A photo or video the picker gave: copied privately, then handed on.
    void takePickedMedia(const QString &source);
    // A link the prompt gave: handed on as typed unless blank.
    void takeTypedLink(const QString &typed);
};

} // namespace velto
