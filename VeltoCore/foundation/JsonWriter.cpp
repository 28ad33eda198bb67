#include "VeltoCore/foundation/JsonWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace velto::JsonWriter {

namespace {

void writeString(QByteArray &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '/': out.append("\\/"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            if (c < 0x20) {
                out.append("\\u00");
                out.append(hex[c >> 4]);
                out.append(hex[c & 0xF]);
            } else {
                out.append(static_cast<char>(c));
            }
        }
    }
    out.append('"');
}

bool writeNumber(QByteArray &out, const QJsonValue &value)
{
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong || variant.typeId() == QMetaType::Int) {
        out.append(QByteArray::number(variant.toLongLong()));
        return true;
    }
    const double d = value.toDouble();
    if (!std::isfinite(d))
        return false;
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        out.append(QByteArray::number(static_cast<qint64>(d)));
        return true;
    }
    out.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
    return true;
}

void indent(QByteArray &out, int depth)
{
    out.append('\n');
    out.append(QByteArray(depth * 2, ' '));
}

bool writeValue(QByteArray &out, const QJsonValue &value, Style style, int depth)
{
    const bool pretty = style == Style::Pretty;
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.append("null");
        return true;
    case QJsonValue::Bool:
        out.append(value.toBool() ? "true" : "false");
        return true;
    case QJsonValue::Double:
        return writeNumber(out, value);
    case QJsonValue::String:
        writeString(out, value.toString());
        return true;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        out.append('[');
        if (array.isEmpty()) {
            out.append(']');
            return true;
        }
        bool first = true;
        for (const QJsonValue &element : array) {
            if (!first)
                out.append(',');
            first = false;
            if (pretty)
                indent(out, depth + 1);
            if (!writeValue(out, element, style, depth + 1))
                return false;
        }
        if (pretty)
            indent(out, depth);
        out.append(']');
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        out.append('{');
        if (object.isEmpty()) {
            out.append('}');
            return true;
        }
        QStringList keys = object.keys();
        std::sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
            return QStringView(a).compare(QStringView(b)) < 0;
        });
        bool first = true;
        for (const QString &key : keys) {
            if (!first)
                out.append(',');
            first = false;
            if (pretty)
                indent(out, depth + 1);
            writeString(out, key);
            out.append(pretty ? " : " : ":");
            if (!writeValue(out, object.value(key), style, depth + 1))
                return false;
        }
        if (pretty)
            indent(out, depth);
        out.append('}');
        return true;
    }
    }
    return false;
}

} // namespace

std::optional<QByteArray> write(const QJsonValue &value, Style style)
{
    QByteArray out;
    if (!writeValue(out, value, style, 0))
        return std::nullopt;
    return out;
}

} // namespace velto::JsonWriter
