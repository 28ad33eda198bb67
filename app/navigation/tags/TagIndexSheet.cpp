/*
 * Shows the project's tags in a dialog, each with chips for the documents that carry it. reload
 * reads the rows from the model, writes the subtitle and calls showRows, which rebuilds the
 * widgets; typing in the filter calls showRows alone and works on the rows already held. A chip
 * closes the sheet and leads to its document, while a rename asks for a name, changes the model
 * and reloads. The model is held by a guarded pointer and tested before use, since it may be gone
 * while the sheet still exists.
 */
#include "app/navigation/tags/TagIndexSheet.h"

#include "app/model/navigation/TextReveal.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/tags/TagColor.h"
#include "app/model/tags/TagRename.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

using Tone = PanelStyle::Tone;

// One tag on a capsule of its colour.
class TagCapsuleLabel final : public QLabel {
public:
    TagCapsuleLabel(const QString &tag, QWidget *parent) : QLabel(QStringLiteral("#") + tag, parent), m_colour(tagColor(tag))
    {
        setContentsMargins(8, 2, 8, 2);
        setFont(PanelStyle::font(font(), PanelStyle::TextStyle::callout));
        QPalette shades = palette();
        // The text is the tag's colour moved away from the background, lighter on a dark palette
        // and darker on a light one, to stand out from the faint fill of the same colour.
        shades.setColor(QPalette::WindowText, PanelStyle::isDark(palette()) ? m_colour.lighter(130) : m_colour.darker(150));
        setPalette(shades);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = m_colour;
        fill.setAlphaF(0.22f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // Half a pixel is taken off each side. A label 21 high gives a box of 20 and a radius of
        // 10, so the ends are half circles.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        // QLabel opens its own painter on this widget, and only one may be active at a time, so
        // this one ends first. The text then lands on top of the capsule.
        painter.end();
        QLabel::paintEvent(event);
    }

private:
    QColor m_colour;
};

QFrame *divider(QWidget *parent)
{
    // The parent owns the line; the caller still has to add it to a layout.
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

TagIndexSheet::TagIndexSheet(ProjectModel &model, QWidget *parent) : QDialog(parent), m_model(&model)
{
    setWindowTitle(tr("Tag Index"));
    setFixedSize(560, 480);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(18, 14, 18, 14);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = new QLabel(tr("Tag Index"), this);
    title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    titles->addWidget(title);
    m_subtitle = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, this);
    m_subtitle->setObjectName(QStringLiteral("tagIndexSubtitle"));
    titles->addWidget(m_subtitle);
    header->addLayout(titles);
    header->addStretch(1);
    m_filter = new QLineEdit(this);
    m_filter->setPlaceholderText(tr("Filter"));
    m_filter->setFixedWidth(140);
    m_filter->setClearButtonEnabled(true);
    // showRows takes no argument and reads the field itself, so the text sent by the signal is
    // dropped.
    connect(m_filter, &QLineEdit::textChanged, this, &TagIndexSheet::showRows);
    header->addWidget(m_filter, 0, Qt::AlignTop);
    column->addLayout(header);
    column->addWidget(divider(this));

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list = new QWidget(scroll);
    m_listColumn = new QVBoxLayout(m_list);
    m_listColumn->setContentsMargins(18, 8, 18, 8);
    m_listColumn->setSpacing(10);
    // This moves m_list under the scroll area's viewport; showRows relies on that when it climbs
    // two parents to reach the scroll area.
    scroll->setWidget(m_list);
    column->addWidget(scroll, 1);

    // Takes the same stretch in the column as the scroll area. showRows makes one of the two
    // visible and hides the other.
    m_empty = new QWidget(this);
    auto *empty = new QVBoxLayout(m_empty);
    empty->setSpacing(8);
    empty->addStretch(1);
    auto *symbol = new ToneLabel(Tone::tertiary, PanelStyle::TextStyle::headline, m_empty);
    symbol->setText(QStringLiteral("#"));
    QFont big = symbol->font();
    big.setPointSize(34);
    symbol->setFont(big);
    symbol->setAlignment(Qt::AlignCenter);
    empty->addWidget(symbol);
    auto *none = new QLabel(tr("No tags yet"), m_empty);
    QFont medium = PanelStyle::font(font(), PanelStyle::TextStyle::headline);
    medium.setWeight(QFont::Medium);
    none->setFont(medium);
    none->setAlignment(Qt::AlignCenter);
    empty->addWidget(none);
    auto *hint = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, m_empty);
    hint->setText(tr("Add keywords in the inspector, or type #tags straight into the text — both feed one index."));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    hint->setMaximumWidth(400);
    empty->addWidget(hint, 0, Qt::AlignHCenter);
    empty->addStretch(1);
    column->addWidget(m_empty, 1);
    column->addWidget(divider(this));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(18, 12, 18, 12);
    footer->setSpacing(8);
    auto *refresh = new QPushButton(tr("Refresh"), this);
    // A push button in a dialog is otherwise an auto-default one and would take Return while
    // focused; this leaves Return to Done.
    refresh->setAutoDefault(false);
    connect(refresh, &QPushButton::clicked, this, &TagIndexSheet::reload);
    footer->addWidget(refresh);
    footer->addStretch(1);
    auto *done = new QPushButton(tr("Done"), this);
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(done);
    column->addLayout(footer);

    // None means the question was cancelled. A name accepted while empty comes back as an empty
    // string, which is a different answer.
    ask = [this](const QString &tag) -> std::optional<QString> {
        bool ok = false;
        const QString name = QInputDialog::getText(
            this, tr("Rename Tag"), tr("Renames it in every document's Keywords and every inline #tag in the text."),
            QLineEdit::Normal, tag, &ok);
        return ok ? std::optional(name) : std::nullopt;
    };
    // Comes last, as it writes to the subtitle, the filter's rows, the list and the empty page,
    // all of which must exist by now.
    reload();
}

QDialog *TagIndexSheet::create(ProjectModel &model, QWidget *window)
{
    // The sheet is returned without being shown, and belongs to `window` when there is one.
    return new TagIndexSheet(model, window);
}

void TagIndexSheet::reload()
{
    // Without a model the rows last loaded stay on show.
    if (!m_model)
        return;
    m_rows = TagIndexRows::load(*m_model);
    m_subtitle->setText(TagIndexRows::subtitle(m_rows));
    showRows();
}

void TagIndexSheet::showRows()
{
    // Judged by all rows, not the filtered ones: a filter that matches nothing leaves an empty
    // list instead of the "No tags yet" page.
    const bool any = !m_rows.isEmpty();
    m_empty->setVisible(!any);
    m_list->parentWidget()->parentWidget()->setVisible(any);
    // takeAt hands over the layout item but not its widget, so both are deleted. The closing
    // stretch has no widget, and deleting null does nothing. Without this step each call would add
    // its rows below the old ones.
    while (QLayoutItem *item = m_listColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const TagIndexRows::Row &row : TagIndexRows::filtered(m_rows, m_filter->text())) {
        auto *entry = new QWidget(m_list);
        entry->setObjectName(QStringLiteral("tagRow"));
        entry->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(entry, &QWidget::customContextMenuRequested, this, [this, entry, tag = row.tag](const QPoint &at) {
            QMenu menu(this);
            // A single "&" in a menu text marks a shortcut letter, so it is doubled: the tag R&D
            // is written "R&&D" and shows as "R&D". The tag handed to beginRename stays as it was.
            menu.addAction(tr("Rename “#%1” Everywhere…").arg(tag).replace(u'&', QStringLiteral("&&")),
                           [this, tag] { beginRename(tag); });
            menu.exec(entry->mapToGlobal(at));
        });
        auto *rows = new QVBoxLayout(entry);
        rows->setContentsMargins(0, 1, 0, 1);
        rows->setSpacing(3);
        auto *top = new QHBoxLayout;
        top->setSpacing(8);
        top->addWidget(new TagCapsuleLabel(row.tag, entry));
        top->addStretch(1);
        auto *count = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, entry);
        count->setText(QStringLiteral("×%1").arg(TagIndexRows::mentionCount(row)));
        top->addWidget(count);
        rows->addLayout(top);
        auto *chips = new QHBoxLayout;
        chips->setSpacing(6);
        for (const TagIndexRows::DocEntry &doc : row.docs) {
            auto *chip = new QToolButton(entry);
            chip->setObjectName(QStringLiteral("tagDocChip"));
            // Doubled for the same reason as in the menu: a tool button also reads "&" as a
            // shortcut mark.
            chip->setText(TagIndexRows::chipLabel(doc).replace(u'&', QStringLiteral("&&")));
            chip->setToolTip(TagIndexRows::chipToolTip(row, doc));
            chip->setAutoRaise(true);
            // A capsule of the quaternary grey.
            chip->setStyleSheet(QStringLiteral("QToolButton { background: rgba(128, 128, 128, 0.16); border: none;"
                                               " border-radius: 9px; padding: 2px 7px; }"
                                               "QToolButton:hover { background: rgba(128, 128, 128, 0.28); }"
                                               // Reached by Tab: ringed.
                                               "QToolButton:focus { border: 2px solid palette(highlight); padding: 0px 5px; }"));
            chip->setFont(PanelStyle::font(chip->font(), PanelStyle::TextStyle::caption));
            chip->setCursor(Qt::PointingHandCursor);
            // The row and the document are captured by value, because the loop's references are
            // gone by the time of a click.
            connect(chip, &QToolButton::clicked, this, [this, row, doc] { openDocument(row, doc); });
            chips->addWidget(chip);
        }
        chips->addStretch(1);
        rows->addLayout(chips);
        m_listColumn->addWidget(entry);
    }
    // Takes up the spare height, so that a few rows stay at the top instead of spreading out.
    m_listColumn->addStretch(1);
}

void TagIndexSheet::openDocument(const TagIndexRows::Row &row, const TagIndexRows::DocEntry &doc)
{
    // The sheet closes first, whether or not the model is still there.
    accept();
    if (!m_model)
        return;
    // No inline mention means the tag is only a keyword here and there is nothing in the text to
    // show, so the document is just selected. With a count of 1 or more, "#" and the tag are
    // looked up in its text.
    if (doc.inlineCount < 1)
        m_model->setEditorSelection({doc.id});
    else
        TextReveal::reveal(*m_model, QStringLiteral("#") + row.tag, QString(), doc.id, TextReveal::WhenSelected::nextTurn);
}

void TagIndexSheet::beginRename(const QString &tag)
{
    // An empty `ask` counts as a cancelled question.
    const std::optional<QString> name = ask ? ask(tag) : std::nullopt;
    // The model is tested after the question, since the input dialog runs its own event loop and
    // the model can go away meanwhile.
    if (!name || !m_model)
        return;
    TagRename::renameTag(*m_model, tag, *name);
    // The rows still hold the old tag and its counts, so they are read again.
    reload();
}

} // namespace velto
