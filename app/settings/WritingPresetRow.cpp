/*
 * Offers the writing presets in two places, a combo box row and a modal dialog with one card per
 * preset, and both write through WritingPresets::apply. Neither stores which preset was chosen.
 * The row works it out again from the preferences in refresh, so what it shows follows the
 * settings themselves. The dialog records an answer however it is closed, and askIfNeeded decides
 * whether it opens at all.
 */
#include "app/settings/WritingPresetRow.h"

#include "app/model/core/Preferences.h"
#include "app/model/settings/SettingsPane.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/settings/PreferenceBindings.h"
#include "app/settings/SettingsForm.h"
#include "app/settings/rules/WritingPreset.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>

namespace velto {

namespace {

// Item data for the extra "Custom" entry. It equals no preset's raw value, so fromRawValue gives
// nothing for it and choosing it writes no preference.
const QString customTag = QStringLiteral("custom");

// A preset's card: the whole rectangle is the button.
class PresetCard final : public QAbstractButton {
public:
    PresetCard(WritingPreset preset, QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName(WritingPresets::rawValue(preset));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(WritingPresets::title(preset));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(3);
        auto *title = new QLabel(WritingPresets::title(preset), this);
        title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
        // The sheet's width less its margins and the card's.
        auto *summary = new WrappedText(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, 436, this);
        summary->setText(WritingPresets::summary(preset));
        // The labels cover most of the card, so they let mouse events through; otherwise a click
        // on the text would not reach the button.
        for (QLabel *label : {static_cast<QLabel *>(title), static_cast<QLabel *>(summary)})
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(title);
        layout->addWidget(summary);
    }

    // Sized by the two labels and the margins; layout() is never null here because the constructor
    // installs it.
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    // QAbstractButton draws nothing itself, so the card's look is all here. The fill doubles from
    // 0.08 to 0.16 under the mouse or with keyboard focus, and only focus adds the outline. The
    // half-pixel inset keeps the outline from being centred on the widget's edge, where half of it
    // would be cut off.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = PanelStyle::secondary(palette());
        fill.setAlphaF(underMouse() || hasFocus() ? 0.16 : 0.08);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter.fillPath(path, fill);
        if (hasFocus()) {
            painter.setPen(QPen(PanelStyle::accent(palette()), 1.5));
            painter.drawPath(path);
        }
    }
    // The fill depends on underMouse(), so entering and leaving must each ask for a repaint.
    void enterEvent(QEnterEvent *event) override
    {
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        update();
        QAbstractButton::leaveEvent(event);
    }
};

} // namespace

WritingPresetRow::WritingPresetRow(Preferences &prefs, QWidget *parent)
    : QWidget(parent), m_prefs(prefs), m_picker(new QComboBox(this)),
      m_summary(new WrappedText(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, 380, this))
{
    setObjectName(QStringLiteral("writingStyle"));
    m_picker->setObjectName(QStringLiteral("writingStylePicker"));
    m_picker->setFixedWidth(200);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_picker, 0, Qt::AlignLeft);
    layout->addWidget(m_summary);
    // activated comes only from the user's choice, never from setCurrentIndex, so refresh cannot
    // apply a preset by itself. The refresh afterwards also drops "Custom" once a preset matches.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        if (const auto preset = WritingPresets::fromRawValue(m_picker->itemData(index).toString()))
            WritingPresets::apply(*preset, m_prefs);
        refresh();
    });
    PreferenceBindings::follow(prefs, WritingPresets::observedKeys(), this, [this] { refresh(); });
}

QString WritingPresetRow::summaryText() const { return m_summary->text(); }

// Rebuilds the list from the preferences. With balanced in force there are three entries and index
// 1 is selected; with no match, "Custom" is added as a fourth and index 3 is selected.
void WritingPresetRow::refresh()
{
    const std::optional<WritingPreset> current = WritingPresets::current(m_prefs);
    // Clearing and refilling moves the current index several times; the blocker keeps those steps
    // from being signalled.
    const QSignalBlocker block(m_picker);
    m_picker->clear();
    for (const WritingPreset preset : WritingPresets::all())
        m_picker->addItem(WritingPresets::title(preset), WritingPresets::rawValue(preset));
    if (!current)
        m_picker->addItem(tr("Custom"), customTag);
    // findData always hits: the custom tag is looked up only when the branch above has just added
    // it.
    m_picker->setCurrentIndex(m_picker->findData(current ? WritingPresets::rawValue(*current) : customTag));
    m_summary->setText(current ? WritingPresets::summary(*current) : WritingPresets::customSummary());
}

WritingPresetChooser::WritingPresetChooser(Preferences &prefs, QWidget *parent) : QDialog(parent), m_prefs(prefs)
{
    setObjectName(QStringLiteral("writingPresetChooser"));
    setWindowTitle(tr("Writing Style"));
    setModal(true);
    // The text widths below derive from this: 500 less 22 on both sides is the intro's 456, and
    // less the card's 10 on both sides is the summary's 436. Change them together.
    setFixedWidth(500);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 22, 22, 22);
    layout->setSpacing(14);
    // As tall as its texts: no stretched gaps between them.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *title = new QLabel(tr("How do you like to write?"), this);
    QFont big = PanelStyle::font(font(), PanelStyle::TextStyle::headline);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto *intro = new WrappedText(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, 456, this);
    intro->setText(tr("Velto Writer can look like a plain-text Markdown editor, like a word processor, or something in "
                      "between. Pick a starting point — you can change it, or any single setting, in %1.")
                       .arg(SettingsPanes::menuPath(SettingsPane::general)));
    layout->addWidget(intro);
    for (const WritingPreset preset : WritingPresets::all()) {
        auto *card = new PresetCard(preset, this);
        connect(card, &QAbstractButton::clicked, this, [this, preset] {
            WritingPresets::apply(preset, m_prefs);
            accept();
        });
        m_cards.append(card);
        layout->addWidget(card);
    }
    auto *later = new QPushButton(tr("Decide Later"), this);
    later->setObjectName(QStringLiteral("decideLater"));
    // Push buttons in a dialog are auto-default, so without this Return could press it and dismiss
    // the question.
    later->setAutoDefault(false);
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(later);
    layout->addLayout(row);
    // Escape and closing the window are "Decide Later" too.
    connect(this, &QDialog::rejected, this, [this] { WritingPresets::decideLater(m_prefs); });
}

// Returns null when there is nothing to ask. Otherwise open() returns at once, with the answer
// still to come, and the dialog deletes itself on closing, so the pointer must not be used after
// that. The preferences are held by reference and must outlive it.
WritingPresetChooser *WritingPresetChooser::askIfNeeded(Preferences &prefs, QWidget *parent)
{
    if (!WritingPresets::needsPrompt(prefs))
        return nullptr;
    auto *chooser = new WritingPresetChooser(prefs, parent);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->open();
    return chooser;
}

} // namespace velto
