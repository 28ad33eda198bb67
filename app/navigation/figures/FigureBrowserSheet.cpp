/*
 * Builds the window's widgets once, then refills the list from scratch after each reading of the
 * manuscript. A scan passes the audit's sources to FigureList and stores the result in m_entries;
 * the subtitle, the empty state and the rows are all derived from that one field. The list and the
 * empty state share the same stretch of the layout, and one of the two is shown at a time. A click
 * on a row hands its entry to the project's audit to be shown, then closes the dialog.
 */
#include "app/navigation/figures/FigureBrowserSheet.h"

#include "app/model/project/ProjectModel.h"
#include "app/navigation/ClickableRow.h"
#include "app/navigation/audit/ProjectAudit.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velto {

namespace {

using Tone = PanelStyle::Tone;

QWidget *sectionHeader(const QString &title, QWidget *parent)
{
    auto *label = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, parent);
    // Starts from the label's own font, so only the weight changes.
    QFont bold = label->font();
    bold.setWeight(QFont::DemiBold);
    label->setFont(bold);
    label->setText(title.toUpper());
    label->setContentsMargins(8, 10, 8, 2);
    return label;
}

// The orange "unreferenced" capsule.
QLabel *unreferencedBadge(QWidget *parent)
{
    // A free function has no tr() of its own, so this text is translated in QObject's context.
    auto *badge = new QLabel(QObject::tr("unreferenced"), parent);
    QFont font = PanelStyle::font(parent->font(), PanelStyle::TextStyle::caption2);
    font.setWeight(QFont::DemiBold);
    badge->setFont(font);
    const QColor orange = PanelStyle::orange(parent->palette());
    QColor fill = orange;
    fill.setAlphaF(0.2f);
    // HexArgb keeps the alpha in the colour's name: 0.2 of 255 is 51, so the fill is written "#33"
    // and then its red, green and blue. The default form drops the alpha and would paint the fill
    // as solid as the text.
    badge->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 2px 6px; }")
                             .arg(orange.name(QColor::HexArgb), fill.name(QColor::HexArgb)));
    return badge;
}

} // namespace

FigureBrowserSheet::FigureBrowserSheet(ProjectModel &model, QWidget *parent) : QDialog(parent), m_model(&model)
{
    setWindowTitle(tr("Figures & Tables"));
    setFixedSize(560, 440);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *header = new QVBoxLayout;
    header->setContentsMargins(18, 14, 18, 14);
    header->setSpacing(2);
    auto *title = new QLabel(tr("Figures & Tables"), this);
    title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    header->addWidget(title);
    m_subtitle = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, this);
    header->addWidget(m_subtitle);
    outer->addLayout(header);
    outer->addWidget(new Divider(this));

    m_scroll = new QScrollArea(this);
    // The content takes the viewport's width. With the horizontal bar off, a long caption has to
    // shorten itself instead of widening the list.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll, 1);

    // Has the same stretch as the scroll area. A hidden widget takes no room in a layout, so
    // whichever of the two is visible fills the middle of the sheet.
    m_empty = new QWidget(this);
    auto *emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->setSpacing(8);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(new SymbolLabel(QStringLiteral("photo"), Tone::tertiary, 34, m_empty), 0, Qt::AlignHCenter);
    auto *none = new QLabel(tr("No labeled figures or tables"), m_empty);
    QFont larger = none->font();
    larger.setPointSizeF(larger.pointSizeF() + 3);
    larger.setWeight(QFont::Medium);
    none->setFont(larger);
    emptyColumn->addWidget(none, 0, Qt::AlignHCenter);
    auto *hint = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, m_empty);
    hint->setTextFormat(Qt::RichText);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignHCenter);
    hint->setFixedWidth(400);
    hint->setText(tr("Label a figure <code>![caption](path){#fig:name}</code> or a table <code>{#tbl:name}</code> and "
                     "it appears here, in manuscript order, with its reference count."));
    emptyColumn->addWidget(hint, 0, Qt::AlignHCenter);
    emptyColumn->addStretch(1);
    outer->addWidget(m_empty, 1);
    outer->addWidget(new Divider(this));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(18, 12, 18, 12);
    auto *refresh = new QPushButton(tr("Refresh"), this);
    // Buttons in a dialog are auto-default unless told otherwise, and Refresh would then take the
    // Enter key while it has the focus. This leaves Enter to Done.
    refresh->setAutoDefault(false);
    footer->addWidget(refresh);
    footer->addStretch(1);
    auto *done = new QPushButton(tr("Done"), this);
    done->setDefault(true);
    footer->addWidget(done);
    outer->addLayout(footer);
    connect(refresh, &QPushButton::clicked, this, &FigureBrowserSheet::scan);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    // Must come last: rebuild() writes to the subtitle, the scroll area and the empty state, whose
    // pointers are not set until the lines above have run.
    scan();
}

// The sheet comes back filled but not yet shown. A non-null window owns it as its Qt parent.
QDialog *FigureBrowserSheet::create(ProjectModel &model, QWidget *window)
{
    return new FigureBrowserSheet(model, window);
}

void FigureBrowserSheet::scan()
{
    // The QPointer turns null once the model is destroyed; the rows already listed then stay as
    // they are.
    if (!m_model)
        return;
    // A scan without a result leaves the earlier entries in place, and the rebuild below draws
    // those again.
    if (std::optional<QList<FigureList::Entry>> found = FigureList::scan(ProjectAudit::of(*m_model).sources(true)))
        m_entries = std::move(found);
    rebuild();
}

void FigureBrowserSheet::rebuild()
{
    m_subtitle->setText(FigureList::subtitle(m_entries));
    // True only after a successful scan that found nothing. While m_entries has no value the
    // scroll area stays visible, without rows.
    const bool empty = m_entries && m_entries->isEmpty();
    m_empty->setVisible(empty);
    m_scroll->setVisible(!empty);
    // These are plain pointers into the old content, which setWidget() deletes at the end, so they
    // are dropped first.
    m_rows.clear();
    auto *content = new QWidget;
    auto *list = new QVBoxLayout(content);
    list->setContentsMargins(12, 4, 12, 8);
    list->setSpacing(1);
    const QList<FigureList::Entry> entries = m_entries.value_or(QList<FigureList::Entry>());
    // One pass for the figures, then one for the tables, each keeping manuscript order. Entries
    // fig:a, tbl:t, fig:b become "Figures (2)" with fig:a and fig:b, then "Tables (1)" with tbl:t.
    // A kind without entries gets no header.
    for (const bool tables : {false, true}) {
        QList<FigureList::Entry> kept;
        for (const FigureList::Entry &entry : entries) {
            if (entry.isTable == tables)
                kept.append(entry);
        }
        if (kept.isEmpty())
            continue;
        list->addWidget(sectionHeader((tables ? tr("Tables (%1)") : tr("Figures (%1)")).arg(kept.size()), content));
        for (const FigureList::Entry &entry : std::as_const(kept)) {
            // The entry is captured by value because the lists it comes from are local and gone by
            // the time of a click.
            auto *row = new ClickableRow([this, entry] { reveal(entry); }, content);
            row->setObjectName(QStringLiteral("figureRow"));
            row->setToolTip(tr("Show \u201C%1\u201D in the editor").arg(entry.label));
            auto *line = new QHBoxLayout(row);
            line->setContentsMargins(8, 4, 8, 4);
            line->setSpacing(8);
            line->addWidget(new SymbolLabel(entry.isTable ? QStringLiteral("tablecells") : QStringLiteral("photo"),
                                            Tone::secondary, 16, row));
            auto *names = new QVBoxLayout;
            names->setSpacing(2);
            auto *label = new QLabel(entry.label, row);
            label->setTextFormat(Qt::PlainText);
            label->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::callout));
            names->addWidget(label);
            if (!entry.caption.isEmpty()) {
                auto *caption = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, row);
                // Captions and document titles are the writer's own text. Left to detect the
                // format, a label could render something that looks like HTML instead of showing
                // it as typed.
                caption->setTextFormat(Qt::PlainText);
                caption->setElided(true);
                caption->setText(entry.caption);
                names->addWidget(caption);
            }
            // The names take the spare width, which pushes the document title and the count to the
            // right edge.
            line->addLayout(names, 1);
            auto *document = new ToneLabel(Tone::tertiary, PanelStyle::TextStyle::caption, row);
            document->setTextFormat(Qt::PlainText);
            document->setText(entry.docTitle);
            line->addWidget(document);
            if (entry.references > 0) {
                auto *count = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, row);
                count->setText(QStringLiteral("\u00D7%1").arg(entry.references));
                line->addWidget(count);
            } else {
                line->addWidget(unreferencedBadge(row), 0, Qt::AlignVCenter);
            }
            list->addWidget(row);
            m_rows.append(row);
        }
    }
    // Keeps a short list at the top instead of spreading its rows over the height.
    list->addStretch(1);
    // The scroll area takes ownership of the new content and deletes the previous one with its
    // rows. The content's layout has to be in place before this call.
    m_scroll->setWidget(content);
}

void FigureBrowserSheet::reveal(const FigureList::Entry &entry)
{
    // The jump is expressed as an audit finding, with the same kind whether or not the entry has
    // references. The text passed along is the start of the label's block, such as "{#fig:plot",
    // without a closing brace, since attributes may follow the label.
    if (m_model) {
        ProjectAudit::of(*m_model).reveal({AuditFinding::Kind::unreferencedLabel, entry.label, entry.docID,
                                           entry.docTitle, QStringLiteral("{#") + entry.label, QString()});
    }
    // Closes the sheet even when the model is gone and there is nothing to show.
    accept();
}

} // namespace velto
