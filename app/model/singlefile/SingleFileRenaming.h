#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace velto {

class ProjectModel;

// The one inline rename of the whole application: the single file whose
// name is being edited in a single-file sidebar, or none. Every sidebar
// follows it and shows the rename field only in the row of its own
// window's file, so a file is renamed through its own window alone. Main
// thread.
class SingleFileRenaming final : public QObject {
    Q_OBJECT
public:
    static SingleFileRenaming &shared();
    explicit SingleFileRenaming(QObject *parent = nullptr) : QObject(parent) {}

    const QString &renamingFile() const { return m_file; }
    bool isRenaming(const QString &file) const { return !file.isEmpty() && m_file == file; }

    // Double click or "Rename…" on a row: `file` gets the field.
    void begin(const QString &file);
    // Escape: the field closes without renaming.
    void cancel();
    // Return, or the field losing the keyboard: renames `model`'s file to
    // the typed text once. Nothing happens unless the field is the one of
    // that file (so the focus loss after Return does nothing), nor for a
    // text that is empty or the unchanged name. Names the file may not take
    // ("/", NUL, "." or "..", a name taken in the folder) are refused with
    // the model's error alert.
    void commit(ProjectModel &model, const QString &typed);

    // The text the field starts with: the file name without its extension.
    static QString initialText(const QString &file);
    // The name a commit hands on, or none when nothing is to be renamed.
    static std::optional<QString> newName(const QString &file, const QString &typed);

signals:
    void renamingChanged();

private:
    void set(const QString &file);

    QString m_file;
};

} // namespace velto
