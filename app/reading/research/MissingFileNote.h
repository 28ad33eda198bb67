#pragma once

#include <QUuid>
#include <QWidget>
#include <functional>

class QLabel;

namespace velto {

class ProjectModel;

// What a research entry shows when its file is gone from the project
// folder (moved or deleted on disk): the note that it is missing and the
// ways to find it again, "Locate File…" (a chosen file is copied back to
// where the entry expects it) and "Downloading? Check Again".
class MissingFileNote final : public QWidget {
    Q_OBJECT
public:
    MissingFileNote(ProjectModel &model, const QUuid &item, QWidget *parent = nullptr);

    void setItem(const QUuid &item) { m_item = item; }
    // Chooses the file for "Locate File…" (tests answer without a dialog).
    void setFileChooser(std::function<QString(const QString &title)> choose) { m_choose = std::move(choose); }
    // Asks for the file and puts a copy back in place.
    void locateFile();

signals:
    // The host looks for the file again: after a relink, or when asked.
    void recheckRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColours();

    ProjectModel &m_model;
    QUuid m_item;
    std::function<QString(const QString &)> m_choose;
    QLabel *m_icon;
    QLabel *m_text;
};

} // namespace velto
