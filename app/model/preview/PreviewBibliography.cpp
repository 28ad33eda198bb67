/*
 * Cuts a project's BibTeX down to the entries one text can cite and returns the path of a small
 * file holding them. A plan is first turned into a signature without building anything; citedFile
 * then finds or builds the index for that signature, gathers the text's keys, cuts the combined
 * text and writes the result under a name made from its content. The kept indexes and the list of
 * written files are shared by the whole process and guarded by one mutex. An index is matched by
 * signature alone, so a change in the sources is noticed once sources() has been called again.
 */
#include "app/model/preview/PreviewBibliography.h"

#include "app/model/compile/tools/PrivateScratch.h"

#include "VeltoCore/foundation/Regex.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace velto::PreviewBibliography {

size_t fileStamp(const QString &path)
{
    const QFileInfo info(path);
    // A missing file hashes with size -1 and an empty one with size 0, so creating or deleting a
    // file changes its stamp too.
    return qHashMulti(0, path, info.exists() ? info.size() : -1,
                      info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0);
}

namespace {

// The characters a citation key may hold after its first one, besides
// letters and digits (pandoc's rule); a key ends at any other.
bool isKeyPunctuation(QChar c) { return QStringLiteral(":.#$%&-+?<>~/_").contains(c); }

// The index of one combined text, kept while its sources do not change.
struct Indexed {
    size_t signature = 0;
    QString text;
    QList<BibTeXEntryRanges::EntryRange> ranges;
};

// The indexes of the projects previewed lately (one per window, a few
// windows), newest last, and the files written lately, oldest first (a
// render still running may read one, so a few stay).
struct Index {
    QMutex lock;
    QList<Indexed> projects;
    QStringList written;
};

constexpr qsizetype keptIndexes = 4;

Index &index()
{
    static Index shared;
    return shared;
}

// Atomic because indexBuilds() reads the count without taking the index's lock.
std::atomic<int> &builds()
{
    static std::atomic<int> count{0};
    return count;
}

constexpr qsizetype keptFiles = 8;

// The caller holds the lock and keeps it while using the result, which refers into the list: a
// later call may move or drop that element. Building under the lock also lets two renders of the
// same sources share one build.
const Indexed &indexFor(Index &shared, const Sources &sources)
{
    for (qsizetype i = 0; i < shared.projects.size(); ++i) {
        if (shared.projects[i].signature == sources.signature) {
            // A hit moves to the end, so the front holds the index unused for longest; with four
            // kept, a fifth signature pushes that one out.
            shared.projects.move(i, shared.projects.size() - 1);
            return shared.projects.last();
        }
    }
    Indexed made;
    made.signature = sources.signature;
    made.text = BibliographySources::combinedBibTeX(sources.plan);
    made.ranges = BibTeXEntryRanges::ranges(made.text);
    ++builds();
    shared.projects.append(std::move(made));
    while (shared.projects.size() > keptIndexes)
        shared.projects.removeFirst();
    return shared.projects.last();
}

// The parents an entry names ("crossref = {key}", "xdata = {a, b}").
QStringList parentKeys(QStringView entry)
{
    static const Regex field(QStringLiteral("(?i)\\b(?:crossref|xdata)\\s*=\\s*[{\"]?\\s*([^}\"]*)"));
    QStringList keys;
    const QString text = entry.toString();
    for (const RegexMatch &match : field.allMatches(text)) {
        for (const QString &key : match.captured(1).split(u',', Qt::SkipEmptyParts)) {
            const QString trimmed = key.trimmed();
            if (!trimmed.isEmpty())
                keys.append(trimmed);
        }
    }
    return keys;
}

} // namespace

std::optional<Sources> sources(const BibliographySources::Plan &plan)
{
    Sources made;
    made.plan = plan;
    if (made.plan.bibtex.isEmpty())
        return std::nullopt;
    size_t signature = 0;
    for (const BibliographySources::Plan::Source &source : made.plan.bibtex) {
        // The tags 1 and 2 keep an open document's text and a file's stamp apart. Each step hashes
        // in the previous result, so the order of the sources counts as well.
        signature = source.text ? qHashMulti(signature, 1, *source.text)
                                : qHashMulti(signature, 2, fileStamp(source.path), source.external);
    }
    made.signature = signature;
    return made;
}

size_t cslJSONSignature(const BibliographySources::Plan &plan)
{
    size_t signature = 0;
    for (const QString &path : plan.cslJSONFiles)
        signature = qHashMulti(signature, fileStamp(path));
    return signature;
}

QSet<QString> citableKeys(const QString &markdown)
{
    QSet<QString> keys;
    const qsizetype size = markdown.size();
    for (qsizetype at = markdown.indexOf(u'@'); at >= 0; at = markdown.indexOf(u'@', at + 1)) {
        const qsizetype start = at + 1;
        if (start >= size)
            break;
        if (markdown.at(start) == u'*') {
            keys.insert(QStringLiteral("*"));
            continue;
        }
        // A braced key is taken whole, whatever characters it holds; "@{}" and a brace that is not
        // closed add nothing.
        if (markdown.at(start) == u'{') {
            const qsizetype close = markdown.indexOf(u'}', start + 1);
            if (close > start + 1)
                keys.insert(markdown.mid(start + 1, close - start - 1));
            continue;
        }
        qsizetype end = start;
        while (end < size && (markdown.at(end).isLetterOrNumber() || isKeyPunctuation(markdown.at(end))))
            ++end;
        // "@doe2020." and "@doe2020," cite doe2020; "@a.b" may be a key of
        // its own: both are taken.
        QString key = markdown.mid(start, end - start);
        // "@doe2020." adds "doe2020.", then drops the full stop, adds "doe2020" and stops at the
        // digit. "@a.b" ends in a letter at once and adds just "a.b".
        while (!key.isEmpty()) {
            keys.insert(key);
            if (key.back().isLetterOrNumber())
                break;
            key.chop(1);
        }
    }
    return keys;
}

QString citedText(const QString &bibtex, const QList<BibTeXEntryRanges::EntryRange> &ranges,
                  const QSet<QString> &keys)
{
    if (keys.contains(QStringLiteral("*")))
        return bibtex;
    // The wanted keys and, level by level, the parents they name.
    QHash<QString, QList<qsizetype>> byKey;
    // A key may stand on several entries; all their positions are kept, so duplicates are chosen
    // together.
    for (qsizetype i = 0; i < ranges.size(); ++i)
        byKey[ranges[i].key].append(i);
    QSet<qsizetype> chosen;
    QList<QString> pending(keys.begin(), keys.end());
    // Each key is queued at most once, so entries that name each other as parents do not loop.
    QSet<QString> seen(keys);
    while (!pending.isEmpty()) {
        const QString key = pending.takeLast();
        for (const qsizetype i : byKey.value(key)) {
            if (chosen.contains(i))
                continue;
            chosen.insert(i);
            const TextRange range = ranges[i].range;
            for (const QString &parent : parentKeys(QStringView(bibtex).mid(range.location, range.length))) {
                if (!seen.contains(parent)) {
                    seen.insert(parent);
                    pending.append(parent);
                }
            }
        }
    }
    // The text outside entries, and the chosen entries, in their order.
    QString out;
    qsizetype position = 0;
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        const TextRange range = ranges[i].range;
        if (range.location > position)
            out += QStringView(bibtex).mid(position, range.location - position);
        if (chosen.contains(i))
            out += QStringView(bibtex).mid(range.location, range.length);
        // The ranges are expected in text order. Taking the larger end keeps the position from
        // moving back when one range lies inside another, which would copy text twice.
        position = std::max(position, qsizetype(range.end()));
    }
    if (position < bibtex.size())
        out += QStringView(bibtex).mid(position);
    return out;
}

std::optional<QString> citedFile(const Sources &sources, const QString &markdown)
{
    const QString folder = PrivateScratch::folder();
    if (folder.isEmpty())
        return std::nullopt;
    Index &shared = index();
    QMutexLocker locker(&shared.lock);
    const Indexed &indexed = indexFor(shared, sources);
    if (indexed.text.trimmed().isEmpty())
        return std::nullopt;
    const QByteArray bytes = citedText(indexed.text, indexed.ranges, citableKeys(markdown)).toUtf8();
    const QString name = QStringLiteral("velto-cited-")
        + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16))
        + QStringLiteral(".bib");
    const QString path = QDir(folder).filePath(name);
    // The name comes from the bytes, so a text edit that leaves the cited entries alone finds its
    // file already there and skips the write. The mode 0600 lets just the owner read and write it.
    if (!QFileInfo(path).isFile() && !PrivateScratch::replaceFile(path, bytes, 0600))
        return std::nullopt;
    // A reused path becomes the newest again, so the file about to be returned is not among those
    // removed when more than eight are listed.
    shared.written.removeAll(path);
    shared.written.append(path);
    while (shared.written.size() > keptFiles)
        QFile::remove(shared.written.takeFirst());
    return path;
}

int indexBuilds() { return builds().load(); }

} // namespace velto::PreviewBibliography
