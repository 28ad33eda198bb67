#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// How much binder a manifest may list. A binder of a hundred thousand
// documents opens and works; one of a million, sent by a server or left on
// disk, would hold gigabytes and every pass over the binder for minutes.
// Such a manifest is refused whole, with a sentence, before its items are
// built.
namespace velto::ManifestLimits {

// Items of every level, folders included.
inline constexpr qsizetype maxItems = 200'000;

// Why a manifest over the limit is not taken, as the writer reads it.
QString tooManyItemsSentence();

// Whether the binder in manifest bytes lists more than `limit` items,
// counted without building them. False for text that is no JSON object
// (the decoder refuses that and says why).
bool exceedsItemLimit(QByteArrayView bytes, qsizetype limit = maxItems);

} // namespace velto::ManifestLimits
