#pragma once

#include <QStringView>
#include <QtGlobal>

namespace velto {

// A 64-bit hash of a short piece of text for the passage filters of a
// review import: FNV-1a over the UTF-16 units, then the last steps of
// MurmurHash3's finaliser so that the low bits a filter masks are spread.
// Kept in memory only, never stored.
inline quint64 pieceHash(QStringView piece)
{
    quint64 h = 0xCBF29CE484222325ull;
    for (const QChar c : piece)
        h = (h ^ c.unicode()) * 0x100000001B3ull;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

} // namespace velto
