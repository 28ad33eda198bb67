/*
 * Turns raw preference entries into the values the preview works with, filling in a default
 * wherever a key is absent. Nothing is cached: a call reads the preferences afresh, so a change
 * shows on the next read. The scope is looked up under a key built from the project's place, then
 * under the global one. The zoom steps are plain arithmetic and store nothing.
 */
#include "app/model/preview/PreviewSettings.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <cmath>

namespace velto::PreviewSettings {

// The text fallbacks are the initial members of Values, but those of the switches, the zoom and
// the markup mode are repeated here as literals and must agree with the header. A fallback stands
// in for an absent key only, so an unknown stored text is passed on as it is.
Values read(const Preferences &prefs)
{
    Values values;
    const auto text = [&prefs](const char *key, const QString &fallback) {
        return prefs.string(QString::fromLatin1(key)).value_or(fallback);
    };
    values.typstFormatRaw = text(Keys::typstPreviewFormat, values.typstFormatRaw);
    values.mdPreviewMode = text(Keys::mdPreviewMode, values.mdPreviewMode);
    values.previewStyleRaw = text(Keys::previewStyle, values.previewStyleRaw);
    values.enablePdfPreview = prefs.boolValue(QString::fromLatin1(Keys::enablePdfPreview), false);
    values.zoom = prefs.doubleValue(QString::fromLatin1(Keys::previewZoom), 1.0);
    values.pdfEngine = text(Keys::pdfEngine, values.pdfEngine);
    values.executeQuarto = prefs.boolValue(QString::fromLatin1(Keys::previewExecuteQuarto), false);
    values.markupMode = markupModeFromRaw(text(Keys::markupMode, QStringLiteral("full")));
    values.luaFiltersRaw = text(Keys::compileLuaFilters, QString());
    values.compileRendererRaw = text(Keys::compileRenderer, values.compileRendererRaw);
    return values;
}

// This list must change together with read(): a key read there but left out here would not count
// as one of the pane's.
bool isPaneKey(const QString &key)
{
    static const QStringList keys = {
        QString::fromLatin1(Keys::typstPreviewFormat),   QString::fromLatin1(Keys::mdPreviewMode),
        QString::fromLatin1(Keys::previewStyle),         QString::fromLatin1(Keys::enablePdfPreview),
        QString::fromLatin1(Keys::previewZoom),          QString::fromLatin1(Keys::pdfEngine),
        QString::fromLatin1(Keys::previewExecuteQuarto), QString::fromLatin1(Keys::markupMode),
        QString::fromLatin1(Keys::compileLuaFilters),    QString::fromLatin1(Keys::compileRenderer),
    };
    return keys.contains(key);
}

QString scopeKey(const ProjectModel &model)
{
    QString place = model.projectURL();
    if (place.isEmpty())
        place = model.singleFileURL();
    if (place.isEmpty())
        place = QStringLiteral("unsaved");
    return QString::fromLatin1(Keys::previewScopePrefix) + place;
}

QString scope(const Preferences &prefs, const ProjectModel &model)
{
    std::optional<QString> stored = prefs.string(scopeKey(model));
    // Only an absent project entry falls back to the global key; an unknown text stored for the
    // project ends as "document" below.
    if (!stored)
        stored = prefs.string(QString::fromLatin1(Keys::previewScope));
    return stored == QLatin1String(scopeManuscript) ? QString::fromLatin1(scopeManuscript)
                                                     : QString::fromLatin1(scopeDocument);
}

void setScope(Preferences &prefs, const ProjectModel &model, const QString &scope)
{
    prefs.setString(scopeKey(model), scope);
}

namespace {

double oneDecimal(double zoom)
{
    return std::round(zoom * 10.0) / 10.0;
}

} // namespace

// Rounding first drops the floating-point error left by earlier steps: 1.25 becomes 1.3, then 1.2,
// and 0.5 stays 0.5.
double zoomOut(double zoom)
{
    return std::max(0.5, oneDecimal(zoom) - 0.1);
}

double zoomIn(double zoom)
{
    return std::min(3.0, oneDecimal(zoom) + 0.1);
}

QString zoomLabel(double zoom)
{
    return QString::number(qint64(std::round(zoom * 100.0))) + u'%';
}

double editableTextPointSize(const Preferences &prefs)
{
    const QString size = prefs.stringValue(QString::fromLatin1(Keys::editableTextSize));
    if (size == u"small")
        return 12;
    if (size == u"large")
        return 15;
    if (size == u"xlarge")
        return 17;
    return 13;
}

} // namespace velto::PreviewSettings
