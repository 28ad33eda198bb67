/*
 * Shows a list of titled JSON values as checkable buttons and keeps at most one marked when the
 * values differ. A button's id in the group is also its index in the value list, and reading,
 * writing, styling and key handling all rely on that match. A mouse click and an arrow key end in
 * the same click handler, which sets the marks and then emits the chosen value. Setting the value
 * from code moves the marks without emitting it.
 */
#include "app/settings/ChoiceGroup.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QToolButton>

namespace velto {

ChoiceGroup::ChoiceGroup(Style style, const QList<std::pair<QString, QJsonValue>> &choices, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    // The casts give both branches one type, since the conditional operator finds no common type
    // for two different layout pointers.
    QBoxLayout *layout = style == Style::radiosInColumn ? static_cast<QBoxLayout *>(new QVBoxLayout(this))
                                                        : static_cast<QBoxLayout *>(new QHBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(style == Style::segments ? 0 : (style == Style::radiosInColumn ? 4 : 12));
    m_group->setExclusive(false); // so that a value of none of the choices marks none
    int index = 0;
    for (const auto &[title, value] : choices) {
        QAbstractButton *button = nullptr;
        if (style == Style::segments) {
            auto *segment = new QToolButton(this);
            segment->setText(title);
            segment->setToolButtonStyle(Qt::ToolButtonTextOnly);
            segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            button = segment;
        } else {
            button = new QRadioButton(title, this);
        }
        button->setCheckable(true);
        button->installEventFilter(this);
        // Ids count up from 0 in step with the value list, so the third choice has id 2 and its
        // value sits at index 2. Adding a button without a value, or the reverse, would break
        // every lookup below.
        m_group->addButton(button, index++);
        m_values.append(value);
        layout->addWidget(button);
    }
    if (style != Style::segments)
        layout->addStretch();
    else {
        m_styled = true;
        styleSegments();
    }
    // The group is not exclusive, so a click merely toggles its button: a second click on the
    // marked one would clear it. Setting the value marks it again and clears the others. This
    // cannot loop, because setChecked emits no click. A repeated click still emits the value
    // again.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        setValue(m_values.at(id));
        emit chosen(m_values.at(id));
    });
}

void ChoiceGroup::styleSegments()
{
    // The chosen segment in the selection colour, in light and dark alike
    // (the desktop style's pressed look hardly differs from the others on a
    // dark palette); the outer corners rounded, one border between two.
    const QString common = QStringLiteral(
        "QToolButton { border: 1px solid palette(mid); background: palette(button); color: palette(button-text);"
        " padding: 3px 10px; %1 }"
        "QToolButton:hover:!checked { background: palette(midlight); }"
        "QToolButton:checked { background: palette(highlight); color: palette(highlighted-text);"
        " border-color: palette(highlight); }"
        // The keyboard's segment is ringed, the chosen one too.
        "QToolButton:focus { border: 2px solid palette(highlight); }"
        "QToolButton:checked:focus { border: 2px solid palette(window-text); }"
        // Switched off, the choice still shows, greyed as every control is.
        "QToolButton:disabled { color: palette(mid); background: palette(window); }"
        "QToolButton:checked:disabled { color: palette(mid); background: palette(midlight);"
        " border-color: palette(mid); }");
    // Reads the number of values, so it has to run after the constructor's loop has filled the
    // list.
    const int last = int(m_values.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        QString corners;
        // A lone segment is both first and last and gets all four corners rounded. A middle one
        // gets none and drops its left border, leaving its neighbour's right border as the
        // dividing line.
        if (i == 0)
            corners += QStringLiteral("border-top-left-radius: 4px; border-bottom-left-radius: 4px;");
        else
            corners += QStringLiteral("border-left: none;");
        if (i == last)
            corners += QStringLiteral("border-top-right-radius: 4px; border-bottom-right-radius: 4px;");
        m_group->button(i)->setStyleSheet(common.arg(corners));
    }
}

bool ChoiceGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift is not in this list, so Shift with an arrow still moves the choice, while the other
    // combinations go on to the button.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    int step = 0;
    if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)
        step = -1;
    else if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)
        step = 1;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    const int from = button ? m_group->id(button) : -1;
    if (step == 0 || from < 0)
        return false;
    // Disabled and hidden buttons are passed over: with the second of three disabled, Right on the
    // first lands on the third. There is no wrapping.
    for (int at = from + step; at >= 0 && at < count(); at += step) {
        QAbstractButton *next = m_group->button(at);
        if (!next->isEnabled() || next->isHidden())
            continue;
        next->setFocus(Qt::TabFocusReason);
        next->click();
        return true;
    }
    // At either end the key is swallowed though nothing moved, so the button does not handle the
    // arrow itself.
    return true;
}

void ChoiceGroup::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A style sheet takes the palette's colours when it is set: set it again
    // when the palette changes (light to dark), or the segments keep the old.
    if (!m_styled || (event->type() != QEvent::PaletteChange && event->type() != QEvent::ApplicationPaletteChange))
        return;
    styleSegments();
}

// Returns the first marked choice's value, or Undefined when none is marked, so callers must allow
// for Undefined.
QJsonValue ChoiceGroup::value() const
{
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_group->button(i)->isChecked())
            return m_values.at(i);
    }
    return QJsonValue(QJsonValue::Undefined);
}

void ChoiceGroup::setValue(const QJsonValue &value)
{
    // QJsonValue compares type as well as content, so the string "1" does not mark a choice whose
    // value is the number 1. Two choices with equal values would both be marked.
    for (int i = 0; i < m_values.size(); ++i)
        m_group->button(i)->setChecked(m_values.at(i) == value);
}

QAbstractButton *ChoiceGroup::button(int index) const { return m_group->button(index); }

int ChoiceGroup::count() const { return int(m_values.size()); }

} // namespace velto
