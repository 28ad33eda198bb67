#pragma once

#include "app/model/compile/tools/FontCatalog.h"

#include <QSet>
#include <QString>
#include <optional>

// Repairs of the Typst source pandoc writes, before the typst compiler
// reads it: keyword lists, empty font lists, a fallback font for Chinese,
// Japanese and Korean text, template parameters a custom template does not
// declare, links to citation labels nothing defines, and bibliography calls
// naming missing files. Pure string work plus file-existence tests.
namespace velto::PandocService {

enum class CjkScript { none, japanese, korean, chinese };

// The script a CJK fallback font is needed for: the first kana or Hangul
// scalar decides between Japanese and Korean; Han ideographs alone mean
// Chinese.
CjkScript cjkScript(const QString &text);
// The font families tried for a script, best first (Noto CJK and others
// that Linux distributions package).
QStringList cjkFontCandidates(CjkScript script);
// The fallback font for the text: the first installed candidate of its
// script, else the first candidate; none for text without CJK.
std::optional<QString> cjkFallbackFont(const QString &text,
                                       const QSet<QString> &installed = FontCatalog::installedFamilies());

// The repaired source. A bibliography call naming a missing file is removed
// only when `baseFolder` is given (relative paths resolve against it).
QString repairTypstSource(const QString &source, const std::optional<QString> &baseFolder,
                          const QSet<QString> &installed = FontCatalog::installedFamilies());

// The bibliography call to append to a source: with "title: none" when the
// source already has a References (Bibliography, Works Cited, Literature
// Cited) heading.
QString appendTypstBibliography(const QString &source);

} // namespace velto::PandocService
