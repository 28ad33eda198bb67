#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// A reviewer who only changes how words look (bold, italic, underline,
// highlight, strike-through, raised or lowered) leaves a w:rPrChange in the
// run and no inserted or deleted text, which the converter does not report.
// Such runs of "word/document.xml" are rewritten as a tracked deletion of
// the run in its old look followed by a tracked insertion of it in its new
// look, so the change comes back as a replacement that differs only in
// formatting. A change of font, size or colour alone is left alone.
namespace velto::WordReview {

// The old and new forms of one run, and who changed it.
struct FormatChange {
    QString oldRun;
    QString newRun;
    QString author;
    QString date;
};

// The rewritten document part, or nothing when no run's visible formatting
// changed. Runs inside an existing insertion or deletion are left as they
// are. The elements written are numbered from 990000, the document's last
// group first.
std::optional<QString> scanDocument(const QString &xml);
std::optional<FormatChange> formatChange(const QString &run);
// Whether the stretch between two changed runs holds nothing but blanks,
// proofing marks and bookmarks (the two are then one change): what is left
// of it with those removed is empty.
bool onlyMarksBetween(QStringView gap);
// Italic, bold, underline, highlight, strike-through and the vertical
// alignment of a run's properties, one slot each.
QStringList formatKey(const QString &properties);
std::optional<QString> propertyValue(const QString &name, const QString &properties);

} // namespace velto::WordReview
