#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/editor/paste/PandocPaste.h"
#include "app/editor/tables/PastedTables.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QMimeData;

namespace velto {

class CitationTextView;

// What the editor does with content that arrives by paste or drop, tried in
// order before the platform's own paste: images go to the project (by the
// "veltoPasteImage" notification), a web address pasted over a selection
// becomes a link, tab-separated rows become an aligned table, and rich text
// (HTML, RTF) becomes Markdown. Each step answers whether it took the content.
class EditorPaste final : public QObject {
    Q_OBJECT
public:
    explicit EditorPaste(CitationTextView &view);

    // The whole chain; false leaves the content to the platform. A drop
    // takes only images here (text drops are the platform's).
    bool paste(const QMimeData &data);
    bool drop(const QMimeData &data);
    // Whether a drag would be taken as images here.
    bool canAcceptImageDrop(const QMimeData &data) const;

    bool pasteImageIfPresent(const QMimeData &data);
    // Tried right after images: outline mode turns pasted lines into items.
    std::function<bool(const QMimeData &data)> pasteAsItems;
    bool pasteLinkOverSelection(const QMimeData &data);
    bool pasteTabularText(const QMimeData &data);
    bool pasteRichTextAsMarkdown(const QMimeData &data);
    // "Paste as Table": an HTML table, delimited text or one cell per line;
    // false (nothing changed) when the clipboard holds no table.
    bool pasteTable(const QMimeData &data);

    // Inserts converted Markdown at the selection, or hands it with its
    // images to the project ("veltoPasteRichText"); false when there was
    // nothing to insert.
    bool insertConvertedMarkdown(const QString &markdown, const QList<QByteArray> &images);

    // What a rich-text paste falls back to when the converter fails or
    // gives nothing: the toolkit's reading of the HTML, else the plain text
    // the clipboard carries with it.
    struct Fallback {
        QString html;
        QString text;
    };
    // Ends a conversion: inserts its result or the fallback, else tells the
    // writer (through `tellWriter`) why nothing was pasted.
    void finishConversion(const PandocPaste::Outcome &outcome, const Fallback &fallback);
    // Shows a message and its details to the writer.
    std::function<void(const QString &message, const QString &details)> tellWriter;
    // Inserts rows as an aligned table with blank lines around it; false
    // (and a beep) for fewer than two rows.
    bool insertPipeTable(const PastedTables::Rows &rows);

signals:
    // A background conversion finished and its text was handled.
    void conversionFinished();

private:
    bool imagePasteOn() const;
    bool convertsRichText() const;
    void convertInBackground(const QByteArray &input, const QString &format, const Fallback &fallback);

    CitationTextView &m_view;
};

} // namespace velto
