#include "app/widgets/WaitingProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace velto {

QProgressDialog *waitingProgressDialog(const QString &label, const QString &title, QWidget *window)
{
    auto *progress = new QProgressDialog(label, QCoreApplication::translate("WaitingProgress", "Cancel"), 0, 0, window);
    progress->setWindowTitle(title);
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    // Qt restarts the dialog's own timer for a new minimum duration only at
    // the minimum value; before any value it keeps its first four seconds.
    progress->setValue(0);
    progress->setMinimumDuration(400);
    return progress;
}

} // namespace velto
