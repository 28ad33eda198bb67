#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velto {

// The files of one ".scriv" package, read only where they lie inside it: a
// node's folder in "Files/Data" (or, in the older layout, its files in
// "Files/Docs"), its content, synopsis, comments and paragraph styles, and
// the project's "Files/styles.xml". An identifier that is not a single path
// component, or a link that leads out of the package, gives nothing. Any
// thread.
class ScrivenerPackage {
public:
    explicit ScrivenerPackage(const QString &packageFolder);

    QString folder() const { return m_folder; }
    // The package's name without ".scriv".
    QString name() const;

    // The first ".scrivx" file in the package, relative to it; none when the
    // package holds none or cannot be listed.
    std::optional<QString> catalogName() const;
    std::optional<QByteArray> read(const QString &relativePath, qint64 maximumBytes) const;

    // The node's research file ("content.<ext>" in its folder, else
    // "<id>.<ext>" in "Files/Docs"), relative to the package; a text's own
    // files (rtf, txt, comments, styles and the like) never count.
    std::optional<QString> contentFile(const QString &id) const;
    // The node's RTF text ("<id>/content.rtf", else "Files/Docs/<id>.rtf").
    std::optional<QString> rtfFile(const QString &id) const;
    QString synopsis(const QString &id) const;
    QByteArray comments(const QString &id) const;
    QString contentStyles(const QString &id) const;
    QByteArray projectStyles() const;

    // The absolute path of a file inside the package, for copying; none
    // when it is not a regular file inside it.
    std::optional<QString> confined(const QString &relativePath) const;

    // Side files are small; a text may be large.
    static constexpr qint64 sideFileLimit = 8 << 20;

private:
    QString m_folder;
};

} // namespace velto
