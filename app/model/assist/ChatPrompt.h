#pragma once

#include "app/model/assist/AIContextSources.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// How one chat turn's request is put together: the project context (the
// selected documents, or excerpts of the project), then the conversation
// so far; and what the status line says after the answer.
namespace ChatPrompt {

QString systemText();

struct Context {
    QString block;
    QStringList sources; // what the block drew on, in order
};

// The selected documents under their header, as "## " sections of at most
// 40,000 characters; every title is a source, also one that did not fit.
Context selectedDocuments(const QList<SelectedSource> &documents);

// The block, a "---" separator and the transcript; the transcript alone
// without a block.
QString userText(const std::optional<Context> &context, const QString &transcript);

// The status after a reply: the sources it used; a note when context was
// on and nothing matched; nothing otherwise.
std::optional<QString> statusAfterReply(const QStringList &sources, bool usedProjectContext);

} // namespace ChatPrompt
} // namespace velto
