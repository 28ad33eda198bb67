#pragma once

#include <QString>
#include <QStringList>

// What a path handed to the application is: a project folder, a single file
// the writer edits, a template package, or something it refuses to open.
// Files of any other kind (a PDF, an image, a program) are never opened as
// text, where an autosave could rewrite them.
namespace velto::OpenTarget {

// Extensions of the files a window edits on their own, compared lowercased.
inline const QStringList singleFileExtensions = {QStringLiteral("md"), QStringLiteral("markdown"),
                                                 QStringLiteral("txt"), QStringLiteral("typ")};
inline constexpr char16_t templatePackageExtension[] = u"veltotemplate";

bool hasSingleFileExtension(const QString &path);
bool isTemplatePackage(const QString &path);

// A document file inside a project folder (a result of the desktop's
// search, a file opened from the file manager) opens its project with that
// document selected, never as a file of its own beside the project.
struct Target {
    enum class Kind { Project, ProjectDocument, SingleFile, TemplatePackage, Refused };
    Kind kind = Kind::Refused;
    QString path;     // the folder or file to open (a "velto.json" names its folder)
    QString refusal;  // why it is refused, for the writer
    QString document; // ProjectDocument: the file to select in the project at `path`
};

// The project folder a file lies in (at most 12 folders up), if any.
QString enclosingProject(const QString &file);

Target classify(const QString &path);

} // namespace velto::OpenTarget
