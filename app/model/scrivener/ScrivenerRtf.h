#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace velto {

// Scrivener's RTF texts as Markdown (or, for metadata documents, plain
// text), converted by pandoc run sandboxed with a time limit. Scrivener's
// own notations in the text (inline markers, image placeholders, caption
// and cross-reference placeholders) are kept out of pandoc's reach and come
// back verbatim, so the rewriting that follows sees them as written. Any
// thread; the batch runs several conversions at once.
namespace ScrivenerRtf {

// A text larger than this is not converted (counted as unreadable).
inline constexpr qsizetype maximumInputBytes = 32 * 1024 * 1024;
inline constexpr int timeoutMilliseconds = 120000;
// Texts converted together in one pandoc run, at most.
inline constexpr qsizetype textsPerBatch = 40;
inline constexpr qsizetype bytesPerBatch = 4 * 1024 * 1024;

struct Job {
    QByteArray rtf;
    bool plain = false;
};

// One text; none when pandoc fails, is stopped, or the text is too large.
std::optional<QString> convert(const QString &pandocPath, const Job &job, const std::function<bool()> &cancelled = {});

// Every text, `parallel` runs at a time; the plain ones (whole RTF groups
// without footnotes or pictures) many to a run, joined with separators
// that survive the conversion, each coming out as it would alone; a batch
// whose separators do not all come back goes one text at a time.
// `converted` runs with the job's index (on any thread, so it must be
// thread-safe) as each conversion ends. Results in the jobs' order.
QList<std::optional<QString>> convertAll(const QString &pandocPath, const QList<Job> &jobs, int parallel,
                                         const std::function<bool()> &cancelled,
                                         const std::function<void(qsizetype)> &converted = {});

// Whether a text converts inside a batch exactly as alone (one whole RTF
// group without footnotes, pictures, objects or tables, in the Western
// code page).
bool batchable(const QByteArray &rtf);
// Batchable texts converted in one run, each as it would come out alone;
// none when the run fails or a separator does not come back.
std::optional<QList<QString>> convertTogether(const QString &pandocPath, const QList<QByteArray> &texts, bool plain,
                                              const std::function<bool()> &cancelled = {});

// The text with every underline control word taken out: Markdown has no
// underline, and pandoc would write the text as emphasis instead. Control
// symbols, escaped characters and binary data stay as they are.
QByteArray withoutUnderline(const QByteArray &rtf);

// The text with every backslash that ends a line read as the paragraph
// mark it is ("\\" followed by a line feed or a carriage return means
// "\\par"): Apple's RTF writer ends its paragraphs so, and the converter
// would make them line breaks of one paragraph. An escaped backslash at a
// line's end and binary data stay as they are.
QByteArray withParagraphMarks(const QByteArray &rtf);

// The protection itself, for tests: the notations replaced by tokens, and
// the tokens put back into the converted text.
struct Protected {
    QByteArray rtf;
    QList<QString> originals;
};
Protected protect(const QByteArray &rtf);
QString restore(const QString &converted, const QList<QString> &originals);

} // namespace ScrivenerRtf
} // namespace velto
