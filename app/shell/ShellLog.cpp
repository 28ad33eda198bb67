#include "app/shell/ShellLog.h"

#include "VeltoCore/foundation/Regex.h"

#include <algorithm>

namespace velto::shelllog {

Q_LOGGING_CATEGORY(shellCategory, "app.velto.writer.shell")

const QLoggingCategory &shell()
{
    return shellCategory();
}

void quietByDefault()
{
    // Only warnings reach the terminal: the program's own categories and
    // every library's (the web engine reports its set-up at info level, a
    // block of lines at every start). Rules set here give way to
    // QT_LOGGING_RULES, which Qt applies last.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n"
                                                    "*.info=false"));
}

QString redacted(const QString &pathOrLink)
{
    static const Regex scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (!scheme.contains(pathOrLink))
        return pathOrLink;
    // Cut by hand rather than through a URL parser: a link it rejects must
    // not reach the log whole.
    QString text = pathOrLink;
    const auto cut = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'?' || c == u'#'; });
    text.truncate(cut - text.cbegin());
    const qsizetype authority = text.indexOf(QStringLiteral("//"));
    if (authority >= 0) {
        const qsizetype hostEnd = text.indexOf(u'/', authority + 2);
        const qsizetype at = text.lastIndexOf(u'@', hostEnd < 0 ? -1 : hostEnd);
        if (at > authority)
            text.remove(authority + 2, at - authority - 1);
    }
    return text;
}

} // namespace velto::shelllog
