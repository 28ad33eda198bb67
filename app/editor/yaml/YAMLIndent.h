#pragma once

#include <QString>

namespace velto {

// The indentation Return carries into the next line of YAML: the spaces
// that start the line before the caret (tabs give none), and two more
// when that part of the line ends with a colon, which opens a nested map.
QString yamlIndentAfterReturn(const QString &lineBeforeCaret);

} // namespace velto
