#include "app/navigation/audit/ManuscriptCheckSheet.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/navigation/ClickableRow.h"
#include "app/navigation/audit/ProjectAudit.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velto {

namespace {

using Tone = PanelStyle::Tone;

// One finding: its token, where it sits and what it means; a click shows it.
QWidget *findingRow(const AuditFinding &finding, std::function<void()> show, QWidget *parent)
{
    auto *row = new ClickableRow(std::move(show), parent);
    row->setObjectName(QStringLiteral("findingRow"));
    row->setToolTip(QStringLiteral("Show \u201C%1\u201D in the editor").arg(finding.token));
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(8, 5, 8, 5);
    column->setSpacing(2);
    auto *top = new QHBoxLayout;
    top->setSpacing(6);
    auto *token = new ToneLabel(AuditFinding::isProblem(finding.kind) ? Tone::accent : Tone::primary,
                                PanelStyle::TextStyle::callout, row);
    token->setFont(PanelStyle::monospaced(row->font(), PanelStyle::TextStyle::callout));
    token->setTextFormat(Qt::PlainText);
    token->setText(finding.token);
    top->addWidget(token);
    top->addStretch(1);
    auto *where = new ToneLabel(Tone::tertiary, PanelStyle::TextStyle::caption, row);
    where->setTextFormat(Qt::PlainText);
    where->setText(finding.documentTitle);
    top->addWidget(where);
    column->addLayout(top);
    auto *detail = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, row);
    detail->setTextFormat(Qt::PlainText);
    detail->setWordWrap(true);
    detail->setText(finding.detail);
    column->addWidget(detail);
    return row;
}

} // namespace

ManuscriptCheckSheet::ManuscriptCheckSheet(ProjectModel &model, Preferences &preferences, QWidget *parent)
    : QDialog(parent), m_model(&model), m_audit(ProjectAudit::of(model)), m_preferences(preferences)
{
    setWindowTitle(tr("Check Manuscript"));
    setFixedSize(560, 460);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(18, 14, 18, 14);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = new QLabel(tr("Check Manuscript"), this);
    title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    titles->addWidget(title);
    m_summary = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, this);
    titles->addWidget(m_summary);
    header->addLayout(titles, 1);
    m_busy = new QProgressBar(this);
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setFixedSize(64, 8);
    header->addWidget(m_busy, 0, Qt::AlignVCenter);
    outer->addLayout(header);
    outer->addWidget(new Divider(this));

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll, 1);

    m_empty = new QWidget(this);
    auto *emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->setSpacing(8);
    emptyColumn->addStretch(1);
    auto *seal = new SymbolLabel(QStringLiteral("checkmark.seal"), Tone::green, 34, m_empty);
    emptyColumn->addWidget(seal, 0, Qt::AlignHCenter);
    auto *nothing = new QLabel(tr("Nothing to fix"), m_empty);
    QFont larger = nothing->font();
    larger.setPointSizeF(larger.pointSizeF() + 3);
    larger.setWeight(QFont::Medium);
    nothing->setFont(larger);
    emptyColumn->addWidget(nothing, 0, Qt::AlignHCenter);
    auto *explained = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, m_empty);
    explained->setWordWrap(true);
    explained->setAlignment(Qt::AlignHCenter);
    explained->setFixedWidth(380);
    explained->setText(tr("Every @reference resolves to a label, every label is used, and every citation key is in "
                          "the bibliography."));
    emptyColumn->addWidget(explained, 0, Qt::AlignHCenter);
    emptyColumn->addStretch(1);
    outer->addWidget(m_empty, 1);

    outer->addWidget(new Divider(this));
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(18, 12, 18, 12);
    m_compiledOnly = new QCheckBox(tr("Compiled documents only"), this);
    m_compiledOnly->setToolTip(
        tr("Check only what reaches the compiled document (Include in Compile), or everything in the binder"));
    m_compiledOnly->setChecked(m_preferences.boolValue(QString::fromLatin1(ProjectAudit::compiledOnlyKey), true));
    footer->addWidget(m_compiledOnly);
    footer->addStretch(1);
    m_checkAgain = new QPushButton(tr("Check Again"), this);
    m_checkAgain->setAutoDefault(false);
    footer->addWidget(m_checkAgain);
    auto *done = new QPushButton(tr("Done"), this);
    done->setDefault(true);
    footer->addWidget(done);
    outer->addLayout(footer);

    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_checkAgain, &QPushButton::clicked, this, [this] { m_audit.run(m_compiledOnly->isChecked()); });
    connect(m_compiledOnly, &QCheckBox::toggled, this, [this](bool on) {
        m_preferences.setBool(QString::fromLatin1(ProjectAudit::compiledOnlyKey), on);
        m_audit.run(on);
    });
    connect(&m_audit, &ProjectAudit::changed, this, &ManuscriptCheckSheet::showResult);
    // The window's first check starts when the sheet first opens; later
    // openings show the last result.
    if (!m_audit.findings())
        m_audit.run(m_compiledOnly->isChecked());
    showResult();
}

QDialog *ManuscriptCheckSheet::create(ProjectModel &model, QWidget *window)
{
    return new ManuscriptCheckSheet(model, model.preferences(), window);
}

QString ManuscriptCheckSheet::summary(const std::optional<QList<AuditFinding>> &findings, bool running)
{
    if (running)
        return tr("Reading the manuscript\u2026");
    if (!findings)
        return QString();
    if (findings->isEmpty())
        return tr("No problems found \u2014 every reference resolves.");
    qsizetype problems = 0;
    for (const AuditFinding &finding : *findings)
        problems += AuditFinding::isProblem(finding.kind) ? 1 : 0;
    const qsizetype others = findings->size() - problems;
    QStringList parts;
    if (problems > 0)
        parts.append(problems == 1 ? tr("1 problem") : tr("%1 problems").arg(problems));
    if (others > 0)
        parts.append(tr("%1 to look at").arg(others));
    return parts.join(QStringLiteral(" \u00B7 "));
}

void ManuscriptCheckSheet::showResult()
{
    const std::optional<QList<AuditFinding>> &findings = m_audit.findings();
    const bool running = m_audit.isRunning();
    m_summary->setText(summary(findings, running));
    m_busy->setVisible(running);
    m_checkAgain->setEnabled(!running);
    const bool nothingFound = findings && findings->isEmpty() && !running;
    m_empty->setVisible(nothingFound);
    m_scroll->setVisible(!nothingFound);
    const QList<AuditFinding> shown = findings.value_or(QList<AuditFinding>());
    if (!m_shown || *m_shown != shown)
        rebuildList(shown);
}

void ManuscriptCheckSheet::rebuildList(const QList<AuditFinding> &findings)
{
    m_shown = findings;
    m_rows.clear();
    auto *content = new QWidget;
    m_list = new QVBoxLayout(content);
    m_list->setContentsMargins(12, 8, 12, 8);
    m_list->setSpacing(2);
    for (const AuditFinding::Kind kind : AuditFinding::kinds()) {
        QList<AuditFinding> ofKind;
        for (const AuditFinding &finding : findings) {
            if (finding.kind == kind)
                ofKind.append(finding);
        }
        if (ofKind.isEmpty())
            continue;
        auto *header = new QHBoxLayout;
        header->setContentsMargins(4, 10, 4, 2);
        header->setSpacing(6);
        const Tone tone = AuditFinding::isProblem(kind) ? Tone::primary : Tone::secondary;
        header->addWidget(new SymbolLabel(AuditFinding::symbol(kind), tone, 14, content));
        auto *label = new ToneLabel(tone, PanelStyle::TextStyle::callout, content);
        QFont bold = label->font();
        bold.setWeight(QFont::DemiBold);
        label->setFont(bold);
        label->setText(QStringLiteral("%1 (%2)").arg(AuditFinding::title(kind)).arg(ofKind.size()));
        header->addWidget(label, 1);
        m_list->addLayout(header);
        for (const AuditFinding &finding : std::as_const(ofKind)) {
            QPointer<ProjectModel> model = m_model;
            QWidget *row = findingRow(finding, [model, finding] {
                if (model)
                    ProjectAudit::of(*model).reveal(finding);
            }, content);
            m_list->addWidget(row);
            m_rows.append(row);
        }
    }
    m_list->addStretch(1);
    m_scroll->setWidget(content); // the old list goes with it
}

} // namespace velto
