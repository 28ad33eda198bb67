#pragma once

#include "app/model/pdfpages/PdfPages.h"
#include "app/pdf/reader/PdfReaderClient.h"
#include "app/reading/rules/HighlightRules.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSizeF>
#include <QString>

class QTimer;

namespace velto {

// One PDF open in the reading pane, on the main thread: its pages' sizes,
// the pictures and texts of the pages asked for (kept for the pages near
// the reader), the matches of the search, and its highlight annotations,
// which every change writes back into the file. The reading itself is done
// by a worker process (PdfReaderClient), so a PDF that makes the library
// spin never stalls the window.
class PdfDocumentSession final : public QObject {
    Q_OBJECT
public:
    enum class State { opening, ready, failed };
    static constexpr int searchPauseMs = 250;
    static constexpr qsizetype keptPictures = 12;
    static constexpr qsizetype keptTexts = 80;

    // Highlight and note colours: the system yellow at 0.6 and the system
    // orange at 0.45.
    static QColor highlightColour();
    static QColor noteColour();

    explicit PdfDocumentSession(const QString &path, QObject *parent = nullptr);
    ~PdfDocumentSession() override;

    QString path() const { return m_path; }
    State state() const { return m_state; }
    QString failure() const { return m_failure; }
    const QList<QSizeF> &pageSizes() const { return m_sizes; }

    // The page's text, asked for when it is not known yet (pageTextChanged
    // follows); null meanwhile.
    const PdfPageText *pageText(int page);
    // Whether the page's text has come in (asks for nothing).
    bool hasPageText(int page) const { return m_texts.contains(page); }
    // The picture of the page nearest the scale, drawn anew at that scale
    // when it differs (pictureChanged follows); null before the first.
    const QImage *picture(int page, double scale);
    bool pageFailed(int page) const { return m_failedPages.contains(page); }
    // Forgets the page's picture, as a changed annotation does.
    void redraw(int page);

    // The search runs a moment after the last change of its text, in the
    // worker; changing the text drops the matches of the old one.
    void setSearchText(const QString &text);
    QString searchText() const { return m_searchText; }
    const QList<PdfReaderClient::Hit> &matches() const { return m_matches; }
    bool isSearching() const { return m_searching; }

    const QList<PdfHighlight> &highlights() const { return m_highlights; }
    // Adds one annotation per line (a note when `note` is not empty).
    void addHighlights(const QList<SelectionLine> &lines, const QString &note, const QString &noteAuthor,
                       const QString &textUnder);
    void removeHighlights(const QList<qint64> &ids);
    // Writes the file; a failure is logged once. Counts every attempt.
    void saveAnnotations();
    int saveAttempts() const { return m_saveAttempts; }
    bool isSaving() const { return m_client->isSaving(); }

    PdfReaderClient &client() const { return *m_client; }

signals:
    void stateChanged();
    void pageTextChanged(int page);
    void pictureChanged(int page);
    void highlightsChanged();
    void matchesChanged();
    void saveFinished(bool ok);

private:
    struct Picture {
        double scale = 0;
        QImage image;
    };

    void runSearch();
    void keepPictures();
    void keepTexts();

    QString m_path;
    PdfReaderClient *m_client;
    State m_state = State::opening;
    QString m_failure;
    QList<QSizeF> m_sizes;
    QHash<int, PdfPageText> m_texts;
    QList<int> m_textOrder;
    QSet<int> m_textsAsked;
    QHash<int, Picture> m_pictures;
    QList<int> m_pictureOrder;
    QHash<int, double> m_picturesAsked;
    QSet<int> m_failedPages;
    QTimer *m_searchPause;
    QString m_searchText;
    quint64 m_search = 0;
    bool m_searching = false;
    QList<PdfReaderClient::Hit> m_matches;
    QList<PdfHighlight> m_highlights;
    qint64 m_nextHighlight = qint64(1) << 40;
    int m_saveAttempts = 0;
};

} // namespace velto
