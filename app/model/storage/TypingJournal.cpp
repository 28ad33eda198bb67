/*
 * Mirrors the typed text of one document in a journal file, so that the text can be rebuilt from
 * it. The file has two header lines, for the base digest and the document path, then a T record
 * with the full text. After that, record appends an S record with the one changed span for each
 * new text, and read replays the records in order. Another document or base digest makes record
 * start the file afresh, and a failed append discards it. m_recorded must equal what a replay
 * gives, because the next span is counted from it.
 */
#include "app/model/storage/TypingJournal.h"

#include "VeltoCore/foundation/FileFaults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <utility>

namespace velto {

namespace {

const QByteArray journalMagic = QByteArrayLiteral("velto-typing 1");

QByteArray journalDigestText(const QByteArray &digest)
{
    // The dash keeps the field filled when there is no digest; read turns it back into an empty
    // one.
    return digest.isEmpty() ? QByteArrayLiteral("-") : digest.toHex();
}

bool writeJournalBytes(const QString &path, const QByteArray &bytes, bool truncate)
{
    if (FileFaults::check(FileFaults::Step::open, path) || FileFaults::check(FileFaults::Step::write, path))
        return false;
    QFile file(path);
    // Unbuffered, so the bytes go to the system within the write call and a failure shows in its
    // result.
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | QIODevice::Unbuffered | (truncate ? QIODevice::Truncate : QIODevice::Append);
    if (!file.open(mode))
        return false;
    // Access is narrowed to the owner while the file is still empty, before typed text goes in.
    // Appends find these permissions already set.
    if (truncate)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(bytes) == bytes.size();
}

QByteArray journalRecord(char kind, const QList<qsizetype> &numbers, const QString &text)
{
    // The last number of a record is its length in UTF-8 bytes, so the text may itself contain
    // line feeds. Putting "brave " in at position 6 gives the line "S 6 0 6", then the text and a
    // closing line feed.
    const QByteArray utf8 = text.toUtf8();
    QByteArray line(1, kind);
    for (const qsizetype number : numbers)
        line += ' ' + QByteArray::number(qint64(number));
    line += ' ' + QByteArray::number(qint64(utf8.size())) + '\n';
    return line + utf8 + '\n';
}

// Reads one line from `pos`; false at the end or without its line feed.
bool takeJournalLine(const QByteArray &bytes, qsizetype &pos, QByteArray &line)
{
    const qsizetype end = bytes.indexOf('\n', pos);
    if (end < 0)
        return false;
    line = bytes.mid(pos, end - pos);
    pos = end + 1;
    return true;
}

// The numbers after a record's kind, all of them non-negative.
std::optional<QList<qint64>> journalNumbers(const QByteArray &line, int count)
{
    const QList<QByteArray> parts = line.mid(1).trimmed().split(' ');
    if (parts.size() != count)
        return std::nullopt;
    QList<qint64> numbers;
    for (const QByteArray &part : parts) {
        bool ok = false;
        const qint64 number = part.toLongLong(&ok);
        if (!ok || number < 0)
            return std::nullopt;
        numbers << number;
    }
    return numbers;
}

// The record's text of `size` bytes and its line feed; false when cut short.
bool takeJournalText(const QByteArray &bytes, qsizetype &pos, qint64 size, QString &text)
{
    // One byte is kept back for the line feed, and the subtraction avoids overflow with a huge
    // size. This test must come first, as it keeps the index of the second one in range.
    if (size > bytes.size() - pos - 1 || bytes.at(pos + size) != '\n')
        return false;
    text = QString::fromUtf8(bytes.constData() + pos, size);
    pos += size + 1;
    return true;
}

bool isHighSurrogate(QChar c) { return c.isHighSurrogate(); }
bool isLowSurrogate(QChar c) { return c.isLowSurrogate(); }

} // namespace

QString TypingJournal::defaultFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/Velto/Typing");
}

QString TypingJournal::journalPath(const QString &folder, const QString &documentPath)
{
    // The path is cleaned before hashing, so "/a/../b.txt" and "/b.txt" lead to the same journal.
    // Half of the hash, 32 hex digits, names the file.
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(documentPath).toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return folder + u'/' + QString::fromLatin1(key) + QStringLiteral(".typing");
}

std::optional<TypingJournal::Contents> TypingJournal::read(const QString &folder, const QString &documentPath)
{
    QFile file(journalPath(folder, documentPath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    qsizetype pos = 0;
    QByteArray line;
    if (!takeJournalLine(bytes, pos, line) || !line.startsWith(journalMagic + ' '))
        return std::nullopt;
    const QByteArray base = line.mid(journalMagic.size() + 1).trimmed();
    Contents contents;
    if (base != "-")
        contents.baseDigest = QByteArray::fromHex(base);
    // The journal names its document: another path that happens to share
    // the file name is never given its text.
    if (!takeJournalLine(bytes, pos, line) || !line.startsWith("path ")
        || QUrl::fromPercentEncoding(line.mid(5)) != QDir::cleanPath(documentPath))
        return std::nullopt;
    bool whole = false;
    // Replay stops at the first record that is cut short or malformed and keeps the text built so
    // far, so an append that was broken off loses its own change and not the earlier ones.
    while (pos < bytes.size() && takeJournalLine(bytes, pos, line) && !line.isEmpty()) {
        QString text;
        if (line.at(0) == 'T') {
            const std::optional<QList<qint64>> numbers = journalNumbers(line, 1);
            if (!numbers || !takeJournalText(bytes, pos, numbers->at(0), text))
                break;
            contents.text = text;
            // Spans need a text to apply to: an S record before the first T ends the replay, and a
            // journal without a whole T record gives nothing.
            whole = true;
        } else if (line.at(0) == 'S' && whole) {
            const std::optional<QList<qint64>> numbers = journalNumbers(line, 3);
            if (!numbers || !takeJournalText(bytes, pos, numbers->at(2), text))
                break;
            const qint64 at = numbers->at(0);
            const qint64 cut = numbers->at(1);
            // Position and cut count UTF-16 units of the text replayed so far. Subtracting `at`,
            // already known to fit, avoids an overflow in at + cut.
            if (at > contents.text.size() || cut > contents.text.size() - at)
                break;
            contents.text.replace(at, cut, text);
        } else {
            break;
        }
    }
    if (!whole)
        return std::nullopt;
    return contents;
}

void TypingJournal::remove(const QString &folder, const QString &documentPath)
{
    QFile::remove(journalPath(folder, documentPath));
}

TypingJournal::TypingJournal(QString folder) : m_folder(std::move(folder)) {}

bool TypingJournal::record(const QString &documentPath, const QByteArray &baseDigest, const QString &text)
{
    // Spans are only valid against the same document and base, so a change of either writes a new
    // header and full text.
    if (!isOpen() || documentPath != m_documentPath || baseDigest != m_baseDigest)
        return start(documentPath, baseDigest, text);
    if (text == m_recorded)
        return true;
    // One change between the recorded text and this one: what is common at
    // both ends stays, and no end cuts a surrogate pair in two.
    const QString &before = m_recorded;
    const qsizetype shorter = std::min(before.size(), text.size());
    qsizetype prefix = 0;
    // From "hello world" to "hello brave world" the prefix is 6 and the suffix 5, so nothing is
    // cut and "brave " is put in.
    while (prefix < shorter && before.at(prefix) == text.at(prefix))
        ++prefix;
    // Half a surrogate pair cannot be written as UTF-8. If one emoji replaces another with the
    // same first half, the prefix drops from 1 to 0 and the whole pair goes into the record.
    if (prefix > 0 && isHighSurrogate(before.at(prefix - 1)))
        --prefix;
    qsizetype suffix = 0;
    // The suffix may not reach into the prefix: from "aa" to "a" the prefix is 1, the suffix stays
    // 0 and one unit is cut.
    while (suffix < shorter - prefix && before.at(before.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
        ++suffix;
    if (suffix > 0 && isLowSurrogate(before.at(before.size() - suffix)))
        --suffix;
    const qsizetype cut = before.size() - prefix - suffix;
    const QString put = text.mid(prefix, text.size() - prefix - suffix);
    if (!writeJournalBytes(journalPath(m_folder, documentPath), journalRecord('S', {prefix, cut}, put), false)) {
        // A failed append may have left part of a record, and later records behind it would not be
        // replayed, so the journal is dropped. The next call then starts a full one.
        discard();
        return false;
    }
    m_recorded = text;
    return true;
}

bool TypingJournal::start(const QString &documentPath, const QByteArray &baseDigest, const QString &text)
{
    // The journal of the document left behind is removed, so one object does not leave files for
    // several documents.
    if (isOpen() && documentPath != m_documentPath)
        remove(m_folder, m_documentPath);
    // The path is set again only after the full write succeeded, so a failure below does not leave
    // this object claiming a journal.
    m_documentPath.clear();
    if (!QDir().mkpath(m_folder))
        return false;
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Percent-encoding keeps a line feed in a file name from breaking the header into extra lines;
    // slashes stay readable.
    const QByteArray header = journalMagic + ' ' + journalDigestText(baseDigest) + '\n' + QByteArrayLiteral("path ")
                              + QUrl::toPercentEncoding(QDir::cleanPath(documentPath), "/") + '\n';
    if (!writeJournalBytes(journalPath(m_folder, documentPath), header + journalRecord('T', {}, text), true)) {
        // A header or text written only in part is removed, along with what the file held before,
        // since opening it had truncated it.
        remove(m_folder, documentPath);
        return false;
    }
    m_documentPath = documentPath;
    m_baseDigest = baseDigest;
    m_recorded = text;
    return true;
}

void TypingJournal::discard()
{
    if (!isOpen())
        return;
    remove(m_folder, m_documentPath);
    m_documentPath.clear();
    m_baseDigest.clear();
    m_recorded.clear();
}

} // namespace velto
