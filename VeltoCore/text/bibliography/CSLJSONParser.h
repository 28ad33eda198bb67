#pragma once

#include "VeltoCore/text/bibliography/BibEntry.h"

#include <QByteArray>

namespace velto::CSLJSONParser {

// Reads CSL JSON (an array of reference objects) into entries, in array
// order. Never fails: anything that is not an array of objects gives an empty
// list, and an item without a usable "id" is left out.
QList<BibEntry> parse(const QByteArray &data);
// A JSON array whose first element is an object, or an empty array.
bool looksLikeCSLJSON(const QByteArray &data);
inline bool isCSLJSON(const QByteArray &data) { return looksLikeCSLJSON(data); }

} // namespace velto::CSLJSONParser
