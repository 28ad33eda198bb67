#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// What a project window says about its files, shown in a bar above the
// text that never takes the keyboard: a save that fails (told again at
// each failed try), a save that has waited on the disk for seconds, a file
// another program emptied (with the writer's two answers), a document whose
// file is missing (with a file that may be it), a file written again after
// another program removed it, a document linked again to its renamed file.
// At most one notice per kind and document; the newest of a kind replaces
// the one before. Main thread; one per project model.
class StorageNotices final : public QObject {
    Q_OBJECT
public:
    // In the order the bar puts them: what needs the writer first.
    enum class Kind { emptiedOutside, saveFailed, waitingForDisk, missingFile, fileRecreated, relinked };

    struct Action {
        QString label;
        std::function<void()> run;
    };

    struct Notice {
        Kind kind = Kind::saveFailed;
        // The document it is about; null for the whole window.
        QUuid document;
        QString text;
        // Buttons of the bar; each closes the notice after it ran.
        QList<Action> actions;
        // Whether the writer may close it (a failing save is told until it
        // is saved; the answers close a question).
        bool dismissable = true;
        QDateTime since;
        // How many times it was told (a save failing again and again).
        int count = 1;
    };

    static StorageNotices &of(ProjectModel &model);

    // The notices, most urgent first.
    QList<Notice> notices() const;
    std::optional<Notice> find(Kind kind, const QUuid &document = {}) const;
    bool has(Kind kind, const QUuid &document = {}) const { return find(kind, document).has_value(); }

    // Shows `notice`, in place of one of its kind and document; a notice
    // told again keeps its first date and counts the times.
    void show(Notice notice);
    void clear(Kind kind, const QUuid &document = {});
    // Every notice about a document (it closed, its item went).
    void clearDocument(const QUuid &document);
    void clearAll();
    // The writer pressed one of its buttons (index into actions), or
    // closed it (-1).
    void trigger(Kind kind, const QUuid &document, int action);

signals:
    void changed();

private:
    explicit StorageNotices(QObject *parent);

    QList<Notice> m_notices;
};

} // namespace velto
