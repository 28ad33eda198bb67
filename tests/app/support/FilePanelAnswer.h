#pragma once

// Choosing a file in Qt's own file panel from a ModalAnswer.
//
// QFileDialog::selectFile() leaves the panel's file name line alone while
// that line has the keyboard, which it has once the panel is the active
// window. An answer that selected and accepted then accepted nothing, and
// the exec() that showed the panel waited for ever. Whether the panel is
// active when the answer runs depends on how soon the window system's
// activation arrives, so such an answer hung now and then, on a busy
// machine. What the name line holds is what Accept reads, active or not.

#include <QFileDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velto::testing {

// Types `path` into the file name line of the panel and accepts it, as a
// writer who types the path and presses Return. Returns false for a window
// that is no file panel (the answer waits for it). A panel the answer
// cannot close is cancelled after a failure is recorded: the test fails
// instead of waiting in the panel.
inline bool chooseInFilePanel(QWidget *shown, const QString &path)
{
    auto *panel = qobject_cast<QFileDialog *>(shown);
    if (!panel)
        return false;
    auto *name = panel->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (name)
        name->setText(path);
    // Accept is a protected slot of the panel.
    QMetaObject::invokeMethod(panel, "accept");
    if (panel->isVisible() || panel->result() != QDialog::Accepted) {
        ADD_FAILURE() << "the file panel did not take " << path.toStdString()
                      << (name ? "" : " (it has no file name line)");
        panel->reject();
    }
    return true;
}

} // namespace velto::testing
