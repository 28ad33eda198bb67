/*
 * Asks the user whether a project's own tools may be used and returns one of three answers. ask()
 * runs the dialog modally and hands back m_answer, which only the trust and refuse buttons set.
 * Any other way out leaves it empty. The list on display comes from describedText(), which needs
 * no dialog and turns a TrustRequest into plain lines.
 */
#include "app/compile/sheet/ProjectTrustDialog.h"

#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

// Lists the items first, then up to two blocks of refused entries, each with a blank line and a
// heading before it and its entries indented by two spaces. Items “a” and “b” with one refused
// argument “x” give five lines: a, b, an empty one, the heading, and “  x”. A block without
// entries is left out along with its heading.
QString ProjectTrustDialog::describedText(const TrustRequest &request)
{
    QStringList lines = request.items;
    if (!request.refusedArguments.isEmpty()) {
        lines << QString() << tr("Refused even when trusted (they name a file or code; type them in Project "
                                 "Settings to use them):");
        for (const QString &argument : request.refusedArguments)
            lines << QStringLiteral("  ") + argument;
    }
    if (!request.refusedDefaults.isEmpty()) {
        lines << QString() << tr("Defaults file left out even when trusted:");
        for (const QString &reason : request.refusedDefaults)
            lines << QStringLiteral("  ") + reason;
    }
    return lines.join(u'\n');
}

ProjectTrustDialog::ProjectTrustDialog(const TrustRequest &request, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Run This Project’s Own Tools?"));
    setModal(true);
    setMinimumWidth(520);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 16);
    column->setSpacing(10);
    auto *heading = new QLabel(windowTitle(), this);
    heading->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    column->addWidget(heading);
    auto *explanation = new QLabel(this);
    explanation->setWordWrap(true);
    // completeBaseName() drops the folder and only the last suffix, so a project file
    // “Thesis.v2.ext” is called “Thesis.v2” here.
    explanation->setText(
        tr("“%1” carries compile settings that run programs or read files on this computer. They came with the "
           "project, so Velto uses none of them until you say so. This is exactly what would run or be read:")
            .arg(QFileInfo(request.projectPath).completeBaseName()));
    column->addWidget(explanation);
    m_details = new QPlainTextEdit(this);
    m_details->setReadOnly(true);
    m_details->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Set as plain text, so commands and paths appear character for character, with no markup
    // interpreted.
    m_details->setPlainText(describedText(request));
    m_details->setMinimumHeight(140);
    m_details->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    column->addWidget(m_details, 1);
    auto *note = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    note->setWordWrap(true);
    note->setText(tr("Trust only a project you know. If any of these files change later, you are asked again. "
                     "Without trust the compile still runs, with the program's own settings only."));
    column->addWidget(note);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *later = buttons->addButton(tr("Not Now"), QDialogButtonBox::RejectRole);
    m_refuse = buttons->addButton(tr("Don’t Trust"), QDialogButtonBox::DestructiveRole);
    m_trust = buttons->addButton(tr("Trust This Project"), QDialogButtonBox::AcceptRole);
    // Return picks the button that decides nothing. The other two give up their auto default role
    // below, so that having the focus does not make them the default.
    later->setDefault(true);
    later->setAutoDefault(true);
    m_trust->setAutoDefault(false);
    m_refuse->setAutoDefault(false);
    // Each button is connected by itself because the button box emits neither accepted nor
    // rejected for a destructive role.
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_refuse, &QPushButton::clicked, this, [this] {
        m_answer = false;
        // Refusing also closes with accept(), since it is a real answer. The dialog's result code
        // therefore does not tell yes from no; only m_answer does, and it must be set before
        // closing.
        accept();
    });
    connect(m_trust, &QPushButton::clicked, this, [this] {
        m_answer = true;
        accept();
    });
    column->addWidget(buttons);
}

// Blocks until the dialog closes, while exec() keeps processing events. Its return value is
// dropped on purpose: closing the window, Escape and “Not Now” leave the answer empty, which
// callers must not treat as false.
std::optional<bool> ProjectTrustDialog::ask(const TrustRequest &request, QWidget *parent)
{
    ProjectTrustDialog dialog(request, parent);
    dialog.exec();
    return dialog.answer();
}

} // namespace velto
