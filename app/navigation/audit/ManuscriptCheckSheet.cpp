/*
 * Shows the findings of a manuscript check as a folding tree and steers the runs that produce
 * them. The sheet checks nothing itself: its buttons call the ProjectAudit kept by the model, and
 * the audit's changed signal leads back to showResult, which sets the widgets from the audit's
 * state. When the findings differ, rebuildList fills the tree from them and keeps a copy in
 * m_shown. A row is tied to its finding by its place in that copy, so the tree and m_shown must be
 * replaced together.
 */
#include "app/navigation/audit/ManuscriptCheckSheet.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/navigation/audit/ProjectAudit.h"
#include "app/panels/PanelRowDelegate.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velto {

namespace {

using Tone = PanelStyle::Tone;

// A finding row keeps its content in these roles and has no display text; a kind's group has
// display text and uses only indexRole from here. Starting above Qt::UserRole keeps them clear of
// the roles Qt itself uses.
enum FindingRole {
    tokenRole = Qt::UserRole + 1,
    whereRole,
    detailRole,
    problemRole,
    indexRole, // the finding's place in the shown list; -1 for a kind's group
};

// A finding in two lines: its token (in the accent colour for a problem)
// with where it sits, then what it means; a kind's group as the view draws
// it.
class FindingRowDelegate final : public PanelRowDelegate {
public:
    using PanelRowDelegate::PanelRowDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.data(indexRole).toInt() < 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const RowColors colors = paintBackground(painter, option, index);
        // These margins take 14 pixels of width and 8 of height, and sizeHint counts the same
        // amounts; if only one side changes, the detail text no longer fits the height reserved
        // for it.
        const QRect area = option.rect.adjusted(6, 4, -8, -4);
        const QFont token = PanelStyle::monospaced(option.font, PanelStyle::TextStyle::callout);
        const QFont caption = PanelStyle::font(option.font, PanelStyle::TextStyle::caption);
        const QFontMetrics tokenMetrics(token);
        const QFontMetrics captionMetrics(caption);
        painter->save();
        const QString where = index.data(whereRole).toString();
        // The place takes at most half the line, so a long title cannot push the token out. In an
        // area 500 wide, a title of 98 gets 100 and leaves 500 - 100 - 8 = 392 for the token; a
        // title of 400 is held to 250, elided in the middle, and leaves 242.
        const int whereWidth = std::min(captionMetrics.horizontalAdvance(where) + 2, area.width() / 2);
        painter->setFont(caption);
        painter->setPen(colors.dimmed);
        painter->drawText(QRect(area.right() - whereWidth, area.top(), whereWidth, tokenMetrics.height()),
                          Qt::AlignRight | Qt::AlignVCenter,
                          captionMetrics.elidedText(where, Qt::ElideMiddle, whereWidth));
        painter->setFont(token);
        painter->setPen(index.data(problemRole).toBool() && !colors.selected
                            ? PanelStyle::accent(option.palette)
                            : colors.text);
        const int tokenWidth = area.width() - whereWidth - 8;
        painter->drawText(QRect(area.left(), area.top(), tokenWidth, tokenMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          tokenMetrics.elidedText(index.data(tokenRole).toString(), Qt::ElideRight, tokenWidth));
        painter->setFont(caption);
        painter->setPen(colors.dimmed);
        painter->drawText(QRect(area.left(), area.top() + tokenMetrics.height() + 2, area.width(),
                                area.height() - tokenMetrics.height() - 2),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, index.data(detailRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.data(indexRole).toInt() < 0)
            return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 8);
        const QFontMetrics tokenMetrics(PanelStyle::monospaced(option.font, PanelStyle::TextStyle::callout));
        const QFontMetrics captionMetrics(PanelStyle::font(option.font, PanelStyle::TextStyle::caption));
        // 14 is the sum of paint's left and right margins, so a row width of 480 leaves 466 for
        // wrapping. The detail is measured at no less than 80 wide, and the 10000 only gives the
        // wrapped text room to grow downwards.
        const int width = int(rowWidth(option, 480)) - 14;
        const QRect detail = captionMetrics.boundingRect(QRect(0, 0, std::max(width, 80), 10000), Qt::TextWordWrap,
                                                         index.data(detailRole).toString());
        return QSize(width, tokenMetrics.height() + 2 + detail.height() + 8);
    }
};

// The findings list. While it has no row (the check still reading the
// manuscript) the keyboard may rest on it all the same, and with no
// current row to mark, its edge shows that it has the keyboard, in the
// highlight colour as the window's other keyboard pages do.
class FindingList final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QTreeWidget::paintEvent(event);
        if (!hasFocus() || currentIndex().isValid())
            return;
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QTreeWidget::focusInEvent(event);
        // The edge belongs to no row, so the whole viewport is repainted for it to appear;
        // focusOutEvent does the same to make it go.
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QTreeWidget::focusOutEvent(event);
        viewport()->update();
    }
};

} // namespace

// Builds and connects the widgets before it asks for a check, since starting one emits changed and
// showResult then touches most of them. The audit comes from the model, so closing the sheet
// leaves a run going.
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
    m_busy->setRange(0, 100);
    m_busy->setTextVisible(false);
    m_busy->setFixedSize(120, 8);
    header->addWidget(m_busy, 0, Qt::AlignVCenter);
    outer->addLayout(header);
    outer->addWidget(new Divider(this));

    m_list = new FindingList(this);
    m_list->setObjectName(QStringLiteral("findingList"));
    m_list->setHeaderHidden(true);
    m_list->setColumnCount(1);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setUniformRowHeights(false);
    m_list->setWordWrap(true);
    m_list->setItemDelegate(new FindingRowDelegate(m_list));
    m_list->setRootIsDecorated(true);
    m_list->setAnimated(false);
    outer->addWidget(m_list, 1);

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
    // Set before toggled is connected below, so restoring the stored choice neither writes it back
    // nor starts a run.
    m_compiledOnly->setChecked(m_preferences.boolValue(QString::fromLatin1(ProjectAudit::compiledOnlyKey), true));
    footer->addWidget(m_compiledOnly);
    footer->addStretch(1);
    m_cancel = new QPushButton(tr("Cancel"), this);
    // A push button in a dialog is auto-default and would take Return when focused; this is
    // switched off here and for Check Again, which leaves Return to Done.
    m_cancel->setAutoDefault(false);
    m_cancel->setToolTip(tr("Stop this check; the last result stays"));
    footer->addWidget(m_cancel);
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
    connect(m_cancel, &QPushButton::clicked, &m_audit, &ProjectAudit::cancel);
    connect(&m_audit, &ProjectAudit::changed, this, &ManuscriptCheckSheet::showResult);
    connect(&m_audit, &ProjectAudit::progressChanged, this,
            [this](double progress) { m_busy->setValue(int(progress * 100)); });
    connect(m_list, &QTreeWidget::itemClicked, this, &ManuscriptCheckSheet::showFinding);
    connect(m_list, &QTreeWidget::itemActivated, this, &ManuscriptCheckSheet::showFinding);
    // The window's first check starts when the sheet first opens; later
    // openings show the last result.
    if (!m_audit.findings())
        m_audit.run(m_compiledOnly->isChecked());
    // Needed when a result is already there, because then no run starts and no changed signal
    // comes to fill the window. After a fresh start it repeats what changed has just done, without
    // rebuilding the list.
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
    // No result yet, as after cancelling the first check, gives an empty line; an empty list is a
    // finished check that found nothing.
    if (!findings)
        return QString();
    if (findings->isEmpty())
        return tr("No problems found \u2014 every reference resolves.");
    qsizetype problems = 0;
    for (const AuditFinding &finding : *findings)
        problems += AuditFinding::isProblem(finding.kind) ? 1 : 0;
    // Five findings with two problems among them give "2 problems · 3 to look at". A count of zero
    // is left out, and as the list is not empty here, at least one part remains.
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
    m_busy->setValue(int(m_audit.progress() * 100));
    m_cancel->setVisible(running);
    m_checkAgain->setEnabled(!running);
    // The "Nothing to fix" page needs a finished check with an empty result. Before any result and
    // during a run the list stays up instead, empty or with the earlier findings.
    const bool nothingFound = findings && findings->isEmpty() && !running;
    m_empty->setVisible(nothingFound);
    m_list->setVisible(!nothingFound);
    const QList<AuditFinding> shown = findings.value_or(QList<AuditFinding>());
    // A rebuild loses the writer's folds and current row, so it waits until the findings differ.
    // Starting or cancelling a run leaves the findings alone and therefore the list too. The first
    // call does rebuild, as m_shown is still unset.
    if (!m_shown || *m_shown != shown)
        rebuildList(shown);
}

void ManuscriptCheckSheet::rebuildList(const QList<AuditFinding> &findings)
{
    // changeEvent passes m_shown's own list, so findings may refer to the very list assigned here;
    // m_shown must not be reset or emptied before the loops have read it.
    m_shown = findings;
    m_list->clear();
    for (const AuditFinding::Kind kind : AuditFinding::kinds()) {
        QList<qsizetype> ofKind;
        // Places are counted in the whole list, not within the kind: if the first and third of
        // three findings share a kind, its group holds 0 and 2. showFinding looks them up in
        // m_shown by that number.
        for (qsizetype index = 0; index < findings.size(); ++index) {
            if (findings.at(index).kind == kind)
                ofKind.append(index);
        }
        if (ofKind.isEmpty())
            continue;
        auto *group = new QTreeWidgetItem(m_list);
        const bool problem = AuditFinding::isProblem(kind);
        const Tone tone = problem ? Tone::primary : Tone::secondary;
        group->setText(0, QStringLiteral("%1 (%2)").arg(AuditFinding::displayTitle(kind)).arg(ofKind.size()));
        // The symbol's colour is fixed from the palette at this moment, which is why changeEvent
        // rebuilds the list on a palette change.
        group->setIcon(0, PanelStyle::symbol(AuditFinding::symbol(kind), PanelStyle::color(palette(), tone), 14));
        QFont bold = font();
        bold.setWeight(QFont::DemiBold);
        group->setFont(0, bold);
        group->setData(0, indexRole, -1);
        // Enabled without being selectable: a group can be current and be opened or folded, but
        // does not take the selection.
        group->setFlags(Qt::ItemIsEnabled);
        group->setToolTip(0, ofKind.size() > foldedAbove ? tr("Open or fold the %1 findings of this kind").arg(ofKind.size())
                                                          : QString());
        for (const qsizetype index : std::as_const(ofKind)) {
            const AuditFinding &finding = findings.at(index);
            auto *row = new QTreeWidgetItem(group);
            row->setData(0, indexRole, int(index));
            row->setData(0, tokenRole, finding.token);
            row->setData(0, whereRole, finding.documentTitle);
            row->setData(0, detailRole, finding.detail);
            row->setData(0, problemRole, problem);
            row->setToolTip(0, tr("Show \u201C%1\u201D in the editor").arg(finding.token));
        }
        // Many findings of one kind (the same note in every document) do
        // not bury the others: they wait folded.
        group->setExpanded(ofKind.size() <= foldedAbove);
    }
    // The list opens with a current row, so the keyboard's place in it shows.
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

// m_shown stays unset until the constructor has built the list, so a palette change before that
// does not reach for it.
void ManuscriptCheckSheet::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The kinds' symbols take the colours of the new appearance; folded
    // kinds stay folded.
    if (event->type() == QEvent::PaletteChange && m_shown) {
        // Groups are remembered by their text, the title with the count, because the rebuild
        // deletes the items themselves. The findings stay the same, so the texts match again
        // afterwards.
        QSet<QString> folded;
        for (QTreeWidgetItem *group : groupItems()) {
            if (!group->isExpanded())
                folded.insert(group->text(0));
        }
        rebuildList(*m_shown);
        // Set for every group, not only the folded ones: a large kind that the writer had opened
        // would otherwise come back folded by rebuildList's default.
        for (QTreeWidgetItem *group : groupItems())
            group->setExpanded(!folded.contains(group->text(0)));
    }
}

void ManuscriptCheckSheet::showFinding(QTreeWidgetItem *item)
{
    if (!item || !m_shown)
        return;
    const int index = item->data(0, indexRole).toInt();
    // A group's -1 stops here, so clicking a group shows nothing in the editor; the upper bound
    // keeps the place within m_shown.
    if (index < 0 || index >= m_shown->size())
        return;
    if (m_model)
        ProjectAudit::of(*m_model).reveal(m_shown->at(index));
}

QList<QTreeWidgetItem *> ManuscriptCheckSheet::groupItems() const
{
    QList<QTreeWidgetItem *> groups;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        groups.append(m_list->topLevelItem(i));
    return groups;
}

// Goes by parent and child, not by what is visible, so the rows of folded groups are included.
QList<QTreeWidgetItem *> ManuscriptCheckSheet::findingItems() const
{
    QList<QTreeWidgetItem *> rows;
    for (QTreeWidgetItem *group : groupItems()) {
        for (int i = 0; i < group->childCount(); ++i)
            rows.append(group->child(i));
    }
    return rows;
}

} // namespace velto
