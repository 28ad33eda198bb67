/*
 * Packs citation keys into a notification and unpacks them again, then writes them in the syntax
 * of the target language. The packing and unpacking functions must agree on the map's field names
 * and on ";" as the separator.
 */
#include "app/model/bibliography/CitationInsertion.h"

#include "app/model/core/NotificationBus.h"

namespace velto::CitationInsertion {

QVariantMap payload(const QStringList &keys, const std::optional<QUuid> &document)
{
    return {{QStringLiteral("key"), keys.join(QStringLiteral("; "))},
            {QStringLiteral("docID"),
             document ? document->toString(QUuid::WithoutBraces).toUpper() : QString()}};
}

void post(const QObject *project, const QStringList &keys, const std::optional<QUuid> &document)
{
    if (keys.isEmpty())
        return;
    NotificationBus::instance().postFor(project, NotificationBus::Name::InsertCitation, payload(keys, document));
}

QStringList keys(const QVariant &object)
{
    QString text;
    // An object of another type leaves the text empty, and the result is then an empty list.
    if (object.typeId() == QMetaType::QVariantMap)
        text = object.toMap().value(QStringLiteral("key")).toString();
    else if (object.typeId() == QMetaType::QString)
        text = object.toString();
    QStringList result;
    for (const QString &part : text.split(u';')) {
        // Only the space character is trimmed; a tab or line break stays in the key. "a; b ;"
        // gives a and b, as the empty last part is dropped.
        qsizetype start = 0;
        qsizetype end = part.size();
        while (start < end && part.at(start) == u' ')
            ++start;
        while (end > start && part.at(end - 1) == u' ')
            --end;
        if (end > start)
            result.append(part.mid(start, end - start));
    }
    return result;
}

QString documentID(const QVariant &object)
{
    // Keys sent as plain text carry no target, so they give the same answer as a map with no
    // document named.
    if (object.typeId() != QMetaType::QVariantMap)
        return QString();
    return object.toMap().value(QStringLiteral("docID")).toString();
}

QString markdownCitation(const QStringList &keys)
{
    // An empty list gives "[]" here but an empty text in the Typst form, so callers check for keys
    // first if they want neither.
    QStringList cited;
    for (const QString &key : keys)
        cited.append(u'@' + key);
    return u'[' + cited.join(QStringLiteral("; ")) + u']';
}

QString typstCitation(const QStringList &keys)
{
    QStringList cited;
    for (const QString &key : keys)
        cited.append(QStringLiteral("#cite(<") + key + QStringLiteral(">)"));
    return cited.join(u' ');
}

} // namespace velto::CitationInsertion
