#pragma once

#include <QString>

// Shows a file or folder selected in the desktop's file manager, through the
// file-manager interface on the session bus (org.freedesktop.FileManager1
// ShowItems), falling back to opening the folder that holds it. Nothing is
// ever run or opened from the file itself. Install it as the project model's
// revealPath service.
namespace velto::DesktopReveal {

void revealInFileManager(const QString &path);

// A file that opening would run rather than show (a program, or a desktop
// launcher of any permissions): such a file is revealed, never opened.
bool runsWhenOpened(const QString &path);

// The "file://" address of a path as the bus call carries it (commas escaped,
// since the bus tool splits arrays at commas).
QString itemAddress(const QString &path);

} // namespace velto::DesktopReveal
