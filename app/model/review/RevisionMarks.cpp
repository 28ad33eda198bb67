/*
 * Keeps the stretches of text written in each revision pass in step with edits, and stores them in
 * a side file of the project. An edit loads the file on first need, runs the document's marks
 * through afterEdit, starts the save timer and then tells listeners. Each public entry that reads
 * or changes marks calls ensureLoaded first, and save does nothing before that. reset writes out a
 * pending save and forgets everything, so the next use reads the file again.
 */
#include "app/model/review/RevisionMarks.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/JsonWriter.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/SideFileBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>

namespace velto {

namespace RevisionPasses {

QString name(int pass)
{
    static const char *const names[] = {
        "",
        QT_TRANSLATE_NOOP("RevisionPasses", "Pass 1 \u2014 Red"),
        QT_TRANSLATE_NOOP("RevisionPasses", "Pass 2 \u2014 Blue"),
        QT_TRANSLATE_NOOP("RevisionPasses", "Pass 3 \u2014 Green"),
        QT_TRANSLATE_NOOP("RevisionPasses", "Pass 4 \u2014 Orange"),
        QT_TRANSLATE_NOOP("RevisionPasses", "Pass 5 \u2014 Purple"),
    };
    // Passes below 1 have no name and those above 5 take the name of pass 5, while color gives
    // nothing for either.
    const int index = std::clamp(pass, 0, 5);
    return index == 0 ? QString() : QCoreApplication::translate("RevisionPasses", names[index]);
}

std::optional<QColor> color(int pass)
{
    static const QHash<int, QColor> colors{
        {1, QColor(0xFF, 0x3B, 0x30)}, {2, QColor(0x00, 0x7A, 0xFF)}, {3, QColor(0x28, 0xCD, 0x41)},
        {4, QColor(0xFF, 0x95, 0x00)}, {5, QColor(0xAF, 0x52, 0xDE)},
    };
    const auto found = colors.constFind(pass);
    return found == colors.constEnd() ? std::nullopt : std::optional(*found);
}

// Removes d units at w, then inserts n units there. Take a pass 1 mark [10, 20), w = 12, d = 4, n
// = 3 and active pass 2: the removal leaves [10, 16), the insertion splits it into [10, 12) and
// [15, 19), and [12, 15) is added for pass 2. Had pass 1 been active, the three would merge into
// [10, 19).
QList<RevisionPassMark> afterEdit(QList<RevisionPassMark> marks, int activePass, qint64 w, qint64 d, qint64 n)
{
    if (d > 0) {
        const qint64 e = w + d;
        QList<RevisionPassMark> kept;
        kept.reserve(marks.size());
        for (const RevisionPassMark &mark : std::as_const(marks)) {
            const qint64 m = mark.end();
            if (m <= w) {
                kept.append(mark);
            } else if (mark.location >= e) {
                kept.append({mark.pass, mark.location - d, mark.length});
            } else {
                // What is left is the part behind the cut plus the part before it. A mark starting
                // inside the cut moves to w: [14, 20) with [12, 16) removed becomes [12, 16). One
                // wholly inside it has length 0 and is dropped.
                const qint64 length = std::max<qint64>(0, m - e) + std::max<qint64>(0, w - mark.location);
                if (length >= 1)
                    kept.append({mark.pass, std::min(mark.location, w), length});
            }
        }
        marks = kept;
    }
    if (n > 0) {
        QList<RevisionPassMark> moved;
        moved.reserve(marks.size() + 2);
        for (const RevisionPassMark &mark : std::as_const(marks)) {
            const qint64 m = mark.end();
            // A mark ending at w does not grow and one starting at w is pushed along, so new text
            // belongs to the active pass alone.
            if (m <= w) {
                moved.append(mark);
            } else if (mark.location >= w) {
                moved.append({mark.pass, mark.location + n, mark.length});
            } else {
                moved.append({mark.pass, mark.location, w - mark.location});
                moved.append({mark.pass, w + n, m - w});
            }
        }
        // Outside a pass the new text stays unmarked, leaving a gap in a mark that was split.
        if (activePass >= 1)
            moved.append({activePass, w, n});
        marks = moved;
    }
    // Merging looks only at the last mark kept, so marks have to come by location first.
    std::stable_sort(marks.begin(), marks.end(), [](const RevisionPassMark &a, const RevisionPassMark &b) {
        return a.location != b.location ? a.location < b.location : a.pass < b.pass;
    });
    QList<RevisionPassMark> merged;
    merged.reserve(marks.size());
    for (const RevisionPassMark &mark : std::as_const(marks)) {
        if (!merged.isEmpty() && merged.last().pass == mark.pass && mark.location <= merged.last().end()) {
            RevisionPassMark &last = merged.last();
            // The larger end is taken, so a mark lying within the previous one does not shorten
            // it.
            last.length = std::max(last.end(), mark.end()) - last.location;
        } else {
            merged.append(mark);
        }
    }
    return merged;
}

// Empty only when the bytes are not a JSON object. Single bad entries are skipped and the rest is
// kept.
std::optional<QHash<QString, QList<RevisionPassMark>>> decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    // JSON numbers arrive as doubles: 3.0 is taken as 3, while 3.5 or a string is refused.
    const auto integer = [](const QJsonValue &v) -> std::optional<qint64> {
        if (!v.isDouble() || v.toDouble() != double(qint64(v.toDouble())))
            return std::nullopt;
        return qint64(v.toDouble());
    };
    QHash<QString, QList<RevisionPassMark>> store;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QUuid id(it.key());
        if (id.isNull() || !it.value().isArray())
            continue;
        QList<RevisionPassMark> marks;
        for (const QJsonValue &value : it.value().toArray()) {
            const QJsonObject o = value.toObject();
            const auto pass = integer(o.value(QStringLiteral("pass")));
            const auto location = integer(o.value(QStringLiteral("location")));
            const auto length = integer(o.value(QStringLiteral("length")));
            if (!pass || !location || !length || *pass < 1 || *pass > 5 || *location < 0 || *length < 1)
                continue;
            marks.append({*pass, *location, *length});
        }
        // The key is brought to the form documentKey makes, or lookups would miss it. Documents
        // without a usable mark get no entry, which hasMarks relies on.
        if (!marks.isEmpty())
            store.insert(id.toString(QUuid::WithoutBraces).toUpper(), marks);
    }
    return store;
}

QByteArray encode(const QHash<QString, QList<RevisionPassMark>> &store)
{
    QJsonObject object;
    for (auto it = store.begin(); it != store.end(); ++it) {
        QJsonArray marks;
        for (const RevisionPassMark &mark : it.value())
            marks.append(QJsonObject{{QStringLiteral("pass"), mark.pass},
                                     {QStringLiteral("location"), mark.location},
                                     {QStringLiteral("length"), mark.length}});
        object.insert(it.key(), marks);
    }
    return JsonWriter::write(object, JsonWriter::Style::Compact).value_or(QByteArray("{}"));
}

} // namespace RevisionPasses

namespace {

QString documentKey(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// Each mark becomes a list of pass, location and length, in that order.
QVariantList revisionMarkArrays(const QList<RevisionPassMark> &marks)
{
    QVariantList result;
    for (const RevisionPassMark &mark : marks)
        result.append(QVariant(QVariantList{mark.pass, mark.location, mark.length}));
    return result;
}

} // namespace

RevisionMarks::RevisionMarks(ProjectModel &model, QObject *parent) : QObject(parent), m_model(model) {}

QString RevisionMarks::filePath() const
{
    const QString folder = m_model.projectURL();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(fileName));
}

void RevisionMarks::reset()
{
    // A pending save has to run before the store is cleared. It writes to the folder projectURL()
    // gives at that moment, so reset must be called while that is still the folder the marks
    // belong to.
    if (m_saveTimer && m_saveTimer->isActive()) {
        m_saveTimer->stop();
        save();
    }
    m_store.clear();
    m_loaded = false;
    m_keepUnreadable = false;
}

void RevisionMarks::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before reading, so a missing or unreadable file is not tried again until reset.
    m_loaded = true;
    const SideFileBackup::Content file = SideFileBackup::read(m_model.projectURL(), QString::fromLatin1(fileName));
    if (!file.present)
        return;
    // A file that is there but yields no bytes is treated like one that does not decode: the store
    // starts empty and the old file is marked for keeping.
    const auto decoded = file.bytes ? RevisionPasses::decode(*file.bytes) : std::nullopt;
    if (decoded)
        m_store = *decoded;
    else
        m_keepUnreadable = true;
}

QList<RevisionPassMark> RevisionMarks::marks(const QUuid &documentID)
{
    ensureLoaded();
    return m_store.value(documentKey(documentID));
}

bool RevisionMarks::hasMarks(const QUuid &documentID)
{
    ensureLoaded();
    return m_store.contains(documentKey(documentID));
}

void RevisionMarks::recordEdit(const QUuid &documentID, qint64 start, qint64 removed, qint64 inserted)
{
    ensureLoaded();
    const QString doc = documentKey(documentID);
    const QList<RevisionPassMark> current = m_store.value(doc);
    const int pass = m_model.activeRevisionPass();
    // With no marks and no active pass an edit changes nothing. Existing marks still have to
    // shift, even outside a pass.
    if (current.isEmpty() && pass < 1)
        return;
    const QList<RevisionPassMark> next = RevisionPasses::afterEdit(current, pass, start, removed, inserted);
    if (next.isEmpty())
        m_store.remove(doc);
    else
        m_store.insert(doc, next);
    scheduleSave();
    post(doc, next);
    emit changed(documentID);
}

// Without an ID all documents are cleared, and listeners get an empty document key and a null ID.
void RevisionMarks::clear(const std::optional<QUuid> &documentID)
{
    ensureLoaded();
    if (documentID)
        m_store.remove(documentKey(*documentID));
    else
        m_store.clear();
    scheduleSave();
    m_model.editTicker().bump();
    post(documentID ? documentKey(*documentID) : QString(), {});
    emit changed(documentID.value_or(QUuid()));
}

void RevisionMarks::post(const QString &doc, const QList<RevisionPassMark> &marks)
{
    NotificationBus::instance().postFor(&m_model, NotificationBus::Name::RevisionMarksChanged, QVariant(),
                                     QVariantMap{{QStringLiteral("doc"), doc},
                                                 {QStringLiteral("marks"), revisionMarkArrays(marks)}});
}

void RevisionMarks::scheduleSave()
{
    if (!m_saveTimer) {
        m_saveTimer = new QTimer(this);
        m_saveTimer->setSingleShot(true);
        m_saveTimer->setInterval(saveDelayMs);
        connect(m_saveTimer, &QTimer::timeout, this, &RevisionMarks::save);
    }
    // Starting a running timer begins its delay anew, so a run of edits is written once, after it
    // pauses.
    m_saveTimer->start();
}

void RevisionMarks::save()
{
    if (m_saveTimer)
        m_saveTimer->stop();
    const QString root = m_model.projectURL();
    const QString name = QString::fromLatin1(fileName);
    // Before loading, the empty store says nothing about the file; going on would remove marks
    // that were never read.
    if (!m_loaded || root.isEmpty())
        return;
    // If the old bytes cannot be kept, nothing is written and the flag stays set, so the next save
    // tries again.
    if (m_keepUnreadable) {
        // The bytes that could not be read are kept before they are replaced.
        if (!SideFileBackup::keepUnreadable(root, name))
            return;
        m_keepUnreadable = false;
    }
    // No marks means no side file, instead of one holding an empty object.
    if (m_store.isEmpty()) {
        SideFileBackup::remove(root, name);
        return;
    }
    (void)SideFileBackup::write(root, name, RevisionPasses::encode(m_store));
}

} // namespace velto
