/*
 * Edits a list of span styles held in m_styles, with the rows as a mere picture of it. Adding,
 * removing, resetting and choosing a colour change the list and build all rows anew, while typing
 * a selector or picking a look goes through edit and leaves the rows standing, so the control in
 * use keeps its focus. Rows find their style by id, never by position. Each change the user makes
 * ends in stylesChanged, whereas setStyles is silent.
 */
#include "app/panels/spanstyles/SpanStylesEditor.h"

#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

namespace {

QIcon colourWell(qint64 rgb)
{
    QPixmap pixmap(28, 14);
    // Keeps the low 24 bits and adds full opacity: 0x2B4C7E becomes 0xFF2B4C7E.
    pixmap.fill(QColor::fromRgb(QRgb(0xFF000000u | quint32(rgb & 0xFFFFFF))));
    return QIcon(pixmap);
}

QFont smallControlFont(const QFont &base)
{
    return PanelStyle::font(base, PanelStyle::TextStyle::callout);
}

} // namespace

SpanStylesEditor::SpanStylesEditor(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_rows = new QVBoxLayout;
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(3);
    column->addLayout(m_rows);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_add = new QPushButton(tr("Add Span Style"), this);
    m_add->setIcon(PanelStyle::symbol(QStringLiteral("plus"), palette().color(QPalette::ButtonText)));
    // In a dialog, a push button would otherwise become the default one and be pressed by Return
    // typed in a selector field.
    m_add->setAutoDefault(false);
    m_add->setFont(smallControlFont(m_add->font()));
    connect(m_add, &QPushButton::clicked, this, &SpanStylesEditor::addStyle);
    buttons->addWidget(m_add);
    m_reset = new QPushButton(tr("Reset to Defaults"), this);
    m_reset->setAutoDefault(false);
    m_reset->setFont(smallControlFont(m_reset->font()));
    connect(m_reset, &QPushButton::clicked, this, &SpanStylesEditor::resetToDefaults);
    buttons->addWidget(m_reset);
    buttons->addStretch(1);
    column->addLayout(buttons);

    auto *examples = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    examples->setWordWrap(true);
    examples->setTextFormat(Qt::RichText);
    examples->setText(tr("Examples: <code>[T]{.dropcap}</code>, <code>[Guide]{v=guide}</code>. Add the same selector "
                         "more than once to combine looks. Editor only."));
    column->addWidget(examples);
    // Reads m_reset, so it can run only after that button is made.
    updateReset();
}

// Emits nothing, so an owner that loads its list here does not get it back as a change.
void SpanStylesEditor::setStyles(const QList<SpanStyle> &styles)
{
    m_styles = styles;
    rebuildRows();
}

void SpanStylesEditor::addStyle()
{
    // The new style has an empty selector, for which the row shows its placeholder. Its fresh id
    // lets several unfinished styles stand side by side.
    m_styles.append(SpanStyle{QUuid::createUuid(), QString(), SpanStyle::Look::tint, 0x2B4C7E});
    rebuildRows();
    emit stylesChanged();
}

// An id that is not in the list removes nothing, but the rows are still rebuilt and the signal is
// sent.
void SpanStylesEditor::removeStyle(const QUuid &id)
{
    m_styles.removeIf([&id](const SpanStyle &style) { return style.id == id; });
    rebuildRows();
    emit stylesChanged();
}

void SpanStylesEditor::resetToDefaults()
{
    m_styles = SpanStyles::defaultStyles();
    rebuildRows();
    emit stylesChanged();
}

void SpanStylesEditor::setColour(const QUuid &id, qint64 rgb)
{
    // edit sends stylesChanged, before the rows are rebuilt to show the new colour. Bits above the
    // 24 of the colour are dropped.
    edit(id, [rgb](SpanStyle &style) { style.colorHex = rgb & 0xFFFFFF; });
    rebuildRows();
}

// Changes the style with this id in place, without rebuilding rows; an unknown id does nothing and
// sends nothing.
void SpanStylesEditor::edit(const QUuid &id, const std::function<void(SpanStyle &)> &change)
{
    for (SpanStyle &style : m_styles) {
        if (style.id == id) {
            change(style);
            updateReset();
            emit stylesChanged();
            // Leaves right after the signal: a receiver may call setStyles, which replaces the
            // list this loop runs over.
            return;
        }
    }
}

// Empties the row layout and makes one row per style in list order. m_styles must already hold its
// new content.
void SpanStylesEditor::rebuildRows()
{
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        // A row may be rebuilt from its own button's click: it leaves the
        // editor now and is deleted once that click is over.
        if (QWidget *row = item->widget()) {
            row->hide();
            row->setParent(nullptr);
            row->deleteLater();
        }
        // takeAt hands the layout item to the caller, and deleting it does not delete the row
        // widget.
        delete item;
    }
    for (const SpanStyle &style : m_styles)
        m_rows->addWidget(makeRow(style));
    updateReset();
}

// Makes the controls of one style. They are filled before their change signals are connected, so
// building a row does not count as an edit.
QWidget *SpanStylesEditor::makeRow(const SpanStyle &style)
{
    // Copied because the handlers below live longer than the reference, which ends when the list
    // changes.
    const QUuid id = style.id;
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("spanStyleRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 1, 0, 1);
    layout->setSpacing(5);

    auto *selector = new QLineEdit(row);
    selector->setObjectName(QStringLiteral("spanStyleSelector"));
    selector->setPlaceholderText(tr("class"));
    selector->setToolTip(tr("Use .class, #id, or key=value (for example, v=guide)."));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(smallControlFont(font()).pointSizeF());
    selector->setFont(mono);
    selector->setFixedWidth(155);
    selector->setText(SpanStyles::normalizedSelector(style.className));
    // Every edit stores the cleaned selector; the field shows the selector as
    // spans match it once the writer leaves it.
    connect(selector, &QLineEdit::textEdited, this, [this, id](const QString &text) {
        // Only the stored selector is cleaned here; rewriting the field during typing would move
        // the cursor.
        edit(id, [&text](SpanStyle &edited) { edited.className = SpanStyles::sanitizeSelector(text); });
    });
    // Reads the style again from the list, since the selector has probably changed since the row
    // was made.
    connect(selector, &QLineEdit::editingFinished, this, [this, id, selector] {
        for (const SpanStyle &current : std::as_const(m_styles)) {
            if (current.id == id)
                selector->setText(SpanStyles::normalizedSelector(current.className));
        }
    });
    layout->addWidget(selector);

    auto *look = new QComboBox(row);
    look->setObjectName(QStringLiteral("spanStyleLook"));
    look->setFixedWidth(125);
    look->setFont(smallControlFont(look->font()));
    for (const SpanStyle::Look each : SpanStyle::looks())
        look->addItem(SpanStyle::label(each), SpanStyle::rawValue(each));
    // A look that is not in looks() gives -1, which leaves the box without a choice.
    look->setCurrentIndex(int(SpanStyle::looks().indexOf(style.look)));
    layout->addWidget(look);

    auto *colour = new QPushButton(row);
    colour->setObjectName(QStringLiteral("spanStyleColour"));
    colour->setAutoDefault(false);
    colour->setIcon(colourWell(style.colorHex));
    colour->setToolTip(tr("Colour"));
    // The button exists in every row and is only hidden for looks without a colour, so the look
    // handler can bring it back.
    colour->setVisible(SpanStyle::usesColour(style.look));
    connect(colour, &QPushButton::clicked, this, [this, id] { chooseColour(id); });
    layout->addWidget(colour);

    connect(look, &QComboBox::currentIndexChanged, this, [this, id, colour](int index) {
        // The box reports -1 when nothing is chosen, which must not be used as an index.
        if (index < 0 || index >= SpanStyle::looks().size())
            return;
        const SpanStyle::Look chosen = SpanStyle::looks().at(index);
        // Shown or hidden directly, because a rebuild would replace the combo box in the middle of
        // its own signal.
        colour->setVisible(SpanStyle::usesColour(chosen));
        edit(id, [chosen](SpanStyle &edited) { edited.look = chosen; });
    });

    auto *remove = new SymbolButton(QStringLiteral("minus.circle"), PanelStyle::Tone::secondary, row);
    remove->setObjectName(QStringLiteral("spanStyleRemove"));
    remove->setToolTip(tr("Remove this span style"));
    connect(remove, &QToolButton::clicked, this, [this, id] { removeStyle(id); });
    layout->addWidget(remove);
    layout->addStretch(1);
    return row;
}

void SpanStylesEditor::chooseColour(const QUuid &id)
{
    // Start colour of the dialog if the id is not found, the same as that of a new style.
    qint64 current = 0x2B4C7E;
    for (const SpanStyle &style : std::as_const(m_styles)) {
        if (style.id == id)
            current = style.colorHex;
    }
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(QRgb(0xFF000000u | quint32(current & 0xFFFFFF))),
                                                 this, tr("Colour"));
    // A cancelled dialog returns an invalid colour and changes nothing. The mask drops the
    // opacity, so 0xFF2B4C7E is stored as 0x2B4C7E.
    if (chosen.isValid())
        setColour(id, qint64(chosen.toRgb().rgb() & 0xFFFFFF));
}

// Reset is enabled only while the list differs from the defaults. Both edit and rebuildRows call
// this, so every way of changing the list passes here.
void SpanStylesEditor::updateReset()
{
    m_reset->setEnabled(m_styles != SpanStyles::defaultStyles());
}

} // namespace velto
