/*
 * Finds the dollar-delimited formula at a position in the text, and supplies the delimiters and
 * ready-made TeX for writing one. at() pairs delimiters from the start of the text, since a lone
 * "$" does not show whether it opens or closes.
 */
#include "app/editor/math/EquationText.h"

#include <QCoreApplication>

namespace velto::EquationText {

namespace {

bool escaped(const QString &text, qint64 at)
{
    return at > 0 && text.at(at - 1) == u'\\';
}

// The next "$" (or "$$") from `from` that no backslash escapes.
qint64 nextDelimiter(const QString &text, qint64 from, const QString &delimiter)
{
    // In "a \$ b $c$" the hit at 3 follows a backslash, so the search resumes at 4 and returns 7.
    qint64 at = text.indexOf(delimiter, from);
    while (at >= 0 && escaped(text, at))
        at = text.indexOf(delimiter, at + 1);
    return at;
}

} // namespace

QString trimmed(const QString &tex)
{
    return tex.trimmed();
}

Target at(const QString &text, TextRange selection)
{
    const qint64 caret = selection.location;
    qint64 from = 0;
    while (true) {
        const qint64 open = nextDelimiter(text, from, QStringLiteral("$"));
        if (open < 0)
            break;
        const bool display = open + 1 < text.size() && text.at(open + 1) == u'$';
        const QString delimiter = display ? QStringLiteral("$$") : QStringLiteral("$");
        const qint64 inner = open + delimiter.size();
        const qint64 close = nextDelimiter(text, inner, delimiter);
        if (close < 0)
            break; // an unclosed formula ends the search
        const qint64 end = close + delimiter.size();
        // Both edges count as inside. In "so $x$ is" the formula spans 3 to 6, and a caret at 3 or
        // 6 finds it. In "$a$$b$" a caret at 3 touches both formulas and the first wins.
        if (caret >= open && caret <= end)
            return Target{trimmed(text.mid(inner, close - inner)), display, false, TextRange(open, end - open)};
        // Continues behind the closing delimiter, which would otherwise be taken for the next
        // opening one.
        from = end;
    }
    // An empty selection gives an empty formula to be inserted at the caret.
    return Target{text.mid(selection.location, selection.length), false, true, selection};
}

QString written(const QString &tex, bool isDisplay)
{
    // The line breaks added for display style are trimmed again when at() reads the formula back,
    // so repeated editing does not pile them up.
    return isDisplay ? QStringLiteral("$$\n") + tex + QStringLiteral("\n$$") : u'$' + tex + u'$';
}

const QList<Construct> &constructs()
{
    // Labels are translated once, on the first call, so a translator installed later does not
    // change them. The spaces inside some entries separate the command from what stands next to
    // it: without its trailing one, "\approx" followed by x would read as "\approxx".
    static const QList<Construct> list{
        {QCoreApplication::translate("EquationText", "Fraction"), QStringLiteral("\\frac{a}{b}")},
        {QCoreApplication::translate("EquationText", "Square root"), QStringLiteral("\\sqrt{x}")},
        {QCoreApplication::translate("EquationText", "Superscript"), QStringLiteral("x^{2}")},
        {QCoreApplication::translate("EquationText", "Subscript"), QStringLiteral("x_{i}")},
        {QCoreApplication::translate("EquationText", "Sum"), QStringLiteral("\\sum_{i=1}^{n}")},
        {QCoreApplication::translate("EquationText", "Integral"), QStringLiteral("\\int_{a}^{b}")},
        {QCoreApplication::translate("EquationText", "Partial derivative"),
         QStringLiteral("\\frac{\\partial f}{\\partial x}")},
        {QCoreApplication::translate("EquationText", "Matrix (2×2)"),
         QStringLiteral("\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}")},
        {QCoreApplication::translate("EquationText", "Times ten"), QStringLiteral(" \\times 10^{-9}")},
        {QCoreApplication::translate("EquationText", "Approximately"), QStringLiteral(" \\approx ")},
        {QCoreApplication::translate("EquationText", "Greek: alpha"), QStringLiteral("\\alpha")},
        {QCoreApplication::translate("EquationText", "Greek: rho"), QStringLiteral("\\rho")},
    };
    return list;
}

} // namespace velto::EquationText
