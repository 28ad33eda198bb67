/*
 * Shows the problems the sheet is holding back a compile for, and hides itself when there are
 * none. The sheet owns the list; each problemsChanged signal makes refresh() read it again and
 * rebuild the texts. The buttons lead away from the panel: one clears the problems and asks the
 * owner to show them all, the other hands over to CompileSheet::compileAnyway().
 */
#include "app/compile/sheet/ProblemsPanel.h"

#include "app/model/compile/sheet/CompileSheet.h"
#include "app/model/compile/sheet/SheetTexts.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

ProblemsPanel::ProblemsPanel(CompileSheet &sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(6);
    auto *head = new QHBoxLayout;
    head->setSpacing(6);
    head->addWidget(new SymbolLabel(QStringLiteral("exclamationmark.triangle"), PanelStyle::Tone::orange, 14, this));
    auto *headline = new ToneLabel(PanelStyle::Tone::orange, PanelStyle::TextStyle::callout, this);
    // Starting from the label's own font keeps the size of the callout style and changes only the
    // weight.
    QFont medium = headline->font();
    medium.setWeight(QFont::Medium);
    headline->setFont(medium);
    m_headline = headline;
    head->addWidget(m_headline, 1);
    column->addLayout(head);
    auto *lines = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    lines->setWordWrap(true);
    // The lines can quote text from the manuscript. QLabel would otherwise guess the format, and
    // something that looks like a tag could be rendered instead of shown.
    lines->setTextFormat(Qt::PlainText);
    m_lines = lines;
    column->addWidget(m_lines);
    m_more = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, this);
    column->addWidget(m_more);
    auto *buttons = new QHBoxLayout;
    m_showAll = new QPushButton(tr("Show All…"), this);
    // In a dialog, a push button is an auto default button and could be pressed by Return; both
    // buttons here must be clicked on purpose.
    m_showAll->setAutoDefault(false);
    connect(m_showAll, &QPushButton::clicked, this, [this] {
        // The problems are cleared before the signal goes out, so a receiver no longer finds them
        // pending in the sheet.
        m_sheet.clearProblems();
        emit showAllRequested();
    });
    buttons->addWidget(m_showAll);
    buttons->addStretch();
    m_anyway = new QPushButton(tr("Compile Anyway"), this);
    m_anyway->setAutoDefault(false);
    connect(m_anyway, &QPushButton::clicked, &sheet, &CompileSheet::compileAnyway);
    buttons->addWidget(m_anyway);
    column->addLayout(buttons);
    connect(&sheet, &CompileSheet::problemsChanged, this, &ProblemsPanel::refresh);
    refresh();
}

void ProblemsPanel::setShowAllAvailable(bool available)
{
    m_showAll->setEnabled(available);
}

void ProblemsPanel::refresh()
{
    const QList<AuditFinding> &problems = m_sheet.pendingProblems();
    setVisible(!problems.isEmpty());
    m_headline->setText(SheetTexts::problemsHeadline(problems.size()));
    QStringList lines;
    for (const QString &line : SheetTexts::problemLines(problems))
        lines.append(line);
    m_lines->setText(lines.join(u'\n'));
    // Gets the full count, not the number of lines shown. An empty result means that nothing is
    // left over, and the label is hidden.
    const QString more = SheetTexts::moreProblemsLine(problems.size());
    m_more->setText(more);
    m_more->setVisible(!more.isEmpty());
}

// Lays a faint orange, 8 percent opaque, over the background; the child widgets paint on top of
// it. The colour is taken from the palette at each paint, so it follows a theme change.
void ProblemsPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor tint = PanelStyle::orange(palette());
    tint.setAlphaF(0.08);
    painter.fillRect(rect(), tint);
}

} // namespace velto
