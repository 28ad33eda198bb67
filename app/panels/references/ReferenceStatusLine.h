#pragma once

#include <QString>
#include <QWidget>
#include <optional>

namespace velto {

class SymbolLabel;
class ToneLabel;

// The status line of the reference sheets: a confirmation in green with
// "checkmark.circle", or a warning in orange with "exclamationmark.triangle",
// wrapping onto as many lines as it needs; hidden while there is nothing to
// say.
class ReferenceStatusLine final : public QWidget {
    Q_OBJECT
public:
    explicit ReferenceStatusLine(QWidget *parent = nullptr);

    void show(const std::optional<QString> &message, bool isWarning);
    QString text() const;
    bool isWarning() const { return m_warning; }

private:
    SymbolLabel *m_symbol;
    ToneLabel *m_text;
    bool m_warning = false;
};

} // namespace velto
