/*
 * Turns the sources of a project into one searchable index and cuts from it a block of prompt text
 * for a question. Studying gathers a name and a text for each source that yields any, indexes them
 * together and takes its counts from the same pass; excerpts are then found by searching that
 * index alone. The asynchronous entry takes the source list from the model on the caller's thread,
 * reads and searches on a worker with its own copies, and posts the result back through the
 * application's event queue.
 */
#include "app/model/assist/AIProjectStudy.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Unicode.h"
#include "app/model/assist/WordDocumentText.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/pdfpages/PdfPages.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

namespace velto {

namespace {

// The first `count` characters (grapheme clusters) of the text.
QString leadingCharacters(const QString &text, qsizetype count)
{
    const QList<TextRange> clusters = Unicode::graphemeClusters(text);
    // The cluster at index `count` is the first one left out, so its location is the length to
    // keep. With a count of 2 and clusters starting at 0, 1 and 3, the first 3 units stay and no
    // combined character is split.
    return clusters.size() > count ? text.left(clusters.at(count).location) : text;
}

// A research file is read only where it lies inside the project, as a
// regular file: a link planted in a project from elsewhere leads nowhere.
bool readable(const AISource &source)
{
    if (!QFileInfo(source.path).isFile())
        return false;
    // The containment test applies only when the source names a project folder; without one, being
    // a regular file is enough.
    return source.projectFolder.isEmpty() || PathGuard::isInside(source.projectFolder, source.path);
}

std::optional<QString> fileText(const AISource &source)
{
    if (!readable(source))
        return std::nullopt;
    switch (source.kind) {
    case AISource::Kind::text: {
        const std::optional<QByteArray> bytes = BoundedRead::bytes(source.path);
        if (!bytes)
            return std::nullopt;
        // Bytes that are not valid UTF-8 become replacement characters, so decoding never fails a
        // file that could be read.
        return QString::fromUtf8(*bytes);
    }
    case AISource::Kind::pdf: {
        // Some pages more than the limit asks for, so no character is cut short.
        const std::optional<QString> text = readPdfText(source.path, AIStudy::documentCharacterLimit * 2);
        return text ? std::optional<QString>(leadingCharacters(*text, AIStudy::documentCharacterLimit)) : std::nullopt;
    }
    case AISource::Kind::docx: {
        const std::optional<QString> text = WordDocumentText::read(source.path);
        return text ? std::optional<QString>(leadingCharacters(*text, AIStudy::documentCharacterLimit)) : std::nullopt;
    }
    // No text is taken from this kind, but studyProject still counts it as a Word source, so it
    // shows up in wordDocumentsSkipped.
    case AISource::Kind::doc:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

QString AIStudy::excerptPreamble()
{
    return QStringLiteral("Excerpts retrieved from the author's project (draft and research files), most relevant "
                          "first. Ground your answer in these when they apply, cite the bracketed source titles you "
                          "used, and say plainly when the project doesn't contain the answer:\n\n");
}

AIProjectStudy AIStudy::studyProject(const QList<AISource> &sources)
{
    AIProjectStudy study;
    int wordSources = 0;
    QList<std::pair<QString, QString>> documents;
    for (const AISource &source : sources) {
        const bool word = source.kind == AISource::Kind::docx || source.kind == AISource::Kind::doc;
        if (word)
            ++wordSources;
        // Inline text wins over the path: such a source never touches the disk, even when its text
        // is empty.
        if (source.inlineText) {
            if (!source.inlineText->isEmpty())
                documents.append({source.source, *source.inlineText});
            continue;
        }
        if (source.path.isEmpty())
            continue;
        const std::optional<QString> text = fileText(source);
        if (!text || text->isEmpty())
            continue;
        documents.append({source.source, *text});
        if (source.kind == AISource::Kind::pdf)
            ++study.pdfCount;
        else if (word)
            ++study.wordDocumentCount;
    }
    // Built once, after the loop, from all the texts together. The source count includes inline
    // texts and plain files, so it can be larger than the PDF and Word counts added up.
    study.index = ProjectIndex(documents, chunkSize);
    study.sourceCount = int(documents.size());
    study.wordDocumentsSkipped = wordSources - study.wordDocumentCount;
    return study;
}

std::optional<std::pair<QString, QStringList>> AIProjectStudy::excerptBlock(const QString &question) const
{
    const QList<ProjectIndex::Excerpt> excerpts = index.search(question, 8, 9000, 3);
    if (excerpts.isEmpty())
        return std::nullopt;
    QStringList sources;
    QStringList rendered;
    for (const ProjectIndex::Excerpt &excerpt : excerpts) {
        // Keeps each source once, in the order of its best passage: excerpts from A, B and A give
        // the sources A, B but three rendered passages.
        if (!sources.contains(excerpt.source))
            sources.append(excerpt.source);
        rendered.append(QStringLiteral("[") + excerpt.source + QStringLiteral("]\n") + excerpt.text);
    }
    return std::make_pair(AIStudy::excerptPreamble() + rendered.join(QStringLiteral("\n\n---\n\n")), sources);
}

void AIStudy::projectExcerpts(ProjectModel &model, const QString &question, QObject *context,
                              std::function<void(std::optional<std::pair<QString, QStringList>>)> done)
{
    // The model is read here, before the worker starts; the worker gets this list by value and
    // never touches the model.
    const QList<AISource> sources = AIContextSources::projectSources(model);
    QPointer<QObject> receiver(context);
    BackgroundWork::start([sources, question, receiver, done] {
        const auto block = studyProject(sources).excerptBlock(question);
        // The receiver is only asked on the main thread: it may go away there while this runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [receiver, done, block] {
                if (receiver)
                    done(block);
            },
            Qt::QueuedConnection);
    });
}

} // namespace velto
