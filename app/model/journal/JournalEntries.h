#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class BinderOperations;
class ProjectModel;
class TemplatePrompts;

// The project's journal: one document per day in the journal folder,
// titled with the day's date ("journalDateFormat", default "yyyy-MM-dd")
// and filed in optional year, month and day folders ("journalGrouping").
// A day's entry is created from the journal template with its placeholders
// filled in; an entry created by opening a day that the writer leaves
// untouched is removed again when the writer moves elsewhere. Captures are
// appended to today's entry. One per window, main thread.
class JournalEntries final : public QObject {
    Q_OBJECT
public:
    struct Created {
        QUuid id;
        QString text;
        std::optional<qsizetype> caretOffset; // UTF-16 units
    };

    JournalEntries(ProjectModel &model, BinderOperations &operations, TemplatePrompts *prompts,
                   QObject *parent = nullptr);
    ~JournalEntries() override;
    // The journal of the window that shows the model (quick capture files
    // into it); none when that window has none.
    static JournalEntries *of(const ProjectModel &model);

    std::optional<BinderItem> journalFolder();
    QString journalTitle(const QDateTime &date) const;
    std::optional<BinderItem> findJournalEntry(const QString &title);
    static QStringList journalGroupFolderNames(const std::optional<QString> &grouping, const QDateTime &date);
    // The parent's first child folder titled `name`, created (out of the
    // compile) at the end of the parent when there is none.
    QUuid findOrCreateChildFolder(const QString &name, const QUuid &parentID);

    std::optional<Created> createJournalEntry(const QDateTime &date, bool interactive);
    // Today's entry or a chosen day's, created when it is missing, shown in
    // the editor with the keyboard in it.
    void openJournalEntry(const QDateTime &date);
    // An entry shown in the editor with the keyboard in it.
    void showEntry(const QUuid &id);
    // Removes the untouched new entry unless it is the document about to be
    // shown. Untouched means its current text, unsaved edits included,
    // equals the text it was created with (surrounding white space aside).
    void discardPendingEmptyJournalEntry(const std::optional<QUuid> &shown);
    void captureToJournal(const QString &captured);

    // Titles of every document below the journal folder, computed once per
    // binder structure.
    QSet<QString> journalEntryTitles();
    // Entries (documents and no resources), newest title first.
    QList<BinderItem> sortedJournalEntries();

    std::optional<QUuid> pendingEmptyJournalID() const { return m_pendingID; }

private:
    QString templateText(const QDateTime &date);

    ProjectModel &m_model;
    BinderOperations &m_operations;
    TemplatePrompts *m_prompts;
    std::optional<QUuid> m_pendingID;
    QString m_pendingText;
    std::optional<std::pair<quint64, QSet<QString>>> m_cachedTitles;
};

} // namespace velto
