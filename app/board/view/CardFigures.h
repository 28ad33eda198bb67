#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>

namespace velto {

class ProjectModel;

// The pictures research cards show in place of their synopsis: images read
// and shrunk off the main thread, PDFs through the boards' first-page
// renderer. Only a file inside the project folder is read. `ready` follows
// each picture that arrives. Main thread.
class CardFigures final : public QObject {
    Q_OBJECT
public:
    static constexpr int cardLongerSide = 640;

    // Pictures are read with their longer side at most `longerSide` pixels.
    explicit CardFigures(ProjectModel &model, QObject *parent = nullptr, int longerSide = cardLongerSide);
    ~CardFigures() override;

    // The picture for the project-relative file, or a null one while it is
    // read (or when it cannot be).
    QPixmap picture(const QString &relativePath);
    // Whether that picture is being read now, so that `ready` is still to
    // come for it; a null picture not being read is one that cannot be.
    bool isReading(const QString &relativePath) const;

signals:
    void ready();

private:
    // Whether the file may be read at all: inside the project only.
    bool readable(const QString &relativePath) const;
    // A picture is kept per state of its file, so a changed file is read again.
    QString pictureKey(const QString &relativePath) const;

    ProjectModel &m_model;
    int m_longerSide;
    QHash<QString, QPixmap> m_pictures;
    QSet<QString> m_pending;
};

} // namespace velto
