#pragma once

#include "app/editor/gutter/GutterRules.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QStaticText>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>

class QTextBlock;

namespace velto {

class CitationTextView;

// The strip at the left of the editor's text: row numbers, heading cues and
// change bars for the rows on screen. It lies over the text view's viewport
// at its top-left corner, has no background of its own and takes no mouse
// event (the editor's gutter finds cue clicks on the viewport), so every
// click, drag and scroll reaches the text underneath.
//
// What it shows costs the rows on screen, not the document: the heading
// cues of the whole text are found when marked stale (new settings, a pass
// that found code anew) and otherwise move with each edit, the edited
// lines alone looked at again; the rows before the screen are counted once
// and again only from the first paragraph an edit changed or the layout
// laid out anew; change bars are read from the paragraphs on screen.
class GutterView final : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        bool lineNumbers = false;
        bool levelsShown = true;   // heading cues sized by level
        bool markdown = true;      // only Markdown gets heading cues
        bool simpleMarkup = false; // change bars are shown
        QString localAuthor;       // the author of unnamed tracked runs
        QFont body;
        friend bool operator==(const Settings &, const Settings &) = default;
    };

    explicit GutterView(CitationTextView &view);

    void setSettings(const Settings &settings);
    const Settings &settings() const { return m_settings; }
    void markStale();

    // What is drawn for one row on screen, in the gutter's coordinates.
    struct Row {
        qint64 start = 0;
        QRectF rect; // the row's slot (x is the text's)
        int number = 0; // 0 when row numbers are off
        std::optional<QColor> bar;
    };
    struct Cue {
        GutterRules::HeadingCue cue;
        QRectF label; // the label's box
        double baseline = 0;
    };
    // The rows and cues on screen; with a band (the gutter's coordinates,
    // top to bottom), those of the paragraphs that reach into it alone: a
    // paint of one edited line looks at that paragraph only.
    QList<Row> visibleRows(std::optional<std::pair<double, double>> band = std::nullopt);
    QList<Cue> visibleCues(std::optional<std::pair<double, double>> band = std::nullopt);
    // The cue whose label (grown by 4 left and right, 3 above and below)
    // holds the point.
    std::optional<GutterRules::HeadingCue> headingCueAt(QPointF point);

    static QColor headingCueColor(bool dark);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rescan();
    void documentChanged(int position, int removed, int added);
    // The cues of the lines holding [start, end), found again.
    void rescanLines(qint64 start, qint64 end);
    // The rows of the paragraphs before the paragraph numbered `block`.
    int rowsBefore(int block);
    // The laid-out paragraphs on screen that take room, with their bounds;
    // with a band, those reaching into it.
    void forEachShownBlock(const std::function<void(const QTextBlock &, const QRectF &)> &visit,
                           std::optional<std::pair<double, double>> band = std::nullopt);
    QPointF scrollOffset() const;
    bool isDark() const;

    QPointer<CitationTextView> m_view;
    Settings m_settings;
    // The heading cues by line start, sorted.
    QList<GutterRules::HeadingCue> m_cues;
    QList<GutterRules::HeadingCue>::iterator firstCueFrom(qint64 lineStart);
    // Where edits since the last look changed lines (current positions),
    // sorted and apart: an edit far from the last one (another pane's, a
    // command's) adds a stretch of its own, so the next look reads those
    // lines alone and not everything between them.
    QList<TextRange> m_editedLines;
    static constexpr qsizetype maxEditedStretches = 32;
    // Rows before each paragraph, known below paragraph m_rowsKnown.
    QList<int> m_rowsBefore;
    int m_rowsKnown = 0;
    bool m_stale = true;
    double m_scannedWidth = -1;
    // The row numbers in the number font, shaped once each with their
    // drawn widths: each paint of a line shaped its number and looked the
    // font up again.
    struct NumberText {
        QStaticText text;
        double width = 0;
    };
    QFont m_numberFont;
    double m_numberHeight = 0;
    QHash<int, NumberText> m_numberTexts;
    const NumberText &numberText(int number, const QFont &font);
    // The heading cues' font of each level for the settings, with the
    // widths of the labels drawn in it: a key's paint of a heading line
    // built the font and measured its label again.
    struct CueFace {
        QFont font;
        double ascent = 0;
        double height = 0;
        QHash<QString, double> widths;
    };
    std::array<std::optional<CueFace>, 7> m_cueFaces;
    CueFace &cueFace(int level);
    double cueWidth(int level, const QString &label);
};

} // namespace velto
