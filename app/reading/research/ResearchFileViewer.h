#pragma once

#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace velto {

class CloudDriveProbe;
class FilePreview;
class MissingFileNote;
class ProjectModel;
class ReadingPane;

// One research entry of the binder shown where its document would be: the
// file itself (a PDF in the reading pane, anything else in its preview)
// over a bar of file actions; a wait while the cloud drive delivers the
// file; or, when the file is gone, a note with ways to find it again.
class ResearchFileViewer final : public QWidget {
    Q_OBJECT
public:
    enum class State { viewer, downloading, downloadFailed, missing };
    static constexpr double downloadLimitSeconds = 180;

    ResearchFileViewer(ProjectModel &model, const QUuid &item, QWidget *parent = nullptr);
    ~ResearchFileViewer() override;

    QUuid item() const { return m_item; }
    void showItem(const QUuid &item);
    State state() const { return m_state; }
    // The cloud drive the viewer asks (tests give a fake); the local one by default.
    void setProbe(CloudDriveProbe *probe);
    // Chooses the file for "Locate File…" (tests answer without a dialog).
    void setFileChooser(std::function<QString(const QString &title)> choose);

    ReadingPane *readingPane() const { return m_pane; }
    FilePreview *preview() const { return m_preview; }
    QPushButton *copyLinkButton() const { return m_copyLink; }
    QLabel *pathLabel() const { return m_path; }

    // Looks at the file again (a relink, "Check Again", a download).
    void recheck();
    void locateFile();

protected:
    void changeEvent(QEvent *event) override;

private:
    void awaitDownload();
    void applyColours();
    QString filePath() const;

    ProjectModel &m_model;
    QUuid m_item;
    CloudDriveProbe *m_probe;
    State m_state = State::missing;
    bool m_downloadFailed = false;
    quint64 m_downloadTick = 0;
    QString m_shownPath;
    QStackedWidget *m_stack;
    QWidget *m_viewerPage;
    QWidget *m_content;
    ReadingPane *m_pane = nullptr;
    FilePreview *m_preview = nullptr;
    QLabel *m_icon;
    QLabel *m_path;
    QPushButton *m_copyLink;
    QWidget *m_downloadPage;
    QWidget *m_waiting;
    QWidget *m_failed;
    QLabel *m_failedIcon;
    MissingFileNote *m_missingPage;
};

} // namespace velto
