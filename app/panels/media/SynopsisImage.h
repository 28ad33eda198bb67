#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

namespace velto {

// The picture of a file that stands in for its synopsis: a placeholder at
// once, then the file's picture (FilePicture, read on the thread pool, 800
// pixels at most) scaled to fit with its proportions kept, or the icon of
// its file type when nothing pictures it. A double click opens the file in
// the application the desktop assigns to it; a program or a desktop
// launcher is shown in the file manager instead, never run. The caller
// sets its size.
class SynopsisImage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int largestPixelSize = 800;

    explicit SynopsisImage(const QString &path, QWidget *parent = nullptr);

    // A new file: the old picture stays until the new one has loaded.
    void setPath(const QString &path);
    QString path() const { return m_path; }
    bool isLoaded() const { return m_loaded; }
    // The picture shown (null for the placeholder and the icon).
    QImage picture() const { return m_picture; }
    bool showsIcon() const { return m_loaded && m_picture.isNull(); }

    enum class DoubleClick { open, reveal };
    static DoubleClick doubleClickAction(const QString &path);
    // What a double click does (tests watch it); by default the desktop
    // opens the file or the file manager shows it.
    std::function<void(DoubleClick action, const QString &path)> act;

signals:
    void loaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void load();

    QString m_path;
    QImage m_picture;
    bool m_loaded = false;
    quint64 m_generation = 0;
};

} // namespace velto
