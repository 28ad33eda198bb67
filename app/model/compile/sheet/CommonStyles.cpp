/*
 * Keeps a fixed table that pairs each citation style's shown name with its file name and hands it
 * out by reference, so callers share one list.
 */
#include "app/model/compile/sheet/CommonStyles.h"

namespace velto::CommonStyles {

const QList<Style> &all()
{
    // Built on the first call and only once, even with several threads calling, as C++ guarantees
    // for a local static.
    static const QList<Style> styles{
        {QStringLiteral("APA (7th edition)"), QStringLiteral("apa.csl")},
        {QStringLiteral("American Geophysical Union"), QStringLiteral("american-geophysical-union.csl")},
        {QStringLiteral("Chicago (author–date)"), QStringLiteral("chicago-author-date.csl")},
        {QStringLiteral("Chicago (notes & bibliography)"), QStringLiteral("chicago-note-bibliography.csl")},
        {QStringLiteral("IEEE"), QStringLiteral("ieee.csl")},
        {QStringLiteral("MLA (9th edition)"), QStringLiteral("modern-language-association.csl")},
        {QStringLiteral("Nature"), QStringLiteral("nature.csl")},
        {QStringLiteral("Vancouver"), QStringLiteral("vancouver.csl")},
    };
    return styles;
}

} // namespace velto::CommonStyles
