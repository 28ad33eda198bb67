#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

namespace velto {

// Saving the whole freeform board as a picture: a PDF keeps it as vector
// drawing, anything else is a PNG image, which is kept within a pixel
// budget so that a large board at a high zoom cannot exhaust memory.
namespace BoardExportRules {

// Width or height of the PNG at most, and its pixels at most (about 160 MB
// of picture).
inline constexpr int longestSide = 16384;
inline constexpr qint64 largestArea = 40'000'000;

// A PDF when the file's last extension is "pdf" in any letter case.
bool isPdf(const QString &fileName);
// The name proposed in the save dialog: "<title> Board.png", with each "/"
// of the title (which no file name may hold) written as "-".
QString proposedName(const QString &title);
// The file chosen under the dialog's PNG or PDF filter: a name typed
// without ".png" or ".pdf" gets the filter's extension.
QString withFilterExtension(const QString &path, bool pdfFilter);

struct PngSize {
    QSize pixels;
    double scale = 1;     // pixels per board point
    bool reduced = false; // the budget made it smaller than asked
};
// The PNG of a board `extent` board points large drawn at `zoom` on a
// screen of `pixelRatio`: its pixels and scale, reduced as a whole to fit
// the budget.
PngSize pngSize(const QSizeF &extent, double zoom, double pixelRatio);

// A PDF page is at most 14,400 points on a side (what readers show); a
// larger board is drawn smaller on it, still as vectors. The scale from
// board points to page points.
inline constexpr double longestPdfSide = 14400;
double pdfScale(const QSizeF &extent, double zoom);

// What an export did: the sentence for a failure, and whether a PNG was made
// smaller than asked.
struct Outcome {
    std::optional<QString> error;
    bool reduced = false;
};

} // namespace BoardExportRules
} // namespace velto
