#include "app/model/review/WordChangeSpans.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/WordMarkup.h"

#include <QRegularExpression>

namespace velto::WordChangeSpans {

namespace {

// A quoted attribute value of a span: backslash and double quote escaped.
QString attributeValue(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        out += (c == u'\n' || c == u'\r') ? QChar(u' ') : c;
    }
    return out;
}

// Brackets that do not pair up within the text would end the span early or
// open one that never ends: then every bracket is a character.
QString withSafeBrackets(const QString &text)
{
    int depth = 0;
    bool balanced = true;
    for (qsizetype i = 0; i < text.size() && balanced; ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            ++i;
        } else if (c == u'[') {
            ++depth;
        } else if (c == u']') {
            balanced = --depth >= 0;
        }
    }
    if (balanced && depth == 0)
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c == u'[' || c == u']')
            out += u'\\';
        out += c;
    }
    return out;
}

QString blankReferences(QStringView blanks)
{
    QString out;
    for (const QChar c : blanks)
        out += c == u'\t' ? QStringLiteral("&#9;") : QStringLiteral("&#32;");
    return out;
}

QString span(const QString &text, const QString &kind, const QString &attributes)
{
    qsizetype lead = 0;
    while (lead < text.size() && text.at(lead).isSpace())
        ++lead;
    qsizetype trail = 0;
    while (trail < text.size() - lead && text.at(text.size() - 1 - trail).isSpace())
        ++trail;
    const QString core = text.mid(lead, text.size() - lead - trail);
    return u'[' + blankReferences(QStringView(text).first(lead)) + withSafeBrackets(core)
        + blankReferences(QStringView(text).last(trail)) + QStringLiteral("]{.") + kind + attributes + u'}';
}

QString changeOf(const QString &text, const QString &kind, const QString &author, const QDateTime &date,
                 bool atParagraphStart)
{
    if (text.isEmpty())
        return QString();
    const QString when = WordMarkup::wordDate(date);
    const QString attributes =
        QStringLiteral(" author=\"") + attributeValue(author) + QStringLiteral("\" date=\"") + when + u'"';
    // The paragraph mark, where the converter will put the paragraph's end.
    const QString mark = CriticMarkup::rawInline(QStringLiteral("<w:") + (kind == u"insertion" ? QStringLiteral("ins") : QStringLiteral("del"))
                                                     + QStringLiteral(" w:id=\"0\" w:author=\"")
                                                     + WordMarkup::xmlEscapedWithApostrophe(author)
                                                     + QStringLiteral("\" w:date=\"") + when + QStringLiteral("\"/>"),
                                                 QStringLiteral("openxml"));
    static const QRegularExpression paragraphBreak(QStringLiteral("\\n[ \\t]*\\n(?:[ \\t]*\\n)*"));
    // What opens a block (a heading, a list item, a quotation) stays outside
    // the span, so the block stays what it is.
    static const QRegularExpression blockStart(
        QStringLiteral("^(?:#{1,6}[ \\t]+|[-*+][ \\t]+|\\d{1,9}[.)][ \\t]+|>[ \\t]?)+"));
    QString out;
    qsizetype at = 0;
    bool first = !atParagraphStart;
    while (at <= text.size()) {
        const QRegularExpressionMatch next = paragraphBreak.match(text, at);
        const qsizetype end = next.hasMatch() ? next.capturedStart() : text.size();
        QString piece = text.mid(at, end - at);
        if (!first) {
            const QRegularExpressionMatch opening = blockStart.match(piece);
            if (opening.hasMatch()) {
                out += opening.captured();
                piece = piece.mid(opening.capturedLength());
            }
        }
        if (!piece.isEmpty())
            out += span(piece, kind, attributes);
        if (!next.hasMatch())
            break;
        out += mark + next.captured();
        at = next.capturedEnd();
        first = false;
    }
    return out;
}

} // namespace

QString change(const QString &deleted, const QString &inserted, const QString &author, const QDateTime &date,
               bool atParagraphStart)
{
    const QString name = author.isEmpty() ? QStringLiteral("Velto") : author;
    // An insertion after a deletion that ends its paragraph's text begins
    // no paragraph of its own.
    return changeOf(deleted, QStringLiteral("deletion"), name, date, atParagraphStart)
        + changeOf(inserted, QStringLiteral("insertion"), name, date, atParagraphStart && deleted.isEmpty());
}

} // namespace velto::WordChangeSpans
