#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QWidget>
#include <utility>

class QAbstractButton;
class QButtonGroup;

namespace velto {

// A set of exclusive choices, each with the value it stands for: radio
// buttons in a line or a column, or joined segments. No choice is marked
// while the value matches none of them.
class ChoiceGroup final : public QWidget {
    Q_OBJECT
public:
    enum class Style { radiosInLine, radiosInColumn, segments };

    ChoiceGroup(Style style, const QList<std::pair<QString, QJsonValue>> &choices, QWidget *parent = nullptr);

    QJsonValue value() const;
    void setValue(const QJsonValue &value);
    QAbstractButton *button(int index) const;
    int count() const;

signals:
    // The writer chose a value.
    void chosen(const QJsonValue &value);

protected:
    void changeEvent(QEvent *event) override;
    // The arrow keys move to the next choice and choose it, as radio
    // buttons do (the group lets no choice be marked, so Qt's own do not).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void styleSegments();
    bool m_styled = false;

    QButtonGroup *m_group;
    QList<QJsonValue> m_values;
};

} // namespace velto
