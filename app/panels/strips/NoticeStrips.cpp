/*
 * Three strips that tell the user about a foreign editing lock, a read-only document and front
 * matter problems. Each connects its refresh to change signals and also calls it once at the end
 * of its constructor. A refresh fetches the state anew from the model or the locks, updates the
 * labels, shows or hides the strip and asks for a repaint. The paint events only tint the
 * background, using what the last refresh stored or a fixed warning colour.
 */
#include "app/panels/strips/NoticeStrips.h"

#include "app/model/core/Preferences.h"
#include "app/model/locks/EditingLocks.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace velto {

namespace {

using PanelStyle::Tone;
using PanelStyle::TextStyle;

// The strip's tinted background: orange or the secondary colour, faint.
void paintTint(QWidget *widget, bool warning, double opacity)
{
    QPainter painter(widget);
    QColor tint = warning ? PanelStyle::orange(widget->palette()) : widget->palette().color(QPalette::WindowText);
    tint.setAlphaF(float(opacity));
    painter.fillRect(widget->rect(), tint);
}

// MetadataNoticeStrip both observes and reads this key; the two must match, or a change of
// renderer would not reach the strip.
const QString rendererKey = QStringLiteral("compileRenderer");

} // namespace

// ---- Editing lock ---------------------------------------------------------------

LockNoticeStrip::LockNoticeStrip(EditingLocks &locks, ProjectModel &model, const QUuid &documentID,
                                 QWidget *parent)
    : QWidget(parent), m_locks(&locks), m_model(&model), m_documentID(documentID)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_symbol = new SymbolLabel(QStringLiteral("eye"), Tone::secondary, 13, this);
    m_text = new ToneLabel(Tone::secondary, TextStyle::caption, this);
    m_text->setWordWrap(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(6);
    row->addWidget(m_symbol, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    connect(&locks, &EditingLocks::locksChanged, this, &LockNoticeStrip::refresh);
    connect(&model, &ProjectModel::published, this, &LockNoticeStrip::refresh);
    // Sets the first text and visibility, so it has to come after the labels exist.
    refresh();
}

void LockNoticeStrip::setDocument(const QUuid &documentID)
{
    m_documentID = documentID;
    refresh();
}

void LockNoticeStrip::refresh()
{
    if (!m_locks || !m_model)
        return;
    // Activity is measured against now() at this moment, so a lock that grows old changes its look
    // at the next refresh, not by itself.
    m_presentation = NoticeStripRules::lockPresentation(m_locks->foreignLock(m_documentID),
                                                        m_locks->notice(m_documentID), m_model->now());
    const Tone tone = m_presentation.active ? Tone::orange : Tone::secondary;
    // Without a lock the symbol is empty. The strip is hidden then, but the label still gets a
    // valid name.
    m_symbol->setSymbol(m_presentation.symbol.isEmpty() ? QStringLiteral("eye") : m_presentation.symbol);
    m_symbol->setTone(tone);
    m_text->setTone(tone);
    m_text->setText(m_presentation.text);
    setVisible(m_presentation.visible);
    // The tint depends on the active flag, which can change while the size and visibility stay the
    // same.
    QWidget::update();
}

void LockNoticeStrip::paintEvent(QPaintEvent *)
{
    paintTint(this, m_presentation.active, m_presentation.active ? 0.1 : 0.08);
}

// ---- Read-only document ---------------------------------------------------------

ReadOnlyNoticeStrip::ReadOnlyNoticeStrip(ProjectModel &model, QWidget *parent) : QWidget(parent), m_model(&model)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_symbol = new SymbolLabel(QStringLiteral("exclamationmark.triangle"), Tone::orange, 13, this);
    m_text = new ToneLabel(Tone::orange, TextStyle::caption, this);
    m_text->setWordWrap(true);
    // The text includes a reason from the model, so markup characters in it are shown as written.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(6);
    row->addWidget(m_symbol, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    connect(&model, &ProjectModel::published, this, &ReadOnlyNoticeStrip::refresh);
    // Refreshes also on edit ticks, since the strip asks the model for its state rather than being
    // told of a change.
    connect(&model.editTicker(), &EditTicker::tickChanged, this, &ReadOnlyNoticeStrip::refresh);
    refresh();
}

void ReadOnlyNoticeStrip::setDocument(const std::optional<QUuid> &documentID)
{
    // Without a document both lookups in refresh are skipped and the strip hides.
    m_documentID = documentID;
    refresh();
}

void ReadOnlyNoticeStrip::refresh()
{
    const std::optional<QString> reason =
        m_model && m_documentID ? m_model->documentRefusal(*m_documentID) : std::nullopt;
    // Asked only when the document itself is not refused, so a refusal takes precedence over the
    // project's view-only text and the two never appear together.
    const std::optional<QString> viewOnly =
        m_model && m_documentID && !reason ? m_model->syncHost().viewOnlyText() : std::nullopt;
    // The refusal is wrapped in a sentence, while the view-only text is shown as the sync host
    // gives it. With neither, the label is emptied before the strip hides.
    m_text->setText(reason ? tr("This document is open read-only, and its file is never written over. %1").arg(*reason)
                           : viewOnly.value_or(QString()));
    setVisible(reason.has_value() || viewOnly.has_value());
    QWidget::update();
}

QString ReadOnlyNoticeStrip::text() const
{
    return m_text->text();
}

void ReadOnlyNoticeStrip::paintEvent(QPaintEvent *)
{
    // Both cases count as warnings, so the tint does not depend on which one is shown.
    paintTint(this, true, 0.1);
}

// ---- Front matter ---------------------------------------------------------------

MetadataNoticeStrip::MetadataNoticeStrip(ProjectModel &model, const QUuid &documentID, QWidget *parent)
    : QWidget(parent), m_model(&model), m_documentID(documentID)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_symbol = new SymbolLabel(QStringLiteral("info.circle"), Tone::secondary, 13, this);
    m_summary = new ToneLabel(Tone::secondary, TextStyle::caption, this);
    m_toggle = new SymbolButton(QString(), Tone::link, this);
    m_toggle->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toggle->setFont(PanelStyle::font(font(), TextStyle::caption));
    // The button flips the stored state; its own label is set in setExpanded, which keeps text and
    // rows in step.
    connect(m_toggle, &QToolButton::clicked, this, [this] { setExpanded(!m_expanded); });

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(m_symbol, 0, Qt::AlignVCenter);
    header->addWidget(m_summary, 0, Qt::AlignVCenter);
    header->addStretch(1);
    header->addWidget(m_toggle, 0, Qt::AlignVCenter);

    // The rows sit in a widget of their own so that setExpanded can hide them all at once while
    // the header stays.
    m_rows = new QWidget(this);
    m_rowsLayout = new QVBoxLayout(m_rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(3);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 5, 10, 5);
    column->setSpacing(3);
    column->addLayout(header);
    column->addWidget(m_rows);

    connect(&model.editTicker(), &EditTicker::tickChanged, this, &MetadataNoticeStrip::refresh);
    connect(&model, &ProjectModel::published, this, &MetadataNoticeStrip::refresh);
    // The renderer decides which rules the lint applies, so the same text can have other problems
    // after a switch.
    model.preferences().observe(rendererKey, this, [this] { refresh(); });
    // Also gives the toggle its first label, through setExpanded.
    refresh();
}

void MetadataNoticeStrip::setExpanded(bool expanded)
{
    m_expanded = expanded;
    m_toggle->setText(m_expanded ? tr("Hide") : tr("Show"));
    m_rows->setVisible(m_expanded);
}

void MetadataNoticeStrip::refresh()
{
    if (!m_model)
        return;
    const QString text = m_model->documentText(m_documentID);
    // An unset preference counts as pandoc; only the exact value "quarto" turns the Quarto rules
    // on.
    const bool quarto = m_model->preferences().stringValue(rendererKey, QStringLiteral("pandoc")) == u"quarto";
    const NoticeStripRules::FrontMatterPresentation presentation =
        NoticeStripRules::frontMatterPresentation(YAMLLint::problems(text, quarto));
    // Refreshes come with edit ticks, and many leave the problems as they were. Comparing first
    // avoids rebuilding the row labels, which would also drop any text the user has selected in
    // them.
    const bool changed = !(presentation == m_presentation);
    m_presentation = presentation;
    if (changed) {
        const Tone tone = m_presentation.hasError ? Tone::orange : Tone::secondary;
        m_symbol->setSymbol(m_presentation.symbol.isEmpty() ? QStringLiteral("info.circle") : m_presentation.symbol);
        m_symbol->setTone(tone);
        m_summary->setTone(tone);
        m_summary->setText(m_presentation.summary);
        rebuildRows();
    }
    // Runs even when nothing changed, because a first refresh without problems skips the block
    // above and the toggle still needs its label. It keeps the user's choice to show or hide the
    // rows.
    setExpanded(m_expanded);
    setVisible(m_presentation.visible);
    QWidget::update();
}

void MetadataNoticeStrip::rebuildRows()
{
    // takeAt only detaches an item, so the label and the item are both deleted here. The label
    // goes first because it is reached through the item. A null pointer from the empty layout ends
    // the loop.
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // One tone serves all rows: a single error turns the warnings orange too, matching the header.
    const Tone tone = m_presentation.hasError ? Tone::orange : Tone::secondary;
    QStringList rows = m_presentation.rows;
    // Appended to a copy, so the stored presentation stays comparable with the next one in
    // refresh.
    if (m_presentation.moreRow)
        rows.append(*m_presentation.moreRow);
    for (const QString &text : std::as_const(rows)) {
        auto *row = new ToneLabel(tone, TextStyle::caption, m_rows);
        row->setText(text);
        row->setWordWrap(true);
        // Messages are shown literally, so angle brackets in them are not taken for markup.
        row->setTextFormat(Qt::PlainText);
        row->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_rowsLayout->addWidget(row);
    }
}

void MetadataNoticeStrip::paintEvent(QPaintEvent *)
{
    paintTint(this, m_presentation.hasError, 0.1);
}

} // namespace velto
