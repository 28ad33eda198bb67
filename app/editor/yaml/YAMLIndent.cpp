/*
 * Counts the leading spaces, then looks back past trailing blanks for a colon: "  key: " gives
 * four spaces and "  key: v" gives two.
 */
#include "app/editor/yaml/YAMLIndent.h"

namespace velto {

QString yamlIndentAfterReturn(const QString &lineBeforeCaret)
{
    qsizetype spaces = 0;
    while (spaces < lineBeforeCaret.size() && lineBeforeCaret.at(spaces) == u' ')
        ++spaces;
    QString indent(spaces, u' ');
    qsizetype end = lineBeforeCaret.size();
    while (end > 0 && (lineBeforeCaret.at(end - 1) == u' ' || lineBeforeCaret.at(end - 1) == u'\t'))
        --end;
    if (end > 0 && lineBeforeCaret.at(end - 1) == u':')
        indent += QStringLiteral("  ");
    return indent;
}

} // namespace velto
