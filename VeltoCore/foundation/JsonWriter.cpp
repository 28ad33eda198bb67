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

bool writeScalar(QByteArray &out, const QJsonValue &value)
{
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
    default:
        return false;
    }
}

// One open array or object while writing; the writer keeps these on its own
// stack so that no nesting depth can exhaust the call stack.
struct Container {
    bool isObject = false;
    QJsonArray array;
    QJsonObject object;
    QStringList keys;
    qsizetype next = 0;

    qsizetype size() const { return isObject ? keys.size() : array.size(); }
};

Container open(const QJsonValue &value)
{
    Container c;
    c.isObject = value.isObject();
    if (c.isObject) {
        c.object = value.toObject();
        c.keys = c.object.keys();
        std::sort(c.keys.begin(), c.keys.end(), [](const QString &a, const QString &b) {
            return QStringView(a).compare(QStringView(b)) < 0;
        });
    } else {
        c.array = value.toArray();
    }
    return c;
}

bool writeValue(QByteArray &out, const QJsonValue &root, Style style)
{
    const bool pretty = style == Style::Pretty;
    if (!root.isArray() && !root.isObject())
        return writeScalar(out, root);

    QList<Container> stack;
    auto begin = [&](const QJsonValue &value) {
        Container c = open(value);
        out.append(c.isObject ? '{' : '[');
        if (c.size() == 0) {
            out.append(c.isObject ? '}' : ']');
            return;
        }
        stack.append(std::move(c));
    };
    begin(root);
    while (!stack.isEmpty()) {
        Container &top = stack.last();
        const int depth = static_cast<int>(stack.size()) - 1;
        if (top.next == top.size()) {
            const bool isObject = top.isObject;
            stack.removeLast();
            if (pretty)
                indent(out, depth);
            out.append(isObject ? '}' : ']');
            continue;
        }
        if (top.next > 0)
            out.append(',');
        if (pretty)
            indent(out, depth + 1);
        QJsonValue element;
        if (top.isObject) {
            const QString &key = top.keys.at(top.next);
            writeString(out, key);
            out.append(pretty ? " : " : ":");
            element = top.object.value(key);
        } else {
            element = top.array.at(top.next);
        }
        ++top.next;
        if (element.isArray() || element.isObject()) {
            begin(element); // may grow the stack: `top` is not used after this
        } else if (!writeScalar(out, element)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<QByteArray> write(const QJsonValue &value, Style style)
{
    QByteArray out;
    if (!writeValue(out, value, style))
        return std::nullopt;
    return out;
}

} // namespace velto::JsonWriter
