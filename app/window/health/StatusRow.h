#pragma once

#include "app/panels/PanelStyle.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace velto {

class SymbolLabel;

// One row of the health report: a tinted symbol, a title over a detail
// line, and a button that exists only while it has a title.
class StatusRow final : public QWidget {
    Q_OBJECT
public:
    StatusRow(const QString &title, QWidget *parent = nullptr);

    void setSymbol(const QString &symbol, PanelStyle::Tone tone);
    void setDetail(const QString &detail);
    // An empty title hides the button.
    void setButton(const QString &title, std::function<void()> action);

    QString title() const;
    QString detail() const;
    QString symbol() const;
    PanelStyle::Tone tone() const;
    QPushButton *button() const { return m_button; }

private:
    SymbolLabel *m_symbol;
    QLabel *m_title;
    QLabel *m_detail;
    QPushButton *m_button;
    std::function<void()> m_action;
};

} // namespace velto
