#pragma once

class QProgressDialog;
class QString;
class QWidget;

namespace velto {

class ProjectOpener;

// While a large project is read and arranged on the worker before the
// window takes it, a progress dialog over the window offers Cancel: the
// window then keeps what it shows and the project does not open.
void followOpeningArrangement(ProjectOpener &opener, QWidget *window);

// The dialog itself, window-modal over `window`: it shows once the opening
// of `folder` has taken 400 ms, so a project ready sooner opens without it.
QProgressDialog *openingProgressDialog(const QString &folder, QWidget *window);

} // namespace velto
