#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// The plain reference: a stock QSyntaxHighlighter with three rules of its
// own (headings, strong and emphasis, inline code), as a writer would set
// one up on a QPlainTextEdit.
class ThreeRuleHighlighter final : public QSyntaxHighlighter {
public:
    explicit ThreeRuleHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
    {
        m_heading.setFontWeight(QFont::Bold);
        m_heading.setFontPointSize(16);
        m_emphasis.setFontItalic(true);
        m_code.setFontFamilies({QStringLiteral("DejaVu Sans Mono")});
    }

protected:
    void highlightBlock(const QString &text) override
    {
        static const QRegularExpression heading(QStringLiteral("^#{1,6} .*"));
        static const QRegularExpression emphasis(QStringLiteral("(\\*\\*|\\*)[^*]+\\1"));
        static const QRegularExpression code(QStringLiteral("`[^`]+`"));
        const auto apply = [&](const QRegularExpression &rule, const QTextCharFormat &format) {
            for (auto it = rule.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
            }
        };
        apply(heading, m_heading);
        apply(emphasis, m_emphasis);
        apply(code, m_code);
    }

private:
    QTextCharFormat m_heading;
    QTextCharFormat m_emphasis;
    QTextCharFormat m_code;
};
