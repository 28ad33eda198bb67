#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The values every compile on the cloud service shares: the output format
// and PDF engine, the options sent with a compile, the diagnostics and job
// reports the service returns, the compiled output and the compile error
// with the sentences the writer sees. Plain values; only writing an output
// to a temporary file touches the disk.
namespace velto {
// The local compile (the application's) has a CompileFormat, CompileFormats
// and CompileOptions of its own: the inline namespace keeps the two sets
// apart in a program that links both, while code here still names these
// velto::CompileFormat and so on.
inline namespace cloud {

// The service's output formats (not the local compile's formats).
enum class CompileFormat { pdf, docx, typ };

namespace CompileFormats {
const QList<CompileFormat> &all();
QString rawValue(CompileFormat format); // also the file extension
QString label(CompileFormat format);    // "PDF", "Word", "Typst source"
QString typeIdentifier(CompileFormat format);
std::optional<CompileFormat> fromRawValue(const QString &raw);
} // namespace CompileFormats

enum class PDFRenderer { typst, latex };

namespace PDFRenderers {
const QList<PDFRenderer> &all();
QString rawValue(PDFRenderer renderer); // also its identity
QString label(PDFRenderer renderer);    // "Typst", "LaTeX"
std::optional<PDFRenderer> fromRawValue(const QString &raw);
} // namespace PDFRenderers

struct CompileOptions {
    CompileFormat format = CompileFormat::pdf;
    bool tableOfContents = false;
    bool numberSections = false;
    std::optional<QString> title;
    std::optional<QString> authors;
    PDFRenderer renderer = PDFRenderer::typst;
    std::optional<QString> headerIncludes; // sent only for a LaTeX PDF

    friend bool operator==(const CompileOptions &, const CompileOptions &) = default;

    // The request's fields without the manuscript: "format", "toc",
    // "numberSections", "syntax" always; "title", "authors" when not empty;
    // "renderer" for a PDF; "headerIncludes" for a LaTeX PDF when not empty.
    QJsonObject requestFields() const;
    // The compile body: the request fields and "markdown".
    QByteArray body(const QString &markdown) const;
    // The output's file name stem: the title trimmed, with "/", ":", "\" and
    // '"' made "-", or "Manuscript" when nothing is left.
    QString fileStem() const;
};

struct CompileDiagnostic {
    std::optional<QString> severity;
    QString message;
    std::optional<qint64> line;
    std::optional<qint64> col;
    std::optional<QString> file;

    friend bool operator==(const CompileDiagnostic &, const CompileDiagnostic &) = default;

    // "<severity or error>[ (line N)]: <message>"
    QString text() const;
    static std::optional<CompileDiagnostic> fromJson(const QJsonObject &object);
    // A list of diagnostic objects; one bad element fails the whole list.
    static std::optional<QList<CompileDiagnostic>> listFromJson(const QJsonValue &value);
};

struct CompileError {
    enum class Kind { diagnostics, server, superseded, signInRequired, malformed };
    Kind kind = Kind::malformed;
    QList<CompileDiagnostic> diagnostics;
    int status = 0;  // server
    QString message; // server

    static CompileError ofDiagnostics(QList<CompileDiagnostic> list);
    static CompileError ofServer(int status, QString message);
    static CompileError superseded();
    static CompileError signInRequired();
    static CompileError malformed();

    friend bool operator==(const CompileError &, const CompileError &) = default;

    QString errorDescription() const;
};

struct CompileOutput {
    QByteArray data;
    CompileFormat format = CompileFormat::pdf;
    QString suggestedName;
    std::optional<PDFRenderer> renderer;

    // Writes the output into a new folder "velto-compile-<UUID>" of the
    // temporary folder and gives the file's path. The folder is left for
    // the caller (the application's sweep of old compile folders).
    Result<QString> writeTemporary() const;
};

struct CompileJobStatus {
    QString job;
    QString status; // "done", "failed", "cancelled" end a job
    QString stage;
    qint64 elapsedSeconds = 0;
    std::optional<QList<CompileDiagnostic>> diagnostics;
    std::optional<QString> error;

    static std::optional<CompileJobStatus> fromJson(const QByteArray &body);
    // The progress sentence shown while the job runs.
    QString label() const;
};

} // namespace cloud
} // namespace velto
