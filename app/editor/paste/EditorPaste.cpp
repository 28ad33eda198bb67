/*
 * Offers clipboard or drag content to a chain of steps in which the first true ends the search,
 * and false from the whole chain leaves the content to the caller. Pictures, and Markdown that
 * carries pictures, leave as project notifications, while links, tables and converted text go in
 * through the view's replaceText, which gives the end where the caret is then put. Rich text is
 * answered with true as soon as its background conversion is started. Its result is inserted
 * later, at the selection of that moment, so those insertions check the range and the read-only
 * state themselves.
 */
#include "app/editor/paste/EditorPaste.h"

#include "app/editor/paste/PandocPaste.h"
#include "app/editor/paste/PastedMarkdown.h"
#include "app/editor/paste/RichTextMarkdown.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/model/core/NotificationBus.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

namespace velto {

namespace {

// The order is a preference: firstImageData takes the first format present, so PNG wins when JPEG
// is offered too.
const QStringList imageMimeTypes{QStringLiteral("image/png"), QStringLiteral("image/tiff"), QStringLiteral("image/jpeg")};
const QStringList rtfMimeTypes{QStringLiteral("text/rtf"), QStringLiteral("application/rtf")};

bool isImageFile(const QUrl &url)
{
    static const QSet<QString> extensions{
        QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("tiff"),
        QStringLiteral("tif"), QStringLiteral("heic"), QStringLiteral("gif"), QStringLiteral("bmp"),
        QStringLiteral("webp"), QStringLiteral("pdf"), QStringLiteral("svg")};
    // Judged by the name alone, without opening the file. The suffix is what follows the last dot,
    // in lower case: "Scan.v2.PNG" gives "png".
    return extensions.contains(QFileInfo(url.path()).suffix().toLower());
}

QList<QUrl> fileUrls(const QMimeData &data)
{
    QList<QUrl> files;
    // Web addresses are left out, so a clipboard with only those counts as holding no files and
    // the image data is looked at instead.
    for (const QUrl &url : data.urls())
        if (url.isLocalFile())
            files.append(url);
    return files;
}

bool allImageFiles(const QList<QUrl> &files)
{
    // True for an empty list, so callers must test for emptiness first.
    return std::all_of(files.begin(), files.end(), isImageFile);
}

QByteArray firstImageData(const QMimeData &data)
{
    for (const QString &type : imageMimeTypes)
        if (data.hasFormat(type))
            return data.data(type);
    return {};
}

QByteArray rtfData(const QMimeData &data)
{
    for (const QString &type : rtfMimeTypes)
        if (data.hasFormat(type))
            return data.data(type);
    return {};
}

bool isBareWebAddress(const QString &text)
{
    if (!text.startsWith(QStringLiteral("http://")) && !text.startsWith(QStringLiteral("https://")))
        return false;
    // One blank inside makes it ordinary text, such as an address followed by a word. Callers trim
    // the ends first.
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

EditorPaste::EditorPaste(CitationTextView &view) : QObject(&view), m_view(view) {}

bool EditorPaste::imagePasteOn() const
{
    // The document ID tested here is what lets pasteImageIfPresent dereference it without a check.
    const auto &state = m_view.state();
    return state.pasteImageDocID.has_value() && !state.isBibDocument && !state.isMetadataDocument;
}

bool EditorPaste::convertsRichText() const
{
    const auto &state = m_view.state();
    return EditorPreferences::convertRichTextOnPasteSetting() && !state.isBibDocument && !state.isMetadataDocument
           && !state.isTypstDocument;
}

bool EditorPaste::paste(const QMimeData &data)
{
    // The order matters. The image step turns down pictures that come with RTF or longer text,
    // which lets them reach the later steps. Tab-separated text is tried before rich text, so
    // cells that also carry HTML become a table without pandoc. The hook is tested first because
    // calling an empty std::function throws.
    return pasteImageIfPresent(data) || (pasteAsItems && pasteAsItems(data)) || pasteLinkOverSelection(data)
           || pasteTabularText(data)
           || pasteRichTextAsMarkdown(data);
}

bool EditorPaste::drop(const QMimeData &data)
{
    return canAcceptImageDrop(data) && pasteImageIfPresent(data);
}

bool EditorPaste::canAcceptImageDrop(const QMimeData &data) const
{
    if (!imagePasteOn())
        return false;
    const QList<QUrl> files = fileUrls(data);
    if (!files.isEmpty())
        return allImageFiles(files);
    return !firstImageData(data).isEmpty();
}

bool EditorPaste::pasteImageIfPresent(const QMimeData &data)
{
    if (!imagePasteOn())
        return false;
    QVariantMap payload{{QStringLiteral("docID"),
                         m_view.state().pasteImageDocID->toString(QUuid::WithoutBraces).toUpper()}};
    const QList<QUrl> files = fileUrls(data);
    if (!files.isEmpty()) {
        // One file of another kind refuses the whole set, even when image data lies beside it.
        if (!allImageFiles(files))
            return false;
        QVariantList urls;
        for (const QUrl &url : files)
            urls.append(url);
        payload.insert(QStringLiteral("urls"), urls);
        NotificationBus::instance().postFor(m_view.project(), NotificationBus::Name::PasteImage, payload);
        return true;
    }
    const QByteArray image = firstImageData(data);
    if (image.isEmpty())
        return false;
    // Programs that copy text together with a picture of it paste as text.
    const QString text = data.hasText() ? data.text().trimmed() : QString();
    // A one-line caption of up to 200 characters still pastes as the picture; 201 characters, a
    // line break inside the trimmed text, or RTF leave the content to the text steps.
    if (!rtfData(data).isEmpty() || text.size() > 200 || text.contains(u'\n'))
        return false;
    if (image.size() > PastedMarkdown::maximumImageBytes) {
        QApplication::beep();
        // Counts as taken although nothing is pasted, so no later step tries the oversized
        // picture.
        return true;
    }
    payload.insert(QStringLiteral("data"), image);
    NotificationBus::instance().postFor(m_view.project(), NotificationBus::Name::PasteImage, payload);
    return true;
}

bool EditorPaste::pasteLinkOverSelection(const QMimeData &data)
{
    const TextRange selection = m_view.selectedRange();
    if (selection.length == 0 || !data.hasText())
        return false;
    const QString address = data.text().trimmed();
    if (!isBareWebAddress(address))
        return false;
    const QString selected = m_view.editorText().mid(selection.location, selection.length);
    // With "notes" selected and address A, Markdown gets [notes](A) and Typst gets
    // #link("A")[notes].
    const QString link = m_view.state().isTypstDocument
                             ? QStringLiteral("#link(\"") + address + QStringLiteral("\")[") + selected + u']'
                             : u'[' + selected + QStringLiteral("](") + address + u')';
    if (const auto end = m_view.replaceText(selection, link))
        m_view.setSelectedRange(TextRange(*end, 0));
    return true;
}

bool EditorPaste::pasteTabularText(const QMimeData &data)
{
    const auto &state = m_view.state();
    if (state.isBibDocument || state.isMetadataDocument || state.isTypstDocument || !data.hasText())
        return false;
    const auto rows = PastedTables::tabSeparatedRows(data.text());
    return rows && insertPipeTable(*rows);
}

bool EditorPaste::pasteTable(const QMimeData &data)
{
    const QString html = data.hasHtml() ? data.html() : QString();
    // Oversized HTML is dropped, but the plain text beside it can still yield a table.
    const auto rows = PastedTables::tableRowsForPaste(html.size() > PandocPaste::maximumInputBytes ? QString() : html,
                                                      data.hasText() ? data.text() : QString());
    if (!rows)
        return false;
    // The answer is not passed on: rows were found, and a refusal has already beeped.
    insertPipeTable(*rows);
    return true;
}

bool EditorPaste::insertPipeTable(const PastedTables::Rows &rows)
{
    const auto table = PastedTables::pipeTableText(rows);
    if (!table) {
        QApplication::beep();
        return false;
    }
    const auto insertion = PastedTables::tableInsertion(m_view.editorText(), m_view.selectedRange(), *table);
    if (const auto end = m_view.replaceText(insertion.range, insertion.text)) {
        m_view.setSelectedRange(TextRange(*end, 0));
        m_view.ensureCursorVisible();
    }
    return true;
}

bool EditorPaste::pasteRichTextAsMarkdown(const QMimeData &data)
{
    if (!convertsRichText())
        return false;
    const QString plain = data.hasText() ? data.text() : QString();
    const QString html = data.hasHtml() ? data.html() : QString();
    if (!html.isEmpty()) {
        const QByteArray input = html.toUtf8();
        // HTML is preferred, and when it is too large the RTF is not tried. The cap counts UTF-8
        // bytes, so "é" weighs two.
        if (input.size() > PandocPaste::maximumInputBytes)
            return false;
        convertInBackground(input, QStringLiteral("html"), {html, plain});
        return true;
    }
    const QByteArray rtf = rtfData(data);
    if (rtf.isEmpty() || rtf.size() > PandocPaste::maximumInputBytes)
        return false;
    // The empty HTML makes finishConversion skip the toolkit's reader and go straight to the plain
    // text.
    convertInBackground(rtf, QStringLiteral("rtf"), {QString(), plain});
    return true;
}

void EditorPaste::convertInBackground(const QByteArray &input, const QString &format, const Fallback &fallback)
{
    QPointer<EditorPaste> self(this);
    PandocPaste::convertInBackground(this, ToolSettings::read(EditorPreferences::defaultStore()), input, format,
                                     [self, fallback](const PandocPaste::Outcome &outcome) {
                                         if (self)
                                             self->finishConversion(outcome, fallback);
                                     });
}

void EditorPaste::finishConversion(const PandocPaste::Outcome &outcome, const Fallback &fallback)
{
    // Set by the first attempt that succeeds; each later one runs only while it is false.
    bool inserted = false;
    if (outcome.markdown) {
        // Images come out before the links are checked, because the link reader looks no farther
        // than 4096 characters and an embedded picture is usually longer. It then sees a short
        // target such as "velto-paste-image-0".
        const auto extracted = PastedMarkdown::extractDataURLImages(*outcome.markdown);
        inserted = insertConvertedMarkdown(PastedMarkdown::withSafeLinks(extracted.markdown), extracted.images);
    }
    if (!inserted && !fallback.html.isEmpty()) {
        // Without pandoc the document reader of the toolkit converts.
        const auto converted = RichTextMarkdown::markdownFromHtml(fallback.html);
        inserted = insertConvertedMarkdown(converted.markdown, converted.images);
    }
    if (!inserted && !fallback.text.trimmed().isEmpty()) {
        // The toolkit reads no RTF: the plain text that came with it.
        TextRange range = m_view.selectedRange();
        if (range.end() > m_view.editorText().size())
            range = TextRange(std::min<qint64>(range.location, m_view.editorText().size()), 0);
        // The view may have become read-only while the conversion ran, and replaceText is not
        // called then.
        if (const auto end = m_view.isReadOnly() ? std::nullopt : m_view.replaceText(range, fallback.text)) {
            m_view.setSelectedRange(TextRange(*end, 0));
            inserted = true;
        }
    }
    if (!inserted) {
        // The error is empty when pandoc succeeded but gave only blanks, or failed without a
        // message.
        const QString details = outcome.error.trimmed().isEmpty()
                                    ? tr("The converter gave no text.")
                                    : tr("The converter said: %1").arg(outcome.error.trimmed());
        if (tellWriter)
            tellWriter(tr("Nothing was pasted: the rich text could not be converted"), details);
        else
            QApplication::beep();
    }
    // Sent after failures too, so a listener is not left waiting.
    emit conversionFinished();
}

bool EditorPaste::insertConvertedMarkdown(const QString &markdown, const QList<QByteArray> &images)
{
    const QString text = markdown.trimmed();
    if (text.isEmpty())
        return false;
    // The text is not inserted here but travels with its images. For pandoc's result, the number
    // in each placeholder is the image's index in this list, so the order must be kept.
    if (!images.isEmpty()) {
        QVariantList data;
        for (const QByteArray &image : images)
            data.append(image);
        QVariantMap payload{{QStringLiteral("markdown"), text}, {QStringLiteral("images"), data}};
        if (const auto &docID = m_view.state().pasteImageDocID)
            payload.insert(QStringLiteral("docID"), docID->toString(QUuid::WithoutBraces).toUpper());
        NotificationBus::instance().postFor(m_view.project(), NotificationBus::Name::PasteRichText, payload);
        return true;
    }
    TextRange range = m_view.selectedRange();
    const qint64 length = m_view.editorText().size();
    // The text may have shrunk since the paste. With 120 characters left, a selection from 100 to
    // 130 becomes a caret at 100, and one starting at 150 a caret at 120.
    if (range.end() > length)
        range = TextRange(std::min(range.location, length), 0);
    const auto end = m_view.isReadOnly() ? std::nullopt : m_view.replaceText(range, text);
    if (!end)
        return false;
    m_view.setSelectedRange(TextRange(*end, 0));
    return true;
}

} // namespace velto
