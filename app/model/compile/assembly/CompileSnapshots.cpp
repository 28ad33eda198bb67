/*
 * Stores a snapshot of each compiled document unless the joined texts hash to the digest already
 * recorded for the project. Control runs through three steps: plan reads the preferences and the
 * clock from the model, take hashes and writes using only its arguments, and record puts the new
 * digest back into the preferences. snapshotCompiledDocuments runs them in that order with the
 * model's own texts. The digest depends on the order of the texts, which compiledDocuments fixes
 * as binder order.
 */
#include <QCoreApplication>
#include "app/model/compile/assembly/CompileSnapshots.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/history/ContentHash.h"
#include "VeltoCore/history/SnapshotStore.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace velto::CompileSnapshots {

namespace {

bool isSpecialFolder(const BinderItem &item)
{
    if (!item.isFolder)
        return false;
    static const QStringList fixed = {QStringLiteral("Research"), QStringLiteral("Bibliography"),
                                      QStringLiteral("Templates"), QStringLiteral("Trash")};
    // Titles are compared exactly, and a "Journal" folder counts as special only while it is left
    // out of compile.
    return fixed.contains(item.title) || (item.title == u"Journal" && !item.includeInCompile);
}

QString localDateTime(const QDateTime &when)
{
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort));
    // ICU may give no formatter; the label then carries an ISO date instead.
    if (!format)
        return when.toLocalTime().toString(Qt::ISODate);
    icu::UnicodeString text;
    format->format(UDate(when.toMSecsSinceEpoch()), text);
    // Both string types hold UTF-16. The length is passed along because the ICU buffer need not
    // end in a null.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

QString compiledHashKey(const ProjectModel &model)
{
    return QLatin1String(lastCompiledHashPrefix) + model.projectURL();
}

QStringList hexByteStrings(const QByteArray &bytes)
{
    QStringList digits;
    digits.reserve(bytes.size());
    // The cast to quint8 prevents sign extension: where char is signed, the byte 0xE9 would
    // otherwise print as "ffffffe9" and not "e9".
    for (char byte : bytes)
        digits.append(QString::asprintf("%02x", unsigned(quint8(byte))));
    return digits;
}

QString compiledStateDigest(const QStringList &texts)
{
    // The separator keeps document boundaries in the hash: "ab", "c" and "a", "bc" give different
    // digests.
    return hexByteStrings(ContentHash::sha256(texts.join(QChar(0x0001)))).join(QString());
}

QString snapshotLabel(const QString &outputName, const QDateTime &when)
{
    return QCoreApplication::translate("CompileSnapshots", "Compiled to %1 — %2").arg(outputName, localDateTime(when));
}

QList<BinderItem> compiledDocuments(ProjectModel &model, const std::optional<IdSet> &selection)
{
    return compiledDocuments(model.root(), selection);
}

QList<BinderItem> compiledDocuments(const BinderItem &root, const std::optional<IdSet> &selection)
{
    // The Trash is the first top-level folder of that name, as the model finds it.
    IdSet inTrash;
    for (const BinderItem &top : root.children) {
        if (!top.isFolder || top.title != QLatin1String("Trash"))
            continue;
        for (const auto &[item, depth] : top.flattened(0)) {
            Q_UNUSED(depth);
            inTrash.insert(item.id);
        }
        break;
    }
    IdSet chosen;
    if (selection) {
        for (const QUuid &id : *selection) {
            // An id no longer in the binder is skipped, so a selection of only such ids yields no
            // documents.
            const auto item = root.find(id);
            if (!item)
                continue;
            chosen.insert(item->id);
            for (const auto &[below, depth] : item->flattened(0)) {
                Q_UNUSED(depth);
                chosen.insert(below.id);
            }
        }
    } else {
        for (const BinderItem &top : root.children) {
            if (isSpecialFolder(top))
                continue;
            chosen.insert(top.id);
            for (const auto &[below, depth] : top.flattened(0)) {
                Q_UNUSED(depth);
                chosen.insert(below.id);
            }
        }
    }
    QList<BinderItem> documents;
    // Walking the whole binder and filtering keeps binder order and lists a document once, even
    // when the selection names both it and its folder.
    for (const auto &[item, depth] : root.flattened(0)) {
        Q_UNUSED(depth);
        if (item.isFolder || item.isResource || item.isBib() || item.isMetadata() || inTrash.contains(item.id))
            continue;
        // An explicit selection overrides includeInCompile; the flag counts only when the whole
        // manuscript is compiled.
        if (!chosen.contains(item.id) || (!selection && !item.includeInCompile))
            continue;
        documents.append(item);
    }
    return documents;
}

std::optional<Plan> plan(ProjectModel &model, const QString &outputName)
{
    Preferences &preferences = model.preferences();
    // A preference that was never set counts as on.
    if (preferences.contains(QLatin1String(snapshotOnCompileKey))
        && !preferences.boolValue(QLatin1String(snapshotOnCompileKey), true))
        return std::nullopt;
    if (model.projectURL().isEmpty())
        return std::nullopt;
    // One reading of the clock serves both the label and the snapshots, so the two agree.
    const QDateTime now = model.now();
    return Plan{model.projectURL(), preferences.stringValue(compiledHashKey(model)), snapshotLabel(outputName, now),
                now};
}

Taken take(const Plan &plan, const QList<BinderItem> &documents, const std::function<QString(const QUuid &)> &textOf)
{
    Taken taken;
    if (documents.isEmpty())
        return taken;
    QStringList texts;
    texts.reserve(documents.size());
    for (const BinderItem &item : documents)
        texts.append(textOf(item.id));
    taken.digest = compiledStateDigest(texts);
    // Unchanged texts return with written at 0, which also keeps the caller from recording again.
    if (plan.recordedDigest == taken.digest)
        return taken;
    const SnapshotStore store(plan.projectFolder);
    for (qsizetype i = 0; i < documents.size(); ++i) {
        if (store.take(texts.at(i), documents.at(i).id, plan.label, QUuid::createUuid(), plan.now))
            ++taken.written;
    }
    return taken;
}

void record(ProjectModel &model, const QString &digest)
{
    model.preferences().setString(compiledHashKey(model), digest);
}

int snapshotCompiledDocuments(ProjectModel &model, const QString &outputName,
                              const std::optional<IdSet> &selection)
{
    const std::optional<Plan> planned = plan(model, outputName);
    if (!planned)
        return 0;
    const Taken taken = take(*planned, compiledDocuments(model, selection),
                             [&model](const QUuid &id) { return model.documentText(id); });
    // When nothing was written the old digest stays, so the next compile of the same texts tries
    // again.
    if (taken.written > 0)
        record(model, taken.digest);
    return taken.written;
}

} // namespace velto::CompileSnapshots
