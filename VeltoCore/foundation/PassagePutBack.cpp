#include "VeltoCore/foundation/PassagePutBack.h"

#include <algorithm>

namespace velto::PassagePutBack {

namespace {

// A blank with letters on both sides.
bool spansWords(QStringView text)
{
    const auto letter = [](QChar c) { return !c.isSpace(); };
    const auto first = std::find_if(text.cbegin(), text.cend(), letter);
    const auto last = std::find_if(text.crbegin(), text.crend(), letter).base();
    return first < last && std::any_of(first, last, [](QChar c) { return c.isSpace(); });
}

} // namespace

std::optional<qsizetype> within(QStringView in, QStringView passage, QStringView base)
{
    if (passage.size() > in.size() || !spansWords(passage) || base.contains(passage))
        return std::nullopt;
    const qsizetype at = in.indexOf(passage);
    if (at < 0 || in.indexOf(passage, at + 1) >= 0)
        return std::nullopt;
    return at;
}

} // namespace velto::PassagePutBack
