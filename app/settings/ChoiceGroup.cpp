#include "app/settings/ChoiceGroup.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>
#include <QToolButton>

namespace velto {

ChoiceGroup::ChoiceGroup(Style style, const QList<std::pair<QString, QJsonValue>> &choices, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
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
        m_group->addButton(button, index++);
        m_values.append(value);
        layout->addWidget(button);
    }
    if (style != Style::segments)
        layout->addStretch();
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        setValue(m_values.at(id));
        emit chosen(m_values.at(id));
    });
}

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
    for (int i = 0; i < m_values.size(); ++i)
        m_group->button(i)->setChecked(m_values.at(i) == value);
}

QAbstractButton *ChoiceGroup::button(int index) const { return m_group->button(index); }

int ChoiceGroup::count() const { return int(m_values.size()); }

} // namespace velto
