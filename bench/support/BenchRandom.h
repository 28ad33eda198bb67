#pragma once

#include <QtGlobal>

namespace velto::bench {

// A small xorshift generator: the same fixture on every run and machine.
inline quint32 nextRandom(quint32 &state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

} // namespace velto::bench
