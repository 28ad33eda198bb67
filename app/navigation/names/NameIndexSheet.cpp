/*
 * Shows the name index as a dialog and lets the user pin, hide and jump to names. The path is
 * one-way: scan reads the draft and the two name lists from the model into m_names, and rebuild
 * draws everything afresh from there. Edits to the lists go to the model through changeThenScan,
 * which scans again, while the filter only redraws. Clicking a name or a document closes the
 * dialog and then reveals the text in the project.
 */
#include "app/navigation/names/NameIndexSheet.h"

#include "app/model/navigation/TextReveal.h"
#include "app/model/project/ProjectModel.h"
#include "app/navigation/audit/ProjectAudit.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include "VeltoCore/text/frontmatter/LineText.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

using Tone = PanelStyle::Tone;

// Returns bare declarations, so the caller must wrap them in a selector such as "QLabel { ... }".
// Colours are written with their alpha; without it the faint fills would turn solid.
QString capsuleStyle(const QColor &text, const QColor &fill)
{
    return QStringLiteral("color: %1; background: %2; border: none; border-radius: 8px; padding: 2px 7px;")
        .arg(text.name(QColor::HexArgb), fill.name(QColor::HexArgb));
}

} // namespace

NameIndexSheet::NameIndexSheet(ProjectModel &model, std::unique_ptr<NameIndex::NameTagger> tagger, QWidget *parent)
    : QDialog(parent), m_model(&model), m_tagger(std::move(tagger))
{
    setWindowTitle(tr("Name Index"));
    setFixedSize(560, 480);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(18, 14, 18, 14);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = new QLabel(tr("Name Index"), this);
    title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    titles->addWidget(title);
    m_summary = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, this);
    m_summary->setWordWrap(true);
    titles->addWidget(m_summary);
    header->addLayout(titles, 1);
    m_filter = new QLineEdit(this);
    m_filter->setPlaceholderText(tr("Filter"));
    m_filter->setFixedWidth(140);
    header->addWidget(m_filter, 0, Qt::AlignTop);
    outer->addLayout(header);
    outer->addWidget(new Divider(this));

    // The list and the message for an empty index share this place in the layout; rebuild shows
    // one and hides the other.
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll, 1);
    m_empty = new QWidget(this);
    auto *emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->setSpacing(8);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(new SymbolLabel(QStringLiteral("person.text.rectangle"), Tone::tertiary, 34, m_empty), 0,
                           Qt::AlignHCenter);
    auto *none = new QLabel(tr("No recurring names found"), m_empty);
    QFont larger = none->font();
    larger.setPointSizeF(larger.pointSizeF() + 3);
    larger.setWeight(QFont::Medium);
    none->setFont(larger);
    emptyColumn->addWidget(none, 0, Qt::AlignHCenter);
    auto *explained = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, m_empty);
    explained->setWordWrap(true);
    explained->setAlignment(Qt::AlignHCenter);
    explained->setFixedWidth(400);
    explained->setText(tr("Names that appear at least twice in the compiled draft are indexed with per-document "
                          "counts. If a name isn't picked up automatically, add it below \u2014 added names are always "
                          "tracked."));
    emptyColumn->addWidget(explained, 0, Qt::AlignHCenter);
    emptyColumn->addStretch(1);
    outer->addWidget(m_empty, 1);
    outer->addWidget(new Divider(this));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(18, 12, 18, 12);
    footer->setSpacing(8);
    auto *refresh = new QPushButton(tr("Refresh"), this);
    // Push buttons in a dialog are auto-default unless told otherwise and would take over Return
    // when focused. With this off here and on Add, Done stays the default.
    refresh->setAutoDefault(false);
    footer->addWidget(refresh);
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::VLine);
    rule->setFixedHeight(14);
    footer->addWidget(rule);
    m_add = new QLineEdit(this);
    m_add->setPlaceholderText(tr("Add a name\u2026"));
    m_add->setFixedWidth(170);
    footer->addWidget(m_add);
    m_addButton = new QPushButton(tr("Add"), this);
    m_addButton->setAutoDefault(false);
    footer->addWidget(m_addButton);
    m_hidden = new QToolButton(this);
    m_hidden->setPopupMode(QToolButton::InstantPopup);
    // The menu starts empty; rebuild fills it from the model's ignored names.
    m_hidden->setMenu(new QMenu(m_hidden));
    footer->addWidget(m_hidden);
    footer->addStretch(1);
    auto *done = new QPushButton(tr("Done"), this);
    done->setDefault(true);
    footer->addWidget(done);
    outer->addLayout(footer);

    connect(refresh, &QPushButton::clicked, this, &NameIndexSheet::scan);
    connect(m_addButton, &QPushButton::clicked, this, &NameIndexSheet::addTypedName);
    // Return in the add field adds; it must not also press Done.
    m_add->installEventFilter(this);
    connect(m_add, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_addButton->setEnabled(!LineText::trimmedSpacesAndTabs(text).isEmpty());
    });
    // Typing in the filter only redraws from m_names; the draft is not read again.
    connect(m_filter, &QLineEdit::textChanged, this, &NameIndexSheet::rebuild);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    // The field starts empty and has sent no textChanged yet, so the button's first state must be
    // set by hand.
    m_addButton->setEnabled(false);
    // Has to come last, because the rebuild it ends in uses the widgets made above. The scan runs
    // before the constructor returns, so the dialog opens with its results.
    scan();
}

NameIndexSheet::~NameIndexSheet() = default;

// Returning true stops the key here. That also holds for a blank field, where addTypedName does
// nothing and the dialog stays open.
bool NameIndexSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_add && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addTypedName();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The dialog is returned without being shown, and it belongs to the window passed as its parent.
QDialog *NameIndexSheet::create(ProjectModel &model, QWidget *window)
{
    return new NameIndexSheet(model, std::make_unique<NameIndex::HeuristicNameTagger>(), window);
}

// Reads the sources, the pinned names and the hidden names anew and replaces m_names as a whole.
// If the model is gone, the last result stays on screen.
void NameIndexSheet::scan()
{
    if (!m_model)
        return;
    m_names = NameIndex::scan(ProjectAudit::of(*m_model).sources(true), m_model->indexedNames(),
                              m_model->ignoredNames(), *m_tagger);
    rebuild();
}

// The way for a row, a menu or the add field to alter the name lists. Those lists live in the
// model and shape the scan itself, so a redraw from the old m_names would not show the change.
void NameIndexSheet::changeThenScan(const std::function<void(ProjectModel &)> &change)
{
    if (!m_model)
        return;
    change(*m_model);
    scan();
}

void NameIndexSheet::addTypedName()
{
    // Checked here as well, because Return in the field gets here even while the Add button is
    // disabled.
    const QString typed = m_add->text().trimmed();
    if (typed.isEmpty())
        return;
    // The text is already copied, so clearing is harmless to it; it also sends textChanged, which
    // disables the Add button again.
    m_add->clear();
    changeThenScan([typed](ProjectModel &model) { model.addIndexedName(typed); });
}

// Keeps the order of the scan. Case does not matter, but blanks in the filter do: a single space
// leaves just the names that contain one. Before a first result the list is empty.
QList<NameIndex::Name> NameIndexSheet::visibleNames() const
{
    QList<NameIndex::Name> shown;
    const QString filter = m_filter->text();
    for (const NameIndex::Name &name : m_names.value_or(QList<NameIndex::Name>())) {
        if (filter.isEmpty() || name.text.contains(filter, Qt::CaseInsensitive))
            shown.append(name);
    }
    return shown;
}

// Gives null for a name that is not indexed or that the filter leaves out. A row is good only
// until the next rebuild.
QWidget *NameIndexSheet::rowOf(const QString &name) const
{
    return m_rows.value(name);
}

void NameIndexSheet::jump(const NameIndex::Name &name, const NameIndex::DocCount &document)
{
    // A local guarded pointer, so that nothing after accept has to read this dialog's members, and
    // a model deleted in the meantime is noticed. Closing first means the text is revealed with
    // the dialog out of the way.
    const QPointer<ProjectModel> model = m_model;
    accept();
    if (model)
        TextReveal::reveal(*model, name.text, name.text, document.id);
}

void NameIndexSheet::rebuild()
{
    m_summary->setText(NameIndex::summary(m_names));
    // Looks at the whole index, not the filtered rows: a filter without matches shows a blank
    // list, not the message that no names were found.
    const bool empty = m_names && m_names->isEmpty();
    m_empty->setVisible(empty);
    m_scroll->setVisible(!empty);

    // The Hidden menu: one "Restore" item per hidden name.
    const QStringList hidden = m_model ? m_model->ignoredNames() : QStringList();
    m_hidden->setVisible(!hidden.isEmpty());
    m_hidden->setText(tr("Hidden (%1)").arg(hidden.size()));
    QMenu *menu = m_hidden->menu();
    menu->clear();
    for (const QString &name : hidden) {
        menu->addAction(tr("Restore \u201C%1\u201D").arg(name), this,
                        [this, name] { changeThenScan([name](ProjectModel &model) { model.removeIgnoredName(name); }); });
    }

    // The stored rows belong to the content that setWidget replaces at the end, so their pointers
    // must not outlive this rebuild.
    m_rows.clear();
    // Made without a parent because the scroll area takes ownership in setWidget and deletes the
    // content it held before.
    auto *content = new QWidget;
    auto *list = new QVBoxLayout(content);
    list->setContentsMargins(12, 6, 12, 6);
    list->setSpacing(6);
    const QColor accent = PanelStyle::accent(palette());
    const QColor orange = PanelStyle::orange(palette());
    for (const NameIndex::Name &name : visibleNames()) {
        auto *row = new QWidget(content);
        row->setObjectName(QStringLiteral("nameRow"));
        // Without this policy the row would not send the signal that opens its menu.
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        auto *column = new QVBoxLayout(row);
        column->setContentsMargins(6, 1, 6, 1);
        column->setSpacing(3);
        auto *line = new QHBoxLayout;
        line->setSpacing(8);
        if (name.pinned) {
            auto *pin = new SymbolLabel(QStringLiteral("pin.fill"), Tone::secondary, 11, row);
            pin->setToolTip(tr("Pinned \u2014 always indexed, even below two mentions"));
            line->addWidget(pin);
        }
        QFont medium = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
        medium.setWeight(QFont::Medium);
        // Only a pinned name can be without documents. It gets a plain label, since the jump takes
        // the first entry of perDoc and needs one to exist.
        if (!name.perDoc.isEmpty()) {
            auto *jumpTo = new QPushButton(name.text, row);
            jumpTo->setFlat(true);
            jumpTo->setFont(medium);
            jumpTo->setCursor(Qt::PointingHandCursor);
            jumpTo->setToolTip(tr("Jump to the first mention"));
            jumpTo->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; text-align: left; color: %1; }")
                                      .arg(accent.name(QColor::HexArgb)));
            // Name is copied into the handler: the list being looped over is temporary, and the
            // next scan replaces m_names.
            connect(jumpTo, &QPushButton::clicked, this, [this, name] { jump(name, name.perDoc.first()); });
            line->addWidget(jumpTo);
        } else {
            auto *plain = new QLabel(name.text, row);
            // Otherwise QLabel would guess the format, and a name that looks like markup would be
            // rendered as such.
            plain->setTextFormat(Qt::PlainText);
            plain->setFont(medium);
            line->addWidget(plain);
        }
        if (name.similarTo) {
            auto *drift = new QLabel(QStringLiteral("\u26A0 ") + tr("like \u201C%1\u201D").arg(*name.similarTo), row);
            drift->setTextFormat(Qt::PlainText);
            QFont badge = PanelStyle::font(font(), PanelStyle::TextStyle::caption2);
            badge.setWeight(QFont::DemiBold);
            drift->setFont(badge);
            QColor fill = orange;
            fill.setAlphaF(0.18f);
            drift->setStyleSheet(QStringLiteral("QLabel { %1 }").arg(capsuleStyle(orange, fill)));
            line->addWidget(drift);
        }
        line->addStretch(1);
        auto *total = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, row);
        // Equals the sum of the counts on the chips below: a name "×5" may show chips with ×3 and
        // ×2.
        total->setText(QStringLiteral("\u00D7%1").arg(name.total));
        line->addWidget(total);
        auto *remove = new SymbolButton(QStringLiteral("xmark.circle.fill"), Tone::tertiary, row);
        remove->setToolTip(name.pinned ? tr("Remove from the index")
                                       : tr("Not a name \u2014 hide it from the index (Restore lives in the Hidden menu "
                                            "below)"));
        // The button does one of two things: a pinned name leaves the pinned list, while a found
        // one joins the hidden list, from which the Hidden menu can bring it back.
        connect(remove, &QToolButton::clicked, this, [this, name] {
            changeThenScan([name](ProjectModel &model) {
                if (name.pinned)
                    model.removeIndexedName(name.text);
                else
                    model.ignoreName(name.text);
            });
        });
        line->addWidget(remove);
        column->addLayout(line);

        if (name.perDoc.isEmpty()) {
            auto *noMentions = new ToneLabel(Tone::tertiary, PanelStyle::TextStyle::caption, row);
            noMentions->setText(tr("No mentions in the compiled draft yet."));
            column->addWidget(noMentions);
        } else {
            auto *chips = new QHBoxLayout;
            chips->setSpacing(6);
            QColor chipFill = palette().color(QPalette::WindowText);
            chipFill.setAlphaF(0.08f);
            // One chip per document with a mention, in the order of the draft. Each handler keeps
            // its own document, so a chip jumps there and not to the first mention.
            for (const NameIndex::DocCount &document : name.perDoc) {
                auto *chip = new QPushButton(QStringLiteral("%1 \u00D7%2").arg(document.title).arg(document.count), row);
                chip->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
                chip->setCursor(Qt::PointingHandCursor);
                chip->setToolTip(tr("Jump to \u201C%1\u201D in %2").arg(name.text, document.title));
                chip->setStyleSheet(QStringLiteral("QPushButton { %1 }")
                                        .arg(capsuleStyle(palette().color(QPalette::WindowText), chipFill)));
                connect(chip, &QPushButton::clicked, this, [this, name, document] { jump(name, document); });
                chips->addWidget(chip);
            }
            chips->addStretch(1);
            column->addLayout(chips);
        }
        connect(row, &QWidget::customContextMenuRequested, this, [this, row, name](const QPoint &at) {
            QMenu menu(this);
            // Hiding is offered only for names that are not pinned; a pinned one has to be
            // unpinned first.
            if (name.pinned) {
                menu.addAction(tr("Unpin \u201C%1\u201D").arg(name.text), this, [this, name] {
                    changeThenScan([name](ProjectModel &model) { model.removeIndexedName(name.text); });
                });
            } else {
                menu.addAction(tr("Pin \u201C%1\u201D to the Index").arg(name.text), this, [this, name] {
                    changeThenScan([name](ProjectModel &model) { model.addIndexedName(name.text); });
                });
                menu.addAction(tr("Not a Name \u2014 Hide \u201C%1\u201D").arg(name.text), this, [this, name] {
                    changeThenScan([name](ProjectModel &model) { model.ignoreName(name.text); });
                });
            }
            // The position comes in the row's coordinates, but exec expects screen coordinates.
            menu.exec(row->mapToGlobal(at));
        });
        list->addWidget(row);
        m_rows.insert(name.text, row);
    }
    // Takes up the spare height, so a few rows stay at the top instead of spreading out.
    list->addStretch(1);
    m_scroll->setWidget(content);
}

} // namespace velto
