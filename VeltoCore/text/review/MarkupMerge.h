#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <optional>

// The character merge of a document's two edited copies that knows its
// review markup: what this side typed at the edge of a passage the other
// side wrapped in a comment, a deletion or a replacement stays outside the
// marks, so accepting or rejecting their change never takes the typed words
// with it.
namespace velto::MarkupMerge {

std::optional<QString> merge(const QString &base, const QString &local, const QString &remote);

// The review constructs of the text as whole stretches, marks included; a
// change and the remark written directly after it are one stretch.
QList<TextRange> enclosures(const QString &text);

} // namespace velto::MarkupMerge
