#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace velto {

// What the board's attach menu accepts: web links and picked photos or
// videos.
namespace AttachmentRules {

// The address typed into "Add Link", as typed, when it names a web page:
// not blank, and either without a scheme (the board puts "https://" in
// front) or with http or https. Other schemes (file, javascript, a
// program's own) are refused.
std::optional<QString> acceptedLink(const QString &typed);

// The name filters of the photo and video picker.
QStringList mediaNameFilters();
bool isMediaFile(const QString &path);

// A picked file's copy, in a folder only this program can read, named
// after the original; the folder and the copy go with this object.
class PickedCopy {
public:
    // None when the folder could not be made or the copy failed.
    static std::unique_ptr<PickedCopy> make(const QString &source);
    QString path() const { return m_path; }

private:
    PickedCopy() = default;
    QTemporaryDir m_folder;
    QString m_path;
};

} // namespace AttachmentRules
} // namespace velto
