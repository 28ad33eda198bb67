#pragma once

#include "app/shell/templates/TemplateDownload.h"
#include "app/shell/templates/TemplateLink.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace velto {

class WindowManager;

// Routes what the desktop asks the application to open (command-line
// arguments, files from a file manager, links of the "velto" scheme): a
// template link makes a new project from a downloaded template, a template
// package is added to the writer's templates, and every folder or file goes
// to the window manager. One after the other, in the order given.
class UrlOpening final : public QObject {
    Q_OBJECT
public:
    // What the routing asks of the writer; the application shows modal
    // dialogs, tests answer at once.
    struct Dialogs {
        std::function<void(const QString &title, const QString &text)> warn;
        std::function<void(const QString &title, const QString &text)> inform;
        // Where the new project from a template goes; none when cancelled.
        std::function<std::optional<QString>(const QString &proposedFileName)> chooseTemplateDestination;
    };

    UrlOpening(WindowManager &windows, Dialogs dialogs, QObject *parent = nullptr);

    // The user's templates folder (tests point it elsewhere).
    void setTemplatesFolder(const QString &folder) { m_templatesFolder = folder; }
    // Where template links may download from (tests use the loopback).
    void setTemplateService(const TemplateLink::Service &service, const TemplateDownload::Options &options)
    {
        m_service = service;
        m_downloadOptions = options;
    }

    void open(const QStringList &targets);
    void openTemplateLink(const QUrl &link);
    void importTemplatePackage(const QString &path);
    // A result chosen in the desktop's search ("velto-project:" and the
    // project's path, with "|" and a document's UUID): the project opens with
    // the document selected.
    void openSearchResult(const QString &identifier);

signals:
    // A template download ended, however it ended.
    void templateDownloadFinished();

private:
    void templateError(const QString &message);
    void createFromDownload(const QByteArray &bytes, const QString &destination);

    WindowManager &m_windows;
    Dialogs m_dialogs;
    QString m_templatesFolder;
    TemplateLink::Service m_service;
    TemplateDownload::Options m_downloadOptions;
};

} // namespace velto
