#pragma once

#include "app/window/state/DocumentHeaderRules.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;

namespace velto {

class EditingLocks;
class LockNoticeStrip;
class MetadataNoticeStrip;
class ReadOnlyNoticeStrip;
class ProjectModel;
class RenameField;
class SymbolButton;
class ToneLabel;

// What sits above the open document in the main editor pane: the title
// header (the document's title, renamed in place after a double click, its
// heading badges and the document settings button), then the notice that
// someone else has the document open, then, above a metadata document, the
// notice about its front matter. It follows the document it is given and
// the binder's changes; nothing here reads a file.
class DocumentHeader final : public QWidget {
    Q_OBJECT
public:
    // Renames an item (trimmed; an empty title changes nothing).
    using Rename = std::function<void(const QUuid &id, const QString &title)>;

    // Without `locks` the lock notice is left out.
    DocumentHeader(ProjectModel &model, EditingLocks *locks, Rename rename, QWidget *parent = nullptr);
    ~DocumentHeader() override;

    // The document shown below (none: the header clears).
    void showDocument(const std::optional<QUuid> &id);
    // The binder changed: title and badges follow.
    void refresh();
    void setTitleSize(double points);

    // Starts the in-place rename when the item may be renamed.
    void beginRename();
    bool isRenaming() const;
    QString title() const;
    QStringList badgeTexts() const;
    QString titleHelp() const;
    RenameField *renameField() const { return m_renameField; }
    SymbolButton *detailsButton() const { return m_details; }
    LockNoticeStrip *lockStrip() const { return m_lockStrip; }
    ReadOnlyNoticeStrip *readOnlyStrip() const { return m_readOnlyStrip; }
    MetadataNoticeStrip *metadataStrip() const { return m_metadataStrip; }
    // Opens the document details popup under the settings button.
    QWidget *showDetails();
    // A control the window places before the settings button (the paired
    // editor's lock); the header takes it over.
    void addAccessory(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void finishRename(const QString &text, bool changed);
    void showBadges(const QList<DocumentHeaderRules::Badge> &badges);
    void updateColours();
    bool canRename() const;

    ProjectModel &m_model;
    Rename m_rename;
    std::optional<QUuid> m_id;
    QWidget *m_bar;
    QStackedWidget *m_titleStack;
    ToneLabel *m_title;
    RenameField *m_renameField = nullptr;
    QHBoxLayout *m_badges;
    QList<DocumentHeaderRules::Badge> m_shownBadges;
    SymbolButton *m_details;
    QHBoxLayout *m_row = nullptr;
    QVBoxLayout *m_column;
    LockNoticeStrip *m_lockStrip = nullptr;
    ReadOnlyNoticeStrip *m_readOnlyStrip = nullptr;
    MetadataNoticeStrip *m_metadataStrip = nullptr;
    double m_titleSize = 14;
};

} // namespace velto
