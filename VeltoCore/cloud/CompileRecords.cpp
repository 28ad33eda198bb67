/*
 * Carries compile values between the program, the service's JSON and the text or file the writer
 * gets. Options go out through requestFields() and body(). Diagnostics and job reports come in
 * through fromJson() functions, which give nothing at all when a field they need is missing or
 * bad, so callers never hold a half-read value. Formats and engines are looked up by comparing
 * rawValue() over the all() lists, so a new enumerator has to be added to both.
 */
#include "VeltoCore/cloud/CompileRecords.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/StrictJson.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

namespace velto {

namespace CompileFormats {

const QList<CompileFormat> &all()
{
    static const QList<CompileFormat> formats{CompileFormat::pdf, CompileFormat::docx, CompileFormat::typ};
    return formats;
}

QString rawValue(CompileFormat format)
{
    // The switch has no default, so a compiler can warn when an enumerator is left out; the empty
    // return below covers values outside the enum.
    switch (format) {
    case CompileFormat::pdf: return QStringLiteral("pdf");
    case CompileFormat::docx: return QStringLiteral("docx");
    case CompileFormat::typ: return QStringLiteral("typ");
    }
    return {};
}

QString label(CompileFormat format)
{
    switch (format) {
    case CompileFormat::pdf: return QStringLiteral("PDF");
    case CompileFormat::docx: return QStringLiteral("Word");
    case CompileFormat::typ: return QCoreApplication::translate("CompileRecords", "Typst source");
    }
    return {};
}

QString typeIdentifier(CompileFormat format)
{
    switch (format) {
    case CompileFormat::pdf: return QStringLiteral("com.adobe.pdf");
    case CompileFormat::docx: return QStringLiteral("org.openxmlformats.wordprocessingml.document");
    // Typst source is announced as ordinary plain text.
    case CompileFormat::typ: return QStringLiteral("public.plain-text");
    }
    return {};
}

// The comparison is exact: "pdf" is found, "PDF" or ".pdf" gives nothing.
std::optional<CompileFormat> fromRawValue(const QString &raw)
{
    for (CompileFormat format : all()) {
        if (rawValue(format) == raw)
            return format;
    }
    return std::nullopt;
}

} // namespace CompileFormats

namespace PDFRenderers {

const QList<PDFRenderer> &all()
{
    static const QList<PDFRenderer> renderers{PDFRenderer::typst, PDFRenderer::latex};
    return renderers;
}

QString rawValue(PDFRenderer renderer)
{
    // Anything that is not typst reads as "latex", here and in label(), so a third engine needs
    // both conditionals changed.
    return renderer == PDFRenderer::typst ? QStringLiteral("typst") : QStringLiteral("latex");
}

QString label(PDFRenderer renderer)
{
    return renderer == PDFRenderer::typst ? QStringLiteral("Typst") : QStringLiteral("LaTeX");
}

// Case matters here too, so a name from outside has to be lower-cased first, as
// CompileResponse::output() does with the renderer header.
std::optional<PDFRenderer> fromRawValue(const QString &raw)
{
    for (PDFRenderer renderer : all()) {
        if (rawValue(renderer) == raw)
            return renderer;
    }
    return std::nullopt;
}

} // namespace PDFRenderers

// For a Word compile titled "Draft" this gives "format" as "docx", the two flags, "syntax" and
// "title", with no "renderer" even though the options hold one.
QJsonObject CompileOptions::requestFields() const
{
    QJsonObject fields{{QStringLiteral("format"), CompileFormats::rawValue(format)},
                       {QStringLiteral("toc"), tableOfContents},
                       {QStringLiteral("numberSections"), numberSections},
                       {QStringLiteral("syntax"), QStringLiteral("markdown")}};
    if (title && !title->isEmpty())
        fields.insert(QStringLiteral("title"), *title);
    if (authors && !authors->isEmpty())
        fields.insert(QStringLiteral("authors"), *authors);
    if (format == CompileFormat::pdf) {
        fields.insert(QStringLiteral("renderer"), PDFRenderers::rawValue(renderer));
        // Header includes set together with the Typst engine stay in the options but are not sent,
        // so switching engines does not lose them.
        if (renderer == PDFRenderer::latex && headerIncludes && !headerIncludes->isEmpty())
            fields.insert(QStringLiteral("headerIncludes"), *headerIncludes);
    }
    return fields;
}

QByteArray CompileOptions::body(const QString &markdown) const
{
    QJsonObject fields = requestFields();
    fields.insert(QStringLiteral("markdown"), markdown);
    return QJsonDocument(fields).toJson(QJsonDocument::Compact);
}

QString CompileOptions::fileStem() const
{
    // A title of Notes: "A/B" becomes Notes- -A-B-, one dash for each replaced character.
    static const QRegularExpression unsafe(QStringLiteral(R"([/:\\"])"));
    QString stem = title.value_or(QString()).trimmed();
    stem.replace(unsafe, QStringLiteral("-"));
    // Trimming comes before replacing, so only a blank or absent title ends as "Manuscript"; a
    // title of "/" gives "-".
    return stem.isEmpty() ? QStringLiteral("Manuscript") : stem;
}

QString CompileDiagnostic::text() const
{
    QString line_ = severity.value_or(QStringLiteral("error"));
    if (line)
        line_ += QStringLiteral(" (line %1)").arg(*line);
    return line_ + QStringLiteral(": ") + message;
}

std::optional<CompileDiagnostic> CompileDiagnostic::fromJson(const QJsonObject &object)
{
    StrictJson::Reader read(object);
    CompileDiagnostic diagnostic;
    diagnostic.severity = read.optionalString(QLatin1StringView("severity"));
    diagnostic.message = read.requiredString(QLatin1StringView("message"));
    diagnostic.line = read.optionalInteger(QLatin1StringView("line"));
    diagnostic.col = read.optionalInteger(QLatin1StringView("col"));
    diagnostic.file = read.optionalString(QLatin1StringView("file"));
    // The fields are read first and judged once here, so one bad field rejects the whole
    // diagnostic.
    if (!read.ok())
        return std::nullopt;
    return diagnostic;
}

std::optional<QList<CompileDiagnostic>> CompileDiagnostic::listFromJson(const QJsonValue &value)
{
    // An empty array is a valid, empty list; a value that is no array gives nothing, and callers
    // can tell the two apart.
    if (!value.isArray())
        return std::nullopt;
    QList<CompileDiagnostic> list;
    for (const QJsonValue &element : value.toArray()) {
        if (!element.isObject())
            return std::nullopt;
        auto diagnostic = fromJson(element.toObject());
        if (!diagnostic)
            return std::nullopt;
        list.append(std::move(*diagnostic));
    }
    return list;
}

CompileError CompileError::ofDiagnostics(QList<CompileDiagnostic> list)
{
    CompileError error;
    error.kind = Kind::diagnostics;
    error.diagnostics = std::move(list);
    return error;
}

CompileError CompileError::ofServer(int status, QString message)
{
    CompileError error;
    error.kind = Kind::server;
    error.status = status;
    error.message = std::move(message);
    return error;
}

CompileError CompileError::superseded()
{
    CompileError error;
    error.kind = Kind::superseded;
    return error;
}

CompileError CompileError::signInRequired()
{
    CompileError error;
    error.kind = Kind::signInRequired;
    return error;
}

CompileError CompileError::malformed()
{
    // Relies on the struct's default kind being malformed; changing that default changes this
    // error.
    return CompileError{};
}

QString CompileError::errorDescription() const
{
    switch (kind) {
    case Kind::diagnostics: {
        if (diagnostics.isEmpty())
            return QCoreApplication::translate("CompileRecords", "The document could not be compiled.");
        QStringList lines;
        // At most four diagnostics are shown: a list of six gives its first four lines, in the
        // order received.
        for (qsizetype i = 0; i < diagnostics.size() && i < 4; ++i)
            lines.append(diagnostics[i].text());
        return lines.join(u'\n');
    }
    case Kind::server: return message;
    case Kind::superseded: return QCoreApplication::translate("CompileRecords", "A newer compile replaced this one.");
    case Kind::signInRequired: return QCoreApplication::translate("CompileRecords", "Sign in to Velto Cloud to compile on the server.");
    case Kind::malformed: return QCoreApplication::translate("CompileRecords", "The server sent an unexpected answer.");
    }
    return {};
}

Result<QString> CompileOutput::writeTemporary() const
{
    // A new UUID folder for each call lets the file keep its suggested name: two outputs called
    // "Paper.pdf" land in different folders and neither replaces the other.
    const QString folder = QDir(QDir::tempPath())
                               .filePath(QStringLiteral("velto-compile-")
                                         + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    // mkpath also makes missing parent folders.
    if (!QDir().mkpath(folder))
        return Failure{QCoreApplication::translate("CompileRecords", "The folder for the compiled file could not be made.")};
    const QString path = QDir(folder).filePath(suggestedName);
    const Status written = AtomicFile::write(path, data);
    if (!written)
        return written.failure();
    return path;
}

std::optional<CompileJobStatus> CompileJobStatus::fromJson(const QByteArray &body)
{
    const auto object = StrictJson::object(body);
    if (!object)
        return std::nullopt;
    StrictJson::Reader read(*object);
    CompileJobStatus report;
    report.job = read.requiredString(QLatin1StringView("job"));
    report.status = read.requiredString(QLatin1StringView("status"));
    report.stage = read.requiredString(QLatin1StringView("stage"));
    report.elapsedSeconds = read.requiredInteger(QLatin1StringView("elapsedSeconds"));
    report.error = read.optionalString(QLatin1StringView("error"));
    // A report without diagnostics is fine and leaves the field unset, but a list with one bad
    // element rejects the whole report, which CompileJobRunner::run() then treats as an error.
    if (const auto list = read.optionalArray(QLatin1StringView("diagnostics"))) {
        report.diagnostics = CompileDiagnostic::listFromJson(*list);
        if (!report.diagnostics)
            return std::nullopt;
    }
    if (!read.ok())
        return std::nullopt;
    return report;
}

QString CompileJobStatus::label() const
{
    // The status is asked first, so a queued job shows as waiting whatever its stage says.
    if (status == u"queued")
        return QCoreApplication::translate("CompileRecords", "Waiting for a free compile slot…");
    if (stage == u"converting")
        return QCoreApplication::translate("CompileRecords", "Converting the manuscript (pandoc)…");
    if (stage == u"typesetting-latex")
        return QCoreApplication::translate("CompileRecords", "Typesetting (LaTeX)…");
    if (stage == u"typesetting-typst")
        return QCoreApplication::translate("CompileRecords", "Typesetting (Typst)…");
    if (stage == u"typesetting")
        return QCoreApplication::translate("CompileRecords", "Typesetting…");
    // A stage not named above still gets a sentence, so a new stage on the service does not leave
    // the progress text empty.
    return QCoreApplication::translate("CompileRecords", "Compiling on the server…");
}

} // namespace velto
