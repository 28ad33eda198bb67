#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velto {

class ProjectModel;

// Stores pasted or dropped images in the project: each as a file in
// "Research/Figures" named after the pasted file ("Chart_1.png") or the
// moment ("Pasted_Image_2024-05-01_0930.png"), "_V2" and on when taken,
// never written over another file, with a resource item in the binder's
// Research "Figures" folder. An image whose bytes Research already holds
// is not stored again. Main thread.
namespace ResearchImages {

// The kind the bytes are stored as: "pdf", "jpg", "svg" or "png" by their
// first bytes; none for anything else (which is then converted to PNG).
std::optional<QString> storedKind(const QByteArray &data);

// Returns "Research/Figures/<file>" (or the path of the entry that already
// holds these bytes), or nothing: without a project, for data that is no
// picture, or after reporting "Could not save the pasted image: …". Keeps
// the selection and writes the manifest.
std::optional<QString> pasteImageIntoResearch(ProjectModel &model, const QByteArray &data,
                                              const std::optional<QString> &suggestedName);

} // namespace ResearchImages
} // namespace velto
