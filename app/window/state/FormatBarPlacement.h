#pragma once

#include <QString>

namespace velto {

struct BinderItem;
class Preferences;

// Where the format bar stands beside the editor.
enum class FormatBarPlacement { above, below, none };

namespace FormatBarPlacements {

inline constexpr auto key = "formatBarPlacement";
// The older switch the placement replaced.
inline constexpr auto legacyKey = "showFormatBar";

// "above" and "below" name their places; any other text is no bar.
FormatBarPlacement fromRaw(const QString &raw);
QString rawValue(FormatBarPlacement placement);
// A stored "above", "below" or "none"; without one, the older switch
// decides ("above" when on, "none" when off or never set).
FormatBarPlacement stored(const Preferences &prefs);
// Writes the placement the older switch gave ("above" when on, else "none")
// while "formatBarPlacement" holds nothing at all; a value of any kind there
// is left as it is.
void migrate(Preferences &prefs);
// The window's live reading: the stored text when there is one (any text
// other than the three is no bar), else the default the window worked out
// with `stored` when it was built.
FormatBarPlacement current(const Preferences &prefs, FormatBarPlacement windowDefault);
// A resource, a bibliography or the metadata document gets no format bar.
bool showsFor(const BinderItem &item);

} // namespace FormatBarPlacements

} // namespace velto
