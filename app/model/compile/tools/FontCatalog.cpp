/*
 * Asks fontconfig for the family names once, keeps them for the life of the process, and filters
 * candidate lists against them.
 */
#include "app/model/compile/tools/FontCatalog.h"

#include <fontconfig/fontconfig.h>

namespace velto::FontCatalog {

namespace {

QSet<QString> readFamilies()
{
    QSet<QString> families;
    if (!FcInit())
        return families;
    // An empty pattern matches every font; the object set limits the answer to family names.
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    if (fonts) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8 *family = nullptr;
            // The strings belong to the font set, so they are copied before it is destroyed.
            for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
                families.insert(QString::fromUtf8(reinterpret_cast<const char *>(family)));
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return families;
}

} // namespace

const QSet<QString> &installedFamilies()
{
    // Fonts installed after the first call do not show up until a restart.
    static const QSet<QString> families = readFamilies();
    return families;
}

QStringList installedAmong(const QStringList &candidates, const QSet<QString> &installed)
{
    QStringList found;
    for (const QString &family : candidates) {
        // The match is exact, including case.
        if (installed.contains(family))
            found.append(family);
    }
    return found;
}

} // namespace velto::FontCatalog
