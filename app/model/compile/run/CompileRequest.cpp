#include "app/model/compile/run/CompileRequest.h"

#include "app/model/core/Preferences.h"

namespace velto {

CompileRequest CompileRequest::fromSettings(const Preferences &preferences)
{
    namespace K = CompileSettingKeys;
    CompileRequest request;
    const auto text = [&](const char *key, const QString &fallback) {
        return preferences.stringValue(QLatin1String(key), fallback);
    };
    const auto flag = [&](const char *key, bool fallback) { return preferences.boolValue(QLatin1String(key), fallback); };
    request.rendererRaw = text(K::renderer, request.rendererRaw);
    request.commentsRaw = text(K::comments, request.commentsRaw);
    request.trackedChangeRaw = text(K::trackedChanges, request.trackedChangeRaw);
    request.submissionBundle = flag(K::submissionBundle, false);
    request.bundleIncludePDF = flag(K::bundleIncludePDF, true);
    request.bundleIncludeDocx = flag(K::bundleIncludeDocx, true);
    request.bundleIncludeSource = flag(K::bundleIncludeSource, true);
    request.splitFiles = flag(K::splitFiles, false);
    request.splitDepth = int(preferences.integerValue(QLatin1String(K::splitDepth), 1));
    request.topLevelDivision = text(K::topLevelDivision, request.topLevelDivision);
    request.unnumberedTopLevel = flag(K::unnumberedTopLevel, false);
    request.typstStandaloneOutput = flag(K::typstStandalone, true);
    request.checkBeforeCompiling = flag(K::checksFirst, true);
    request.luaFiltersRaw = text(K::luaFilters, QString());
    request.cardDefaults = text(K::cardDefaults, QString());
    request.cardExtraArgs = text(K::cardExtraArgs, QString());
    request.defaultsDecide = flag(K::defaultsDecide, false);
    const QString engine = text(K::pdfEngine, QString());
    if (!engine.isEmpty())
        request.pdfEngine = engine;
    request.pdfMainFont = text(K::pdfMainFont, QString());
    request.defaultCSL = text(K::defaultCSL, QString());
    request.snapshotOnCompile = flag(K::snapshotOnCompile, true);
    return request;
}

} // namespace velto
