/*
 * Moves a compile request between three forms: the struct itself, the application preferences and
 * a JSON object. The preferences pair lists its keys by hand in both directions, so a stored
 * setting needs a line in each function. The JSON pair shares one field list, walked by a writer
 * or a reader object, so names and order cannot drift apart. In both directions the struct's own
 * initial values serve as the starting point for whatever the source lacks.
 */
#include "app/model/compile/run/CompileRequest.h"

#include "app/model/core/Preferences.h"

namespace velto {

// Starts from a default request and overwrites only the stored settings. Format, titles, scope and
// the other choices of one showing are never read here.
CompileRequest CompileRequest::fromSettings(const Preferences &preferences)
{
    namespace K = CompileSettingKeys;
    CompileRequest request;
    const auto text = [&](const char *key, const QString &fallback) {
        return preferences.stringValue(QLatin1String(key), fallback);
    };
    const auto flag = [&](const char *key, bool fallback) { return preferences.boolValue(QLatin1String(key), fallback); };
    // The current member value doubles as the fallback, so the default text stays defined in one
    // place, the struct. The flags below repeat theirs as literals, which have to be kept equal to
    // the struct's initial values.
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
    // An engine stored as empty text counts as not set: the request then keeps "xelatex" rather
    // than an empty name.
    const QString engine = text(K::pdfEngine, QString());
    if (!engine.isEmpty())
        request.pdfEngine = engine;
    request.pdfMainFont = text(K::pdfMainFont, QString());
    request.defaultCSL = text(K::defaultCSL, QString());
    request.snapshotOnCompile = flag(K::snapshotOnCompile, true);
    return request;
}

// Mirrors fromSettings key for key. Every listed setting is written, including those still at
// their default, so afterwards the key exists in the preferences.
void CompileRequest::storeSettings(Preferences &preferences) const
{
    namespace K = CompileSettingKeys;
    const auto text = [&](const char *key, const QString &value) { preferences.setString(QLatin1String(key), value); };
    const auto flag = [&](const char *key, bool value) { preferences.setBool(QLatin1String(key), value); };
    text(K::renderer, rendererRaw);
    text(K::comments, commentsRaw);
    text(K::trackedChanges, trackedChangeRaw);
    flag(K::submissionBundle, submissionBundle);
    flag(K::bundleIncludePDF, bundleIncludePDF);
    flag(K::bundleIncludeDocx, bundleIncludeDocx);
    flag(K::bundleIncludeSource, bundleIncludeSource);
    flag(K::splitFiles, splitFiles);
    preferences.setValue(QLatin1String(K::splitDepth), splitDepth);
    text(K::topLevelDivision, topLevelDivision);
    flag(K::unnumberedTopLevel, unnumberedTopLevel);
    flag(K::typstStandalone, typstStandaloneOutput);
    flag(K::checksFirst, checkBeforeCompiling);
    text(K::luaFilters, luaFiltersRaw);
    text(K::cardDefaults, cardDefaults);
    text(K::cardExtraArgs, cardExtraArgs);
    flag(K::defaultsDecide, defaultsDecide);
    text(K::pdfEngine, pdfEngine);
    text(K::pdfMainFont, pdfMainFont);
    text(K::defaultCSL, defaultCSL);
    flag(K::snapshotOnCompile, snapshotOnCompile);
}

namespace {

// The fields of a request with their JSON names, read and written alike.
template <typename Visit>
void eachField(CompileRequest &request, Visit &&visit)
{
    // These names are the keys of saved records. Renaming one makes the reader miss the value in
    // older records and fall back to the default. The format is handled apart, as it is stored by
    // title, and ignoredAuditThisSession is not visited, so it reads back as false.
    visit("insertTitles", request.insertTitles);
    visit("dropRepeatedTitleHeading", request.dropRepeatedTitleHeading);
    visit("numberSections", request.numberSections);
    visit("includeTOC", request.includeTOC);
    visit("title", request.title);
    visit("authors", request.authors);
    visit("date", request.date);
    visit("scopeRaw", request.scopeRaw);
    visit("rendererRaw", request.rendererRaw);
    visit("rendererRequired", request.rendererRequired);
    visit("commentsRaw", request.commentsRaw);
    visit("trackedChangeRaw", request.trackedChangeRaw);
    visit("submissionBundle", request.submissionBundle);
    visit("bundleIncludePDF", request.bundleIncludePDF);
    visit("bundleIncludeDocx", request.bundleIncludeDocx);
    visit("bundleIncludeSource", request.bundleIncludeSource);
    visit("splitFiles", request.splitFiles);
    visit("splitDepth", request.splitDepth);
    visit("topLevelDivision", request.topLevelDivision);
    visit("unnumberedTopLevel", request.unnumberedTopLevel);
    visit("typstStandaloneOutput", request.typstStandaloneOutput);
    visit("checkBeforeCompiling", request.checkBeforeCompiling);
    visit("luaFiltersRaw", request.luaFiltersRaw);
    visit("cardDefaults", request.cardDefaults);
    visit("cardExtraArgs", request.cardExtraArgs);
    visit("defaultsDecide", request.defaultsDecide);
    visit("pdfEngine", request.pdfEngine);
    visit("pdfMainFont", request.pdfMainFont);
    visit("defaultCSL", request.defaultCSL);
    visit("snapshotOnCompile", request.snapshotOnCompile);
}

// One overload per field type; a field of a new type needs an overload here and in FieldReader.
// Holds a reference, so the object must outlive the visit.
struct FieldWriter {
    QJsonObject &object;
    void operator()(const char *name, const bool &value) { object.insert(QLatin1String(name), value); }
    void operator()(const char *name, const int &value) { object.insert(QLatin1String(name), value); }
    void operator()(const char *name, const QString &value) { object.insert(QLatin1String(name), value); }
};

// Assigns only when the JSON type matches, otherwise the field keeps what it had. A missing name
// yields an undefined value, which fails each type test.
struct FieldReader {
    const QJsonObject &object;
    void operator()(const char *name, bool &value)
    {
        if (const QJsonValue found = object.value(QLatin1String(name)); found.isBool())
            value = found.toBool();
    }
    void operator()(const char *name, int &value)
    {
        if (const QJsonValue found = object.value(QLatin1String(name)); found.isDouble())
            value = found.toInt(value);
    }
    void operator()(const char *name, QString &value)
    {
        if (const QJsonValue found = object.value(QLatin1String(name)); found.isString())
            value = found.toString();
    }
};

} // namespace

QJsonObject CompileRequest::toJson() const
{
    QJsonObject object{{QStringLiteral("format"), CompileFormats::title(format)}};
    // eachField takes a mutable reference because the reader assigns through it, so this const
    // method visits a copy.
    CompileRequest copy = *this;
    eachField(copy, FieldWriter{object});
    return object;
}

CompileRequest CompileRequest::fromJson(const QJsonObject &object)
{
    CompileRequest request;
    // A missing or unknown title leaves the default format, pdf, in place.
    request.format = CompileFormats::fromTitle(object.value(QStringLiteral("format")).toString()).value_or(request.format);
    eachField(request, FieldReader{object});
    return request;
}

} // namespace velto
