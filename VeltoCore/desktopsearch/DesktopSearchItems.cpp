/*
 * Builds the items that the desktop's search index holds for a project and its documents, and
 * reads their identifiers back. documentItem joins the pieces: the identifier comes from the
 * project's domain, the description from documentSummary and the text from indexedText. The
 * functions share no state; both limits are applied by firstCharacters, which cuts between whole
 * characters.
 */
#include "VeltoCore/desktopsearch/DesktopSearchItems.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/foundation/Uuid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace velto::DesktopSearch {

namespace {

// The first `limit` grapheme clusters; counting them is needed only when
// the text has more UTF-16 units than that.
QString firstCharacters(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    const QList<TextRange> clusters = Unicode::graphemeClusters(text);
    if (clusters.size() <= limit)
        return text;
    // Indexes count from 0, so the cluster at `limit` is the first one too many, and its start is
    // where the kept text ends.
    return text.left(clusters.at(limit).location);
}

bool isSpaceNotBreak(QChar c)
{
    return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

QString domainIdentifier(const QString &projectFolder)
{
    QString path = QDir::cleanPath(projectFolder);
    // The size test keeps the root folder "/" from being chopped to an empty path, which
    // parseIdentifier would reject.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return QString::fromUtf16(identifierPrefix) + path;
}

QString documentIdentifier(const QString &domain, const QUuid &item)
{
    return domain + u'|' + UuidText::format(item);
}

std::optional<ParsedIdentifier> parseIdentifier(const QString &identifier)
{
    const QString prefix = QString::fromUtf16(identifierPrefix);
    if (!identifier.startsWith(prefix))
        return std::nullopt;
    const QString rest = identifier.mid(prefix.size());
    const qsizetype bar = rest.indexOf(u'|');
    const QString path = bar < 0 ? rest : rest.left(bar);
    if (path.isEmpty())
        return std::nullopt;
    ParsedIdentifier parsed;
    parsed.projectFolder = path;
    // A bad UUID doesn't spoil the rest: "velto-project:/w/Novel.velto|x" still gives the folder
    // "/w/Novel.velto", with no item.
    if (bar >= 0)
        parsed.item = UuidText::parse(QStringView(rest).mid(bar + 1));
    return parsed;
}

// For "# One", a blank line and "  Rain fell. " the result is "Rain fell."; a text with no fitting
// line gives an empty string.
QString documentSummary(QStringView text)
{
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView line = text.mid(start, end - start);
        // Moved on before the tests below, so that `continue` goes to the next line; after the
        // last line it passes the text's size and ends the loop.
        start = end + 1;
        while (!line.isEmpty() && (isSpaceNotBreak(line.front()) || line.front() == u'\r'))
            line = line.mid(1);
        while (!line.isEmpty() && (isSpaceNotBreak(line.back()) || line.back() == u'\r'))
            line.chop(1);
        // Tested after trimming, so an indented heading or picture is skipped too.
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u"---") || line.startsWith(u"![")
            || line.startsWith(u'<'))
            continue;
        return firstCharacters(line.toString(), summaryLimit);
    }
    return QString();
}

QString indexedText(const QString &text)
{
    return firstCharacters(text, textLimit);
}

QString projectName(const QString &projectFolder)
{
    // Only the last extension goes: "Novel.v2.velto" gives "Novel.v2".
    return QFileInfo(QDir::cleanPath(projectFolder)).completeBaseName();
}

Item projectItem(const QString &projectFolder)
{
    Item item;
    item.identifier = domainIdentifier(projectFolder);
    item.title = projectName(projectFolder);
    item.description = QCoreApplication::translate("DesktopSearch", "Velto Writer project");
    item.file = QDir::cleanPath(projectFolder);
    item.keywords = {QStringLiteral("Velto"), QStringLiteral("Velto Writer"), QStringLiteral("manuscript")};
    return item;
}

Item documentItem(const QString &projectFolder, const DocumentSource &document, const QDateTime &indexedAt)
{
    Item item;
    item.identifier = documentIdentifier(domainIdentifier(projectFolder), document.id);
    item.title = document.title.isEmpty() ? QCoreApplication::translate("DesktopSearch", "Untitled") : document.title;
    item.description = documentSummary(document.text);
    item.file = document.file;
    item.keywords = document.keywords;
    item.keywords << projectName(projectFolder) << QStringLiteral("Velto Writer");
    item.text = indexedText(document.text);
    item.container = projectName(projectFolder);
    // The caller's indexing time, not the file's own modification time.
    item.modified = indexedAt;
    return item;
}

qint64 fingerprint(const DocumentSource &document)
{
    // Seeded per run (Qt's seed), which is all a fingerprint compared within
    // one run needs; the count keeps ["a b"] apart from ["a", "b"].
    size_t hash = qHashMulti(0, document.title, document.text, document.keywords.size());
    for (const QString &keyword : document.keywords)
        hash = qHashMulti(hash, keyword);
    return qint64(hash);
}

} // namespace velto::DesktopSearch
