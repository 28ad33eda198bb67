#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace velto {

class ProjectModel;

// The project model's answers to an editor's "veltoPasteImage" and
// "veltoPasteRichText": images are stored in the project and the Markdown
// that refers to them goes back to the editor through "veltoInsertText"
// ({"text", "docID"}). Objects that are not maps are ignored.
namespace ImagePaste {

// Stores image data (with an optional title) and returns its path
// relative to the project folder, or nothing.
using ImageStore = std::function<std::optional<QString>(const QByteArray &data, const std::optional<QString> &title)>;
// Posts the Markdown for the document (its identifier in upper-case text).
using InsertText = std::function<void(const QString &text, const QString &docID)>;

// The default answer: "veltoInsertText" on the application's bus, for the
// project's window only (a copy of the project shares its document ids).
void postInsertText(const QObject *project, const QString &text, const QString &docID);

// The placeholder of image `index` in pasted rich text.
QString placeholder(qsizetype index);

// `insert` unset: postInsertText for the model's project.
void handlePasteImage(ProjectModel &model, const QVariant &object, const ImageStore &store,
                      const InsertText &insert = {});
void handlePasteRichText(ProjectModel &model, const QVariant &object, const ImageStore &store,
                         const InsertText &insert = {});

} // namespace ImagePaste
} // namespace velto
