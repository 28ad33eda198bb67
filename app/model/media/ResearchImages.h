#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velto {

class ProjectModel;

// Stores pasted or dropped images in the project: each as a new numbered
// file in "Research/Figures", written atomically and never over an existing
// file, with a resource item in the binder's Research "Figures" folder.
namespace ResearchImages {

// "pdf", "jpg" or "svg" when the data is of that kind, else "png".
QString extensionForImageData(const QByteArray &data);

// Returns "Research/Figures/<file>" or nothing, after reporting the error
// "Could not save the pasted image: …". Keeps the selection and writes the
// manifest.
std::optional<QString> pasteImageIntoResearch(ProjectModel &model, const QByteArray &data,
                                              const std::optional<QString> &title);

} // namespace ResearchImages
} // namespace velto
