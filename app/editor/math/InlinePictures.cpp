/*
 * Supplies the concealer with the places where formulas and images replace their source, and draws
 * the pictures there. A concealment pass calls the two run providers, which return runs for
 * pictures already at hand and start work for the rest. When a picture arrives, a zero-delay timer
 * runs the pass again, and this time the provider finds it. The providers also record each picture
 * under its source text, and painting looks it up by that same text, so a pass has to come before
 * a paint can show anything.
 */
#include "app/editor/math/InlinePictures.h"

#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/MarkupConcealer.h"
#include "app/editor/layout/StyleFormats.h"
#include "app/editor/math/ImagePictureCache.h"
#include "app/editor/math/MathRuns.h"
#include "app/editor/math/MathTypesetter.h"
#include "app/editor/media/ImageReferenceLoader.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/rules/Palette.h"
#include "app/editor/view/CitationTextView.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace velto {

namespace {

const QString picturePassName = QStringLiteral("inlinePictures");

// Where a reference points on disk, or nothing: web addresses stay source,
// a relative reference needs the document's image folder, and the file must
// exist.
std::optional<QString> imagePath(const QString &reference, const std::optional<QString> &base)
{
    // Decoded first, so that "my%20map.png" is looked for as "my map.png" and the tests below see
    // the real characters.
    QString target = QUrl::fromPercentEncoding(reference.toUtf8());
    if (target.startsWith(u'~'))
        target = QDir::homePath() + target.mid(1);
    const bool absolute = target.startsWith(u'/') || target.startsWith(QStringLiteral("file:"));
    if (!absolute && !base)
        return std::nullopt;
    const std::optional<QString> path = ImageReferenceLoader::resolve(target, base.value_or(QString()));
    // A folder or a missing file gives nothing, and the line then keeps its source.
    if (!path || !QFileInfo(*path).isFile())
        return std::nullopt;
    const QString suffix = QFileInfo(*path).suffix().toLower();
    if (suffix == u"eps")
        return std::nullopt; // no PostScript renderer: the source stays
    return path;
}

} // namespace

InlinePictures::InlinePictures(MarkdownEditor &editor, MathTypesetter &typesetter)
    : m_editor(editor), m_typesetter(typesetter), m_loader(new ImageReferenceLoader(this))
{
    // Single shot with no delay: several pictures arriving in one turn of the event loop restart
    // the same timer and lead to one concealment pass.
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, [this] {
        if (CitationTextView *view = m_editor.textView()) {
            m_editor.concealer().update(*view);
            view->viewport()->update();
        }
    });
    connect(&m_typesetter, &MathTypesetter::typeset, this, &InlinePictures::scheduleRefresh);
    // The whole text is looked at after a load, new inputs and the pause
    // after typing (a provider no longer needed goes then); a keystroke
    // looks only at what it wrote, for runs that may have just begun.
    for (const auto moment : {EditorPassRegistry::Moment::afterFullPass, EditorPassRegistry::Moment::documentSwitched,
                              EditorPassRegistry::Moment::inputsApplied})
        m_editor.passes().add({picturePassName, moment, [this](MarkdownEditor &) { syncProviders(); }});
    m_editor.passes().add({picturePassName, EditorPassRegistry::Moment::afterTextChange, [this](MarkdownEditor &) {
                               // The flag is read and cleared in one step, so the whole text is
                               // scanned once for an edit that raised it and not again for the
                               // next plain keystroke.
                               if (std::exchange(m_editMayBeginRuns, false))
                                   syncProviders();
                           }});
    connect(m_editor.textView(), &CitationTextView::characterEdited, this, [this](TextRange edited, qint64) {
        const QString &text = m_editor.textView()->editorText();
        // Widened by one character on both sides because a marker can be completed by its second
        // half: typing "[" at position 2 after "a!" looks at positions 1 to 3 and finds "![". The
        // clamps keep the window inside the text at either end.
        const qint64 start = std::clamp<qint64>(edited.location - 1, 0, text.size());
        const qint64 end = std::clamp<qint64>(edited.end() + 1, start, text.size());
        const QStringView around = QStringView(text).mid(start, end - start);
        const MarkupConcealer &concealer = m_editor.concealer();
        // A kind whose provider is already installed needs no check, since the next pass asks that
        // provider anyway.
        if ((!concealer.mathRuns && around.contains(u'$')) || (!concealer.imageRuns && around.contains(u"![")))
            m_editMayBeginRuns = true;
    });
    syncProviders();
    m_editor.addOverlay(this);
}

void InlinePictures::syncProviders()
{
    // A provider makes every concealment pass a full one, so each is
    // installed only while the text could hold its runs.
    const CitationTextView *view = m_editor.textView();
    if (!view)
        return;
    const QString &text = view->editorText();
    MarkupConcealer &concealer = m_editor.concealer();
    const bool math = text.contains(u'$');
    const bool images = text.contains(QStringLiteral("!["));
    bool added = false;
    // Acts only when the need has changed; a provider that is still wanted is left as it is, and
    // no refresh is asked for.
    if (math != bool(concealer.mathRuns)) {
        concealer.mathRuns = nullptr;
        if (math) {
            concealer.mathRuns = [this](const QString &text, TextRange selection, MarkupScanner::Reveal reveal,
                                        double) { return mathRuns(text, selection, reveal); };
            // Counts only if the concealer draws this kind at all; otherwise a further pass would
            // show nothing new.
            added = added || concealer.rendersMath;
        }
    }
    if (images != bool(concealer.imageRuns)) {
        concealer.imageRuns = nullptr;
        if (images) {
            concealer.imageRuns = [this](const QString &text, TextRange selection, MarkupScanner::Reveal reveal,
                                         double width) { return imageRuns(text, selection, reveal, width); };
            added = added || concealer.rendersImages;
        }
    }
    // Runs that arrived with this change (a paste) were missed by a local pass.
    if (added)
        scheduleRefresh();
}

InlinePictures::~InlinePictures()
{
    // The overlay list, the passes and the providers all lead back to this object, the last two
    // through lambdas that capture it. They are withdrawn while the editor is still alive, or a
    // later pass or paint would call into a destroyed object.
    m_editor.removeOverlay(this);
    m_editor.passes().remove(picturePassName);
    m_editor.concealer().mathRuns = nullptr;
    m_editor.concealer().imageRuns = nullptr;
}

std::optional<QImage> InlinePictures::pictureFor(const QString &source) const
{
    if (const auto found = m_mathShown.constFind(source); found != m_mathShown.cend())
        return *found;
    if (const auto found = m_imageShown.constFind(source); found != m_imageShown.cend())
        return *found;
    return std::nullopt;
}

// The font size times the zoom, so a size of 16 at zoom 1.25 gives 20. Formulas are requested at
// this size, and captions are derived from it.
double InlinePictures::bodySize() const
{
    const EditorPreferences::Sizing sizing = m_editor.textView()->state().sizing;
    const Preferences &prefs = EditorPreferences::defaultStore();
    return EditorPreferences::editorFontSize(prefs, sizing) * EditorPreferences::editorZoomSetting(prefs, sizing);
}

void InlinePictures::scheduleRefresh()
{
    m_refresh.start();
}

QList<PictureRun> InlinePictures::mathRuns(const QString &text, TextRange selection, MarkupScanner::Reveal reveal)
{
    const Palette::Appearance appearance = m_editor.formatter().styles().appearance();
    MathTypesetter::Request request;
    request.size = bodySize();
    request.isDark = appearance == Palette::Appearance::dark;
    request.color = Palette::color(Palette::Role::text, appearance);
    // Asked for the whole text or for the paragraphs around an edit: the
    // pictures found elsewhere stay, and the list is only emptied once it
    // has grown long (the pass after the next pause fills it again).
    if (m_mathShown.size() > maxShown)
        m_mathShown.clear();
    QList<PictureRun> runs;
    for (const MathRuns::Formula &formula : MathRuns::formulas(text, selection, reveal)) {
        request.tex = formula.tex;
        request.isDisplay = formula.isDisplay;
        const std::optional<QImage> picture = m_typesetter.picture(request);
        // No picture yet means no run, so the source stays visible; the request has been made, and
        // the typesetter's signal brings the next pass.
        if (!picture)
            continue;
        // Keyed by the source with its dollar signs, exactly the text that paint cuts out of the
        // document. Once the formula is edited the text no longer matches, so an outdated picture
        // is not drawn for it.
        m_mathShown.insert(text.mid(formula.range.location, formula.range.length), *picture);
        runs.append({formula.range, picture->deviceIndependentSize()});
    }
    return runs;
}

QList<PictureRun> InlinePictures::imageRuns(const QString &text, TextRange selection, MarkupScanner::Reveal reveal,
                                            double columnWidth)
{
    if (m_imageShown.size() > maxShown)
        m_imageShown.clear();
    QList<PictureRun> runs;
    const qreal ratio = m_editor.textView() ? m_editor.textView()->devicePixelRatioF() : 1.0;
    for (const MathRuns::ImageLine &line : MathRuns::imageLines(text, selection, reveal)) {
        const std::optional<QString> path = imagePath(line.reference, m_editor.concealer().imageBase);
        if (!path)
            continue;
        // Without a requested width the picture fills the column; otherwise the request is held
        // between 1 and the column width. In a column of 600, "width=50%" gives 300, "width=20in"
        // asks for 1440 and gets 600, and "width=0" gets 1.
        const double width =
            std::min(columnWidth, std::max(1.0, MathRuns::requestedWidth(line.attributes, columnWidth)
                                                    .value_or(columnWidth)));
        const QString key = ImagePictureCache::key(*path, width);
        const QFileInfo info(*path);
        const QDateTime modified = info.lastModified();
        const std::optional<QImage> picture = ImagePictureCache::shared().find(key, modified);
        if (!picture) {
            // Taken before the read starts, so a file that changes while it is being read no
            // longer matches the stamp and is tried again.
            const FailedRead stamp{modified, info.size()};
            const auto failed = m_failed.constFind(key);
            // A file that could not be shown is read again only once it changed.
            if (m_loading.value(*path) != key && (failed == m_failed.cend() || !(*failed == stamp))) {
                m_loading.insert(*path, key);
                ++m_readsStarted;
                // The loader is given the width in device pixels, rounded up so that the scaling
                // below does not have to enlarge for a fraction: 100.2 at ratio 2 asks for 201 and
                // is then scaled to 200.
                m_loader->load(*path, int(std::ceil(width * ratio)),
                               [this, path = *path, key, stamp, modified, width,
                                ratio](const ImageReferenceLoader::Result &result) {
                                   // A later read of the same file at another width may have taken
                                   // over the entry, and that one must stay marked as loading.
                                   if (m_loading.value(path) == key)
                                       m_loading.remove(path);
                                   if (result.image.isNull()) {
                                       if (m_failed.size() >= maxFailedReads)
                                           m_failed.clear();
                                       m_failed.insert(key, stamp);
                                       // No refresh after a failure, as there is nothing new to
                                       // show and the source is already visible.
                                       return;
                                   }
                                   m_failed.remove(key);
                                   QImage scaled = result.image.scaledToWidth(
                                       std::max(1, int(std::lround(width * ratio))), Qt::SmoothTransformation);
                                   // Makes the picture report its size in layout units: 600 pixels
                                   // at ratio 2 take up 300.
                                   scaled.setDevicePixelRatio(ratio);
                                   ImagePictureCache::shared().insert(key, modified, scaled);
                                   // The next pass finds the picture in the cache under the same
                                   // key and returns its run.
                                   scheduleRefresh();
                               });
            }
            continue;
        }
        // The caption is added after the cache lookup, so lines that show the same file at the
        // same width with different alt texts share one cached picture.
        const QImage shown = captioned(*picture, MathRuns::caption(line.altText, MathRuns::label(line.attributes)));
        m_imageShown.insert(text.mid(line.range.location, line.range.length), shown);
        runs.append({line.range, shown.deviceIndependentSize()});
    }
    return runs;
}

// Returns the picture with the caption drawn below it, as one image, so that the run's height has
// room for both. An empty caption returns the picture unchanged.
QImage InlinePictures::captioned(const QImage &picture, const QString &caption) const
{
    if (caption.isEmpty())
        return picture;
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A body size of 16 gives 11.52, rounded to 12; a body size of 12 would give 9 and is raised
    // to 10.
    font.setPixelSize(std::max(10, int(std::lround(bodySize() * 0.72))));
    const QSizeF size = picture.deviceIndependentSize();
    // The very tall rectangle leaves the height open, so the text wraps at the picture's width and
    // the bounds tell how high it became.
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, size.width(), 1e6),
                                                           Qt::AlignHCenter | Qt::TextWordWrap, caption);
    const double captionHeight = std::ceil(bounds.height());
    const qreal ratio = picture.devicePixelRatio();
    // Sizes are added in layout units and then turned into pixels: a 300 by 200 picture with a
    // caption 15 high at ratio 2 needs 600 by 442.
    QImage image(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil((size.height() + 6 + captionHeight) * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is created, so that everything below is drawn in layout units.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(QPointF(0, 0), picture);
    const Palette::Appearance appearance = m_editor.formatter().styles().appearance();
    QColor ink = Palette::color(Palette::Role::text, appearance);
    ink.setAlphaF(0.6f);
    painter.setPen(ink);
    painter.setFont(font);
    painter.drawText(QRectF(0, size.height() + 6, size.width(), captionHeight), Qt::AlignHCenter | Qt::TextWordWrap,
                     caption);
    return image;
}

void InlinePictures::paint(QPainter &painter, const OverlayContext &context)
{
    const CitationTextView *view = m_editor.textView();
    if (!view || !context.layout || !context.firstBlock.isValid() || !context.lastBlock.isValid())
        return;
    const ConcealMarks &marks = m_editor.formatter().marks();
    const QString &text = view->editorText();
    const qint64 first = context.firstBlock.position();
    // One past the last visible block, so a run that starts exactly here is outside.
    const qint64 last = context.lastBlock.position() + context.lastBlock.length();
    for (const PictureRun &run : marks.pictures) {
        if (run.range.end() <= first)
            continue;
        // Stopping here relies on the runs being in text order; with unsorted runs, visible ones
        // later in the list would be missed.
        if (run.range.location >= last)
            break;
        // A run inside a folded section has no room on screen, so its picture must not be painted
        // over the lines around it.
        const bool folded = std::any_of(marks.outlineHidden.cbegin(), marks.outlineHidden.cend(),
                                        [&](const TextRange &hidden) { return hidden.contains(run.range.location); });
        if (folded)
            continue;
        const std::optional<QImage> picture = pictureFor(text.mid(run.range.location, run.range.length));
        if (!picture)
            continue;
        const QRectF caret = context.layout->caretRect(int(run.range.location));
        const QRectF line = context.layout->lineRectAt(int(run.range.location));
        const QSizeF size = picture->deviceIndependentSize();
        // The left edge stands at the start of the run and the picture is centred on its line:
        // with the line's centre at 100, a picture 40 high starts at 80.
        painter.drawImage(QRectF(QPointF(caret.x(), line.center().y() - size.height() / 2), size), *picture);
    }
}

} // namespace velto
