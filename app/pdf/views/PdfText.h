#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <optional>

class QPdfDocument;

// The text side of the PDF views: the page texts of a PDF kept for
// searching (forward sync: the editor's caret paragraph found in the
// pages), and the word and the line under a point (reverse sync).
namespace velto::PdfText {

// The text of every page, in order; empty when the file does not load.
// Runs on any thread (it opens the file itself).
QStringList pageTexts(const QString &path);

// The page texts searched without regard to letter case, each run of white
// space standing for one space, so a passage that wraps in the PDF is found.
class Index {
public:
    struct Match {
        int page = -1;
        int index = 0;  // in the page's own text
        int length = 0;
        friend bool operator==(const Match &, const Match &) = default;
    };

    Index() = default;
    explicit Index(const QStringList &pages);

    bool isEmpty() const { return m_pages.isEmpty(); }
    int pageCount() const { return int(m_pages.size()); }
    // The first match of the text, from the first page on; none when the
    // text (after folding white space) is empty or not found.
    std::optional<Match> find(const QString &text) const;

private:
    struct Page {
        QString folded;      // lower case, white space runs as one space
        QList<int> origins;  // index in the page text of each folded char
        int length = 0;
    };
    QList<Page> m_pages;
};

// The caret texts the PDF follows: at least 4 characters.
bool followsCaretText(const QString &text);

// What a double-click at a point of a page (in page points) finds: the word
// under it and the whole line it sits on; both empty far from any text.
struct WordAndLine {
    QString word;
    QString line;
};
WordAndLine wordAndLineAt(QPdfDocument &document, int page, const QPointF &point);

// The outlines of a match on its page, in page points.
QList<QPolygonF> matchBounds(QPdfDocument &document, const Index::Match &match);

} // namespace velto::PdfText
