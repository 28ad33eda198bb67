#pragma once

#include "app/model/compile/trust/ProjectToolTrust.h"

#include <QDialog>

#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace velto {

// The question asked before a compile uses what a project carries that
// would run a program or read files (its post-process command, extra pandoc
// arguments, Lua filters, defaults files, data folder): it lists exactly
// what would run or be read, and what stays refused even when trusted. The
// compile waits for the answer; nothing of it runs before.
class ProjectTrustDialog final : public QDialog {
    Q_OBJECT
public:
    ProjectTrustDialog(const TrustRequest &request, QWidget *parent = nullptr);

    // True trusts, false refuses, none decides later (Escape, closing).
    std::optional<bool> answer() const { return m_answer; }
    static std::optional<bool> ask(const TrustRequest &request, QWidget *parent);

    // The text of the list the writer reads (also for tests).
    static QString describedText(const TrustRequest &request);

    QPlainTextEdit *details() const { return m_details; }
    QPushButton *trustButton() const { return m_trust; }
    QPushButton *refuseButton() const { return m_refuse; }

private:
    std::optional<bool> m_answer;
    QPlainTextEdit *m_details;
    QPushButton *m_trust;
    QPushButton *m_refuse;
};

} // namespace velto
