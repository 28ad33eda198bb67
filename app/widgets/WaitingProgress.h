#pragma once

class QProgressDialog;
class QString;
class QWidget;

namespace velto {

// A window-modal progress dialog over `window` for work of unknown length,
// with Cancel. It shows only once the work has taken 400 ms, so work done
// sooner never flashes it; it neither closes nor resets by itself.
QProgressDialog *waitingProgressDialog(const QString &label, const QString &title, QWidget *window);

} // namespace velto
