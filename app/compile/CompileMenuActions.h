#pragma once

#include "app/model/compile/run/CompileFormat.h"

#include <QString>
#include <optional>

class QWidget;

namespace velto {

class ProjectModel;

// What the Compile menu's compile items do. With a compile window to open
// (`sheetAvailable`), they hand it the request and it compiles; without
// one, the window's CompileRunner compiles with the stored settings.
namespace CompileMenuActions {

void quickCompile(ProjectModel &model, QWidget *window, bool sheetAvailable, CompileFormat format,
                  const QString &renderer);
void exportAgain(ProjectModel &model, QWidget *window, bool sheetAvailable);
void exportSelectedDocuments(ProjectModel &model, QWidget *window, bool sheetAvailable);
// "Compile Project…" without a compile window: asks for the format.
void compileProject(ProjectModel &model, QWidget *window);

bool canExportAgain(ProjectModel &model, QWidget *window);
bool canExportSelection(ProjectModel &model, QWidget *window);
bool canCompile(ProjectModel &model, QWidget *window);

// A list of the formats to choose from; none when cancelled.
std::optional<CompileFormat> chooseFormat(QWidget *parent, const QString &title, CompileFormat current);

} // namespace CompileMenuActions
} // namespace velto
