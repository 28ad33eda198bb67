/*
 * Keeps what the worker has told about one PDF and asks it for what is missing. Getters answer at
 * once from the caches, with null when there is nothing yet, and send at most one request for the
 * same page and scale while it is pending. The client's replies fill the caches and emit a signal,
 * on which the caller asks again. Searches and annotation changes go to the same client, and late
 * answers to an older search are told apart by number.
 */
#include "app/pdf/reader/PdfDocumentSession.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <cmath>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(annotationLog, "app.velto.writer.reading.annotations", QtInfoMsg)

bool sameScale(double a, double b)
{
    // Scales of 1.500 and 1.505 count as one and cause no new drawing, while 1.50 and 1.52 don't.
    return std::abs(a - b) < 0.01;
}

} // namespace

QColor PdfDocumentSession::highlightColour()
{
    QColor colour(255, 204, 0);
    colour.setAlphaF(0.6f);
    return colour;
}

QColor PdfDocumentSession::noteColour()
{
    QColor colour(255, 149, 0);
    colour.setAlphaF(0.45f);
    return colour;
}

PdfDocumentSession::PdfDocumentSession(const QString &path, QObject *parent)
    : QObject(parent), m_path(path), m_client(new PdfReaderClient(this)), m_searchPause(new QTimer(this))
{
    // A single shot, started again by each change of the text, so that the search waits until the
    // typing pauses.
    m_searchPause->setSingleShot(true);
    m_searchPause->setInterval(searchPauseMs);
    connect(m_searchPause, &QTimer::timeout, this, &PdfDocumentSession::runSearch);
    connect(m_client, &PdfReaderClient::opened, this,
            [this](const QList<QSizeF> &sizes, const QList<PdfHighlight> &highlights) {
                // The sizes are in place before the state turns ready and the signals go out,
                // since pageText and picture check their page numbers against them.
                m_sizes = sizes;
                m_highlights = highlights;
                m_state = State::ready;
                emit stateChanged();
                emit highlightsChanged();
                // A search whose pause ran out while the file was opening was turned away by
                // runSearch, so it starts here.
                if (!m_searchText.isEmpty())
                    runSearch();
            });
    connect(m_client, &PdfReaderClient::openFailed, this, [this](const QString &reason) {
        m_failure = reason;
        m_state = State::failed;
        emit stateChanged();
    });
    connect(m_client, &PdfReaderClient::reopened, this, [this](const QList<PdfHighlight> &highlights) {
        m_highlights = highlights;
        emit highlightsChanged();
    });
    connect(m_client, &PdfReaderClient::requestsDropped, this, [this] {
        // These requests will get no answer. Left in place, the marks would keep their pages from
        // being asked for again.
        m_textsAsked.clear();
        m_picturesAsked.clear();
    });
    connect(m_client, &PdfReaderClient::pageTextReady, this,
            [this](int page, const QList<PdfPageText::Word> &words) {
                m_textsAsked.remove(page);
                m_texts.insert(page, PdfPageText(words));
                // The page moves to the end as the newest. A second entry for it would let
                // keepTexts drop the fresh text when the old entry's turn came.
                m_textOrder.removeAll(page);
                m_textOrder.append(page);
                keepTexts();
                emit pageTextChanged(page);
            });
    connect(m_client, &PdfReaderClient::pageRendered, this, [this](int page, double scale, const QImage &image) {
        m_picturesAsked.remove(page);
        m_pictures.insert(page, {scale, image});
        m_pictureOrder.removeAll(page);
        m_pictureOrder.append(page);
        keepPictures();
        emit pictureChanged(page);
    });
    connect(m_client, &PdfReaderClient::pageFailed, this, [this](int page) {
        m_textsAsked.remove(page);
        m_picturesAsked.remove(page);
        // A failure in either text or picture bars both, so a broken page isn't asked for again
        // with every repaint.
        m_failedPages.insert(page);
        emit pictureChanged(page);
    });
    connect(m_client, &PdfReaderClient::searchHits, this,
            [this](quint64 search, const QList<PdfReaderClient::Hit> &hits, bool finished) {
                // Hits still on their way from an earlier search carry another number and must not
                // mix with the present matches.
                if (search != m_search)
                    return;
                m_matches += hits;
                if (finished)
                    m_searching = false;
                emit matchesChanged();
            });
    connect(m_client, &PdfReaderClient::saved, this, [this](bool ok, const QString &reason) {
        if (!ok)
            qCWarning(annotationLog).noquote() << "Velto: couldn't save annotations to"
                                               << QFileInfo(m_path).fileName() << "-" << reason;
        emit saveFinished(ok);
    });
    // Comes last, so that every reply finds its connection in place.
    m_client->open(path);
}

PdfDocumentSession::~PdfDocumentSession() = default;

// The pointer leads into the cache and holds only until the cache next changes, so use it at once
// and don't store it.
const PdfPageText *PdfDocumentSession::pageText(int page)
{
    const auto found = m_texts.constFind(page);
    if (found != m_texts.constEnd())
        return &found.value();
    if (m_state == State::ready && page >= 0 && page < m_sizes.size() && !m_textsAsked.contains(page)
        && !m_failedPages.contains(page)) {
        // Marked before the request goes out, so that an answer can't come before the mark and
        // leave it standing.
        m_textsAsked.insert(page);
        m_client->requestPageText(page);
    }
    return nullptr;
}

// May return a picture drawn at another scale: with 1.0 kept and 1.5 wanted, it asks for 1.5 and
// hands out the 1.0 one until that arrives.
const QImage *PdfDocumentSession::picture(int page, double scale)
{
    if (m_state != State::ready || page < 0 || page >= m_sizes.size() || m_failedPages.contains(page))
        return nullptr;
    const auto found = m_pictures.constFind(page);
    const bool current = found != m_pictures.constEnd() && sameScale(found->scale, scale);
    const auto asked = m_picturesAsked.constFind(page);
    if (!current && (asked == m_picturesAsked.constEnd() || !sameScale(*asked, scale))) {
        m_picturesAsked.insert(page, scale);
        m_client->requestRender(page, scale);
    }
    return found != m_pictures.constEnd() ? &found->image : nullptr;
}

void PdfDocumentSession::redraw(int page)
{
    // A drawing already asked for may show the page before the change, so it no longer counts as
    // the answer and the next call to picture asks anew.
    m_picturesAsked.remove(page);
    if (m_pictures.contains(page))
        m_pictures[page].scale = 0; // kept on screen until the new one comes
    emit pictureChanged(page);
}

// Drops by order of arrival, not of last use: the thirteenth page's picture pushes out the one
// that came in first.
void PdfDocumentSession::keepPictures()
{
    while (m_pictureOrder.size() > keptPictures)
        m_pictures.remove(m_pictureOrder.takeFirst());
}

void PdfDocumentSession::keepTexts()
{
    while (m_textOrder.size() > keptTexts)
        m_texts.remove(m_textOrder.takeFirst());
}

void PdfDocumentSession::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    m_matches.clear();
    m_client->cancelSearch();
    // No search is current during the pause, so hits of the cancelled one are turned away by their
    // number.
    m_search = 0;
    // True already during the pause and while the file is opening, so that an empty list of
    // matches isn't taken for a finished search.
    m_searching = !text.isEmpty() && m_state != State::failed;
    if (text.isEmpty())
        m_searchPause->stop();
    else
        m_searchPause->start();
    emit matchesChanged();
}

void PdfDocumentSession::runSearch()
{
    if (m_searchText.isEmpty() || m_state != State::ready)
        return;
    // The same text can be run twice, by the opening and by the timer, and the first run's hits
    // would then be listed double.
    m_matches.clear();
    m_searching = true;
    m_search = m_client->search(m_searchText);
}

// The highlights enter the list at once, without waiting for the worker, and nothing is written to
// the file until saveAnnotations is called.
void PdfDocumentSession::addHighlights(const QList<SelectionLine> &lines, const QString &note,
                                       const QString &noteAuthor, const QString &textUnder)
{
    QSet<int> pages;
    for (const SelectionLine &line : lines) {
        PdfHighlight highlight;
        // Ids given here count up and aren't used twice in a session; removeHighlights finds the
        // annotation by them.
        highlight.id = m_nextHighlight++;
        highlight.page = line.page;
        highlight.bounds = line.bounds;
        highlight.contents = note;
        if (note.isEmpty()) {
            // When the page's text hasn't come in, this asks for it and the caller's textUnder is
            // used instead. A range from 12 to 20 takes the 8 characters from 12 on.
            const PdfPageText *text = pageText(line.page);
            const auto range = text ? text->selection({line.bounds}) : std::nullopt;
            highlight.textUnder =
                range ? text->text().mid(range->first, range->second - range->first).trimmed() : textUnder;
        }
        m_highlights.append(highlight);
        m_client->addHighlight(highlight, note.isEmpty() ? highlightColour() : noteColour(),
                               note.isEmpty() ? QString() : noteAuthor);
        pages.insert(line.page);
    }
    // Redrawn once per page, however many lines it got, and only after all changes were sent, so
    // that a drawing asked for in answer to the signal follows them.
    for (const int page : std::as_const(pages))
        redraw(page);
    emit highlightsChanged();
}

void PdfDocumentSession::removeHighlights(const QList<qint64> &ids)
{
    QSet<int> pages;
    for (const qint64 id : ids) {
        const auto found = std::find_if(m_highlights.begin(), m_highlights.end(),
                                        [id](const PdfHighlight &highlight) { return highlight.id == id; });
        // An id that isn't in the list is passed over, and the worker isn't told of it.
        if (found == m_highlights.end())
            continue;
        // The page is noted before the erase, which makes the iterator invalid.
        pages.insert(found->page);
        m_highlights.erase(found);
        m_client->removeHighlight(id);
    }
    for (const int page : std::as_const(pages))
        redraw(page);
    emit highlightsChanged();
}

void PdfDocumentSession::saveAnnotations()
{
    // Counted even when the document isn't ready and nothing is sent, in which case no
    // saveFinished follows from this call.
    ++m_saveAttempts;
    if (m_state != State::ready)
        return;
    m_client->save();
}

} // namespace velto
