#pragma once

#include <QString>
#include <optional>

namespace velto {

// The rules of one in-place rename: it ends exactly once, by Return, Tab,
// Shift+Tab or losing focus (the typed text) or by Escape (the start text
// back). The text counts as changed when it differs from the start text as
// typed, spaces included.
class RenameSession {
public:
    struct Result {
        QString text;
        bool changed = false;
        friend bool operator==(const Result &, const Result &) = default;
    };

    explicit RenameSession(QString startValue) : m_startValue(std::move(startValue)) {}

    const QString &startValue() const { return m_startValue; }
    bool isFinished() const { return m_finished; }

    // Ends the rename with the field's text; none when it already ended.
    std::optional<Result> finish(const QString &fieldText) { return end(fieldText, false); }
    // Ends it with the start text.
    std::optional<Result> cancel() { return end(m_startValue, true); }

private:
    std::optional<Result> end(const QString &text, bool cancelled)
    {
        if (m_finished)
            return std::nullopt;
        m_finished = true;
        if (cancelled)
            return Result{m_startValue, false};
        return Result{text, text != m_startValue};
    }

    QString m_startValue;
    bool m_finished = false;
};

} // namespace velto
