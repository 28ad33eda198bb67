/*
 * Draws an export card's expected result as a small HTML page and as a one-line text, filled with
 * the manuscript's own headings, chapters, comments and changes. The work runs in stages: collect
 * copies what is needed out of the project model, gather turns that copy and the files on disk
 * into Facts, and page and summaryLine format the Facts for one card. The model is used only in
 * the first stage, and one set of Facts can serve several cards. The HTML helpers join ready-made
 * fragments, so manuscript text has to pass through escape before it reaches them.
 */
#include "app/model/compile/cards/ExportCardPreview.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/review/DocComments.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/model/BinderStructure.h"
#include "VeltoCore/text/html/FrontMatterHTML.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>

namespace velto::ExportCardPreview {

namespace {

// Entries are in lower case without the dot, so a file suffix must be lower-cased before it is
// looked up here.
const QSet<QString> &figureExtensions()
{
    static const QSet<QString> extensions{QStringLiteral("png"), QStringLiteral("pdf"),  QStringLiteral("jpg"),
                                          QStringLiteral("jpeg"), QStringLiteral("tif"), QStringLiteral("tiff"),
                                          QStringLiteral("svg"), QStringLiteral("eps")};
    return extensions;
}

// The first `count` characters (grapheme clusters) of the text.
QString previewFirstCharacters(const QString &text, qsizetype count)
{
    // Cutting at a cluster boundary keeps an emoji or an accented letter whole. For "e", a
    // combining accent and "x" with a count of 1, the second cluster starts at 2, so both units of
    // the accented letter stay.
    const QList<TextRange> clusters = Unicode::graphemeClusters(text);
    if (clusters.size() <= count)
        return text;
    return text.left(clusters.at(count).location);
}

bool isPreviewTrimmed(QChar c) { return c.isSpace(); }

QString previewTrimmed(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isPreviewTrimmed(text.at(start)))
        ++start;
    // The bound on `start` matters for text made of spaces only: both indexes meet at the end and
    // the result is empty.
    while (end > start && isPreviewTrimmed(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString previewFileName(const QString &path)
{
    // Only forward slashes separate folders here. A path without one is returned whole, and a path
    // that ends in one gives an empty name.
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

// Open side comments of one document, split by whether they quote a passage, because
// exportedComments counts the two groups differently.
struct SideCounts {
    int withPassage = 0;
    int withoutPassage = 0;
};

// Appends the compiled documents under one top-level item to `sources`, and the item's own title
// to the chapters when it qualifies.
void collectEligibleItems(const BinderItem &top, Sources &sources, ProjectModel &model,
                          const IdTable<SideCounts> &sideComments)
{
    // In binder order, each item before its children, without recursion.
    struct Frame {
        // Points into the binder tree itself, so the tree must not change while the walk is
        // running.
        const BinderItem *item;
        // 1 for the item handed in, 2 for its children and so on; only titles at depth 1 become
        // chapters.
        int depth;
    };
    std::vector<Frame> stack{{&top, 1}};
    const bool inProject = !model.projectURL().isEmpty();
    while (!stack.empty()) {
        const Frame frame = stack.back();
        stack.pop_back();
        const BinderItem &item = *frame.item;
        // Judged for each item by itself. The children are pushed below in either case, so an
        // included document inside an excluded folder is still collected.
        const bool eligible = item.includeInCompile && !item.isResource && !item.isBib();
        if (eligible) {
            if (frame.depth == 1 && !item.title.isEmpty())
                sources.chapters.append(item.title);
            // A folder can give a chapter title but no document; its text comes from the items
            // inside it.
            if (!item.isFolder) {
                Sources::Document document;
                // May hold no value, in which case gather reads the text from the path or file
                // name recorded below.
                document.text = model.documents().text(item.id);
                document.id = item.id;
                // An open document keeps the file it was found at, which the
                // model knows; a closed one is found where it is read.
                if (!inProject || model.documents().isOpen(item.id))
                    document.path = model.fileURL(item);
                else
                    document.fileName = item.fileName.value_or(QString());
                const SideCounts counts = sideComments.value(item.id);
                document.sideComments = counts.withPassage;
                document.sideCommentsWithoutPassage = counts.withoutPassage;
                sources.documents.append(document);
            }
        }
        // Pushed from last to first because the stack returns the newest entry first. For children
        // A and B, B goes in before A, so A and everything under it is visited before B.
        for (qsizetype i = item.children.size() - 1; i >= 0; --i)
            stack.push_back({&item.children.at(i), frame.depth + 1});
    }
}

// `tone` is an extra CSS class, "ok" or "warn" in the calls below; without it the badge is grey.
// The text goes in as HTML, so callers escape anything taken from the project.
QString previewBadge(const QString &text, const char *tone = nullptr)
{
    const QString classes = tone ? QStringLiteral("badge ") + QLatin1String(tone) : QStringLiteral("badge");
    return QStringLiteral("<span class=\"") + classes + QStringLiteral("\">") + text + QStringLiteral("</span>");
}

// Escapes the title and subtitle but inserts `rest` as finished HTML. The mocks call it with its
// namespace because their own parameter `facts` hides the name.
QString facts(const QString &title, const QString &subtitle, const QString &rest)
{
    return QStringLiteral("<div class=\"facts\"><h3>") + escape(title) + QStringLiteral("</h3><div class=\"sub\">")
        + escape(subtitle) + QStringLiteral("</div>") + rest + QStringLiteral("</div>");
}

// Sets two finished HTML fragments side by side: the drawing on the left and the facts block on
// the right.
QString previewRow(const QString &left, const QString &right)
{
    return QStringLiteral("<div class=\"row\">") + left + right + QStringLiteral("</div>");
}

// Shared by mockKind and exportedComments, so a format added here changes both the drawing chosen
// and the comments counted.
bool isWordProcessorFormat(const QString &format)
{
    return format == QLatin1String("Word (.docx)") || format == QLatin1String("OpenDocument (.odt)");
}

// Declared ahead because previewStyleSheet uses it before its long definition.
const QString &previewBaseStyleSheet();

QString previewStyleSheet(Scheme scheme)
{
    // The drawn paper and windows stay light; the page around them follows
    // the appearance.
    const QString paper = QStringLiteral(".sheet,.word,.browser{background:#f4f4f2}");
    // A fixed scheme also decides the CSS system colours Canvas, CanvasText and GrayText used by
    // the base sheet, so the page matches the chosen appearance even when the desktop uses the
    // other one.
    switch (scheme) {
    case Scheme::light:
        return QStringLiteral(":root{color-scheme:light}") + previewBaseStyleSheet();
    case Scheme::dark:
        // The paper rule has to come after the base sheet. Both use single-class selectors, so the
        // later one wins and the drawn paper turns from #fff to a slightly darker #f4f4f2.
        return QStringLiteral(":root{color-scheme:dark}") + previewBaseStyleSheet() + paper;
    case Scheme::system:
        break;
    }
    // Here the viewer decides: the same paper rule sits in a media query and applies only while a
    // dark appearance is reported.
    return QStringLiteral(":root{color-scheme:light dark}") + previewBaseStyleSheet()
        + QStringLiteral("@media (prefers-color-scheme:dark){") + paper + u'}';
}

const QString &previewBaseStyleSheet()
{
    // The page, the word processor window and the browser are all 166px high, so a change of
    // height belongs in all three. The body hides its overflow, so content beyond the view is cut
    // off without a scroll bar.
    static const QString css = QStringLiteral(
        "body{margin:0;padding:8px 14px;font:11px/1.35 system-ui,-apple-system,sans-serif;color:CanvasText;"
        "background:Canvas;overflow:hidden}"
        ".kind{font-size:10px;color:GrayText;text-transform:uppercase;letter-spacing:.06em;margin-bottom:6px}"
        ".row{display:flex;gap:14px;align-items:flex-start}"
        ".sheet{background:#fff;color:#111;border:1px solid rgba(0,0,0,.18);box-shadow:0 1px 3px rgba(0,0,0,.18);"
        "border-radius:2px;overflow:hidden}"
        ".sheet.page{width:128px;height:166px;padding:14px 12px;box-sizing:border-box}"
        ".sheet .titlepage{zoom:.42}"
        ".sheet h4{font-family:Georgia,serif;font-weight:600;font-size:7px;line-height:1.3;margin:6px 0 2px}"
        ".sheet p.l{height:3px;background:#ccc;border-radius:2px;margin:3px 0}"
        ".sheet p.l.s{width:60%}"
        ".badge{display:inline-block;font-size:10px;padding:2px 7px;border-radius:9px;"
        "background:rgba(127,127,127,.15);margin:0 4px 4px 0}"
        ".badge.ok{background:rgba(52,199,89,.18)}"
        ".badge.warn{background:rgba(255,149,0,.2)}"
        ".facts{flex:1;min-width:0}"
        ".facts h3{font-size:13px;font-weight:600;margin:0 0 2px}"
        ".facts .sub{color:GrayText;margin-bottom:8px}"
        "ul.files{list-style:none;margin:0;padding:0;font:10.5px ui-monospace,Menlo,monospace}"
        "ul.files li{display:flex;justify-content:space-between;border-bottom:1px solid rgba(127,127,127,.15);"
        "padding:1px 0}"
        "ul.files li span.sz{color:GrayText}"
        "ul.toc{list-style:none;margin:0;padding:0;font-size:10.5px}"
        "ul.toc li{display:flex;align-items:baseline}"
        "span.n{width:18px;color:GrayText;flex:none}"
        "span.dots{flex:1;border-bottom:1px dotted rgba(127,127,127,.5);margin:0 4px 3px}"
        ".word{width:230px;height:166px;background:#fff;color:#111;border:1px solid rgba(0,0,0,.18);"
        "box-shadow:0 1px 3px rgba(0,0,0,.18);display:flex;font:7px/1.5 \"Times New Roman\",serif}"
        ".word .text{flex:1;padding:14px 10px}"
        ".word .margin{width:86px;background:#f3f3f3;border-left:1px solid #ddd;padding:10px 6px;"
        "font:6.5px system-ui,sans-serif}"
        ".word .bubble{background:#fff;border:1px solid #e0c36a;border-left:3px solid #e0c36a;padding:4px 5px;"
        "margin-bottom:6px;border-radius:2px}"
        ".word .bubble b{color:#8a6d1b}"
        "ins{color:#c0392b;text-decoration:underline}"
        "del{color:#c0392b;text-decoration:line-through}"
        ".browser{width:250px;height:166px;border:1px solid rgba(127,127,127,.35);border-radius:6px;"
        "background:#fff;color:#111;display:flex;flex-direction:column;overflow:hidden}"
        ".browser .bar{height:16px;background:#e9e9ea;border-bottom:1px solid #d4d4d6;display:flex;"
        "align-items:center;gap:3px;padding:0 5px}"
        ".bar i{width:7px;height:7px;border-radius:50%;background:#c9c9cc;display:inline-block}"
        ".bar .url{flex:1;height:9px;background:#fff;border-radius:3px;margin-left:6px}"
        ".browser .body{display:flex;flex:1;font-size:7px}"
        ".browser nav{width:70px;border-right:1px solid #eee;padding:8px 6px;color:#444}"
        ".browser nav div{white-space:nowrap;overflow:hidden;text-overflow:ellipsis}"
        ".browser main{flex:1;padding:8px 10px}"
        ".browser main h1{font-size:10px;margin:0 0 4px}");
    return css;
}

} // namespace

// Takes a snapshot of the project for gather. Closed documents are recorded by file name and not
// read here, which leaves the slower disk work to the later stage.
Sources collect(ProjectModel &model, const std::optional<QString> &cslPath, const QStringList &bibliographyFiles)
{
    Sources sources;
    // Each document's open comments kept beside its text, counted once.
    IdTable<SideCounts> sideComments;
    // One pass over all side comments fills a table by document, so the binder walk needs only a
    // lookup per document. Resolved comments are left out of both counts.
    for (const SidecarComment &comment : ProjectReview::of(model).comments().sidecarComments()) {
        if (comment.resolved)
            continue;
        SideCounts &counts = sideComments[comment.documentID];
        // An empty quote means the comment is attached to no passage.
        ++(comment.quote.isEmpty() ? counts.withoutPassage : counts.withPassage);
    }
    for (const BinderItem &top : model.root().children) {
        // Skipping the folder here leaves out its whole subtree, so its contents add neither
        // chapters nor documents.
        if (BinderStructure::isPeripheryFolder(top))
            continue;
        collectEligibleItems(top, sources, model, sideComments);
    }
    sources.projectFolder = model.projectURL();
    sources.cslPath = cslPath;
    sources.bibliographyFiles = bibliographyFiles;
    // The model's own manuscript count, not a sum over the documents collected above; the page
    // estimate in summaryLine rests on it.
    sources.words = model.manuscriptWordCount();
    return sources;
}

// Reads the documents in binder order, so the first heading, comment and change kept are the
// earliest in the manuscript. `titlePageHTML` is stored as it is and later inserted without
// escaping.
Facts gather(const Sources &sources, const QString &titlePageHTML)
{
    // Matches headings of level 1 to 3 and leaves out a trailing attribute block: "## Methods
    // {#sec:methods}" captures "Methods", while "#### Detail" does not match. The multi-line flag
    // lets ^ and $ work on each line.
    static const Regex heading(QStringLiteral("(?m)^#{1,3}[ \\t]+(.+?)\\s*(\\{[^}]*\\})?\\s*$"));
    Facts facts;
    facts.titlePage = titlePageHTML;
    facts.chapters = sources.chapters;
    facts.words = sources.words;
    bool firstChangeSeen = false;
    for (const Sources::Document &document : sources.documents) {
        QString path = document.path;
        // The file is located only when neither text nor path is known. A document whose text is
        // already in hand is never read from disk, so unsaved edits count.
        if (!document.text && path.isEmpty() && !document.fileName.isEmpty() && !sources.projectFolder.isEmpty())
            path = ProjectPaths::documentFile(sources.projectFolder, document.fileName, false);
        const QString text =
            document.text ? *document.text : (path.isEmpty() ? QString() : readTextFile(path).value_or(QString()));
        // Empty and unreadable documents end here, before the side comments are added, so they
        // contribute nothing to the facts.
        if (text.isEmpty())
            continue;
        // Six is the longest heading list a mock draws, in the browser's sidebar. Once it is full,
        // later documents skip the search.
        if (facts.headings.size() < 6 && heading.isValid()) {
            for (const RegexMatch &match : heading.allMatches(text)) {
                if (facts.headings.size() >= 6)
                    break;
                facts.headings.append(match.captured(1));
            }
        }
        // Added before the markup check below, because a document without inline markup can still
        // have side comments.
        facts.comments += document.sideComments;
        facts.commentsWithoutPassage += document.sideCommentsWithoutPassage;
        if (!CriticMarkup::hasMarkup(text))
            continue;
        // Comments as the export writes them: one per comment (not its
        // highlighted passage too), resolved ones and author tags left out.
        for (const DocComment &comment : DocComments::inlineComments(text, document.id)) {
            if (comment.resolved)
                continue;
            // A comment with a blank body still counts, but the sample text waits for the first
            // comment that has something to show, cut to 90 characters.
            ++facts.comments;
            if (!facts.firstComment) {
                const QString candidate = previewTrimmed(comment.body);
                if (!candidate.isEmpty())
                    facts.firstComment = previewFirstCharacters(candidate, 90);
            }
        }
        for (const CriticMarkup::Span &span : CriticMarkup::spans(text)) {
            // Highlights and comments are passed over because the loop above has already counted
            // the comments; counting them here would count them twice.
            switch (span.kind) {
            case CriticMarkup::Kind::highlight:
            case CriticMarkup::Kind::comment:
                break;
            case CriticMarkup::Kind::addition:
            case CriticMarkup::Kind::deletion:
            case CriticMarkup::Kind::substitution:
                // A substitution is one change although it has an old and a new text. Only the
                // first change of the manuscript is kept as a sample, each side cut to 40
                // characters.
                ++facts.changes;
                if (!firstChangeSeen) {
                    firstChangeSeen = true;
                    facts.firstChange =
                        Facts::Change{previewFirstCharacters(span.oldText(), 40), previewFirstCharacters(span.newText(), 40)};
                }
                break;
            }
        }
    }
    if (!sources.projectFolder.isEmpty()) {
        QDir research(QDir(sources.projectFolder).filePath(QStringLiteral("Research")));
        // Lists the Research folder itself without descending into subfolders. A missing folder
        // gives an empty list, and so no figures.
        QFileInfoList entries = research.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        // Comparing bytes keeps the order the same in every locale: "Z.png" comes before "a.png",
        // and "fig10.png" before "fig2.png".
        std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
            // UTF-8 bytes sort in code point order.
            return a.fileName().toUtf8() < b.fileName().toUtf8();
        });
        const QLocale locale;
        for (const QFileInfo &entry : entries) {
            // The suffix is the part after the last dot, so "plot.v2.PNG" is looked up as "png".
            if (!figureExtensions().contains(entry.suffix().toLower()))
                continue;
            // Folders are listed too, so one whose name ends in a figure extension appears with
            // size 0.
            const qint64 size = entry.isFile() ? entry.size() : 0;
            // Sizes use steps of 1000 and one decimal in the user's number format; 1500 bytes read
            // "1.5 kB" in English.
            facts.figures.append({entry.fileName(), locale.formattedDataSize(size, 1, QLocale::DataSizeSIFormat)});
        }
    }
    // "apa.csl" becomes "apa", and folderMock puts the extension back for its file list. With no
    // style set, `csl` stays unset and the mocks leave the style out.
    if (sources.cslPath)
        facts.csl = previewFileName(*sources.cslPath).remove(QStringLiteral(".csl"));
    for (const QString &file : sources.bibliographyFiles)
        facts.bibs.append(previewFileName(file));
    return facts;
}

// The order of the tests decides. A submission bundle draws a folder whatever its format, and a
// Word card never reaches the contents tests: with contents on, changes "accept" and comments
// "none" it draws plain pages.
MockKind mockKind(const ExportCardSpec &card)
{
    const CompileProfile &profile = card.profile;
    if (profile.submissionBundle)
        return MockKind::folder;
    if (profile.format == QLatin1String("HTML"))
        return MockKind::browser;
    if (isWordProcessorFormat(profile.format)) {
        // Shown changes alone are enough for the review drawing, even when the comments are left
        // out.
        if (card.trackedChanges == QLatin1String("show"))
            return MockKind::review;
        return profile.comments == QLatin1String("none") ? MockKind::pages : MockKind::review;
    }
    if (profile.includeTOC)
        return MockKind::contents;
    // Parts and chapters draw a contents list even when the card has its table of contents turned
    // off.
    if (card.topLevelDivision == QLatin1String("chapter") || card.topLevelDivision == QLatin1String("part"))
        return MockKind::contents;
    return MockKind::pages;
}

QString escape(const QString &text)
{
    QString escaped = text;
    // The ampersand must go first; otherwise the "&" of a fresh "&lt;" would be replaced again and
    // "<" would end up as "&amp;lt;". Quotation marks stay as they are, so the result suits
    // element text, not attribute values.
    escaped.replace(u'&', QStringLiteral("&amp;"));
    escaped.replace(u'<', QStringLiteral("&lt;"));
    escaped.replace(u'>', QStringLiteral("&gt;"));
    return escaped;
}


// The number the card has to deal with, before asking whether it keeps them. With 3 comments on
// passages and 2 without, a Word card gives 3 and a PDF card gives 5.
int exportedComments(const ExportCardSpec &card, const Facts &facts)
{
    // A word processor's file holds its comments on their passages only.
    return isWordProcessorFormat(card.profile.format) ? facts.comments : facts.comments + facts.commentsWithoutPassage;
}

// `lines` is the number of grey bars standing in for text, the last one shorter, like the end of a
// paragraph. With 0, only the title page and the first heading are drawn.
QString pageSheet(const Facts &facts, int lines)
{
    QString html = QStringLiteral("<div class=\"sheet page\">") + facts.titlePage;
    if (!facts.headings.isEmpty())
        html += QStringLiteral("<h4>") + escape(facts.headings.first()) + QStringLiteral("</h4>");
    for (int line = 0; line < lines; ++line)
        html += line == lines - 1 ? QStringLiteral("<p class=\"l s\"></p>") : QStringLiteral("<p class=\"l\"></p>");
    return html + QStringLiteral("</div>");
}

QString changeMarkup(const QString &oldText, const QString &newText)
{
    QString html;
    // Each side is left out when empty, so a pure addition shows only the inserted text. Replacing
    // "teh" with "the" gives both, with a space between them.
    if (!oldText.isEmpty())
        html += QStringLiteral("<del>") + escape(oldText) + QStringLiteral("</del> ");
    if (!newText.isEmpty())
        html += QStringLiteral("<ins>") + escape(newText) + QStringLiteral("</ins>");
    return html;
}

QString pagesMock(const ExportCardSpec &card, const Facts &facts)
{
    const CompileProfile &profile = card.profile;
    QString badges;
    // A manuscript without changes gets no badge, whatever the card's setting.
    if (facts.changes > 0) {
        badges += card.trackedChanges == QLatin1String("show")
            ? previewBadge(QCoreApplication::translate("ExportCardPreview", "tracked changes shown"), "warn")
            : previewBadge(QCoreApplication::translate("ExportCardPreview", "%n change(s) accepted", nullptr, facts.changes), "ok");
    }
    const int comments = exportedComments(card, facts);
    // Mentioned only when there are comments to lose; a card that keeps its comments shows no
    // badge for them in this drawing.
    if (comments > 0 && profile.comments == QLatin1String("none"))
        badges += previewBadge(QCoreApplication::translate("ExportCardPreview", "%n comment(s) left out", nullptr, comments));
    if (profile.numberSections)
        badges += previewBadge(QCoreApplication::translate("ExportCardPreview", "numbered sections"));
    if (facts.csl)
        badges += previewBadge(escape(*facts.csl));
    QString toc;
    if (!facts.headings.isEmpty()) {
        toc = QStringLiteral("<ul class=\"toc\">");
        // A sample of at most four headings in a plain list; the number column stays empty.
        for (const QString &heading : facts.headings.mid(0, 4))
            toc += QStringLiteral("<li><span class=\"n\"></span>") + escape(heading) + QStringLiteral("</li>");
        toc += QStringLiteral("</ul>");
    }
    return previewRow(pageSheet(facts, 3), ExportCardPreview::facts(card.title, card.subtitle, badges + toc));
}

// Chosen by mockKind only for word processor formats, where changes are shown, comments are kept,
// or both.
QString reviewMock(const ExportCardSpec &card, const Facts &facts)
{
    const CompileProfile &profile = card.profile;
    const bool show = card.trackedChanges == QLatin1String("show");
    const int comments = exportedComments(card, facts);
    QString badges = show
        ? previewBadge(QCoreApplication::translate("ExportCardPreview", "%n tracked change(s) as Word revisions", nullptr, facts.changes), "warn")
        : previewBadge(QCoreApplication::translate("ExportCardPreview", "changes accepted"), "ok");
    badges += profile.comments == QLatin1String("none")
        ? previewBadge(QCoreApplication::translate("ExportCardPreview", "comments left out"))
        : previewBadge(QCoreApplication::translate("ExportCardPreview", "%n comment(s) as bubbles", nullptr, comments),
                       "warn");

    QString text = QStringLiteral("<b>")
        + (facts.headings.isEmpty() ? escape(QCoreApplication::translate("ExportCardPreview", "Introduction")) : escape(facts.headings.first()))
        + QStringLiteral("</b><br>Lorem ipsum dolor sit amet, ");
    // Shows the manuscript's first change inside filler text, or a made-up insertion when there is
    // none, so the effect of the setting stays visible.
    if (show) {
        text += facts.firstChange ? changeMarkup(facts.firstChange->oldText, facts.firstChange->newText)
                                  : QStringLiteral("<ins>") + escape(QCoreApplication::translate("ExportCardPreview", "a suggested wording")) + QStringLiteral("</ins>");
    } else {
        text += QStringLiteral("consectetur adipiscing");
    }
    text += QStringLiteral(" elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.<br>"
                           "Ut enim ad minim veniam, quis nostrud<br>"
                           "exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat.");
    QString word = QStringLiteral("<div class=\"word\"><div class=\"text\">") + text + QStringLiteral("</div>");
    // Without comments the margin column is not written at all, and the text column stretches over
    // the full width.
    if (profile.comments != QLatin1String("none")) {
        word += QStringLiteral("<div class=\"margin\"><div class=\"bubble\"><b>") + escape(QCoreApplication::translate("ExportCardPreview", "Reviewer"))
            + QStringLiteral("</b><br>")
            + (facts.firstComment ? escape(*facts.firstComment) : escape(QCoreApplication::translate("ExportCardPreview", "A reviewer's note appears here.")))
            + QStringLiteral("</div></div>");
    }
    word += QStringLiteral("</div>");
    const QString note = QStringLiteral("<div class=\"sub\" style=\"margin-top:6px\">")
        + escape(QCoreApplication::translate("ExportCardPreview", "Import the reviewed file back with %1").arg(MenuPaths::path({"File", "Import", "Word Review…"})))
        + QStringLiteral("</div>");
    return previewRow(word, ExportCardPreview::facts(card.title, card.subtitle, badges + note));
}

// Lists a submission folder: the manuscript files have fixed names, while the bibliography, style
// and figures come from the project.
QString folderMock(const ExportCardSpec &card, const Facts &facts)
{
    // Both arguments are inserted as HTML, so names from the project are escaped at each call
    // below.
    const auto file = [](const QString &name, const QString &kind) {
        return QStringLiteral("<li><span>") + name + QStringLiteral("</span><span class=\"sz\">") + kind
            + QStringLiteral("</span></li>");
    };
    // HTML drops ordinary spaces at the start of a line, so non-breaking spaces are needed to
    // indent the figures under their folder.
    const QString indent = QStringLiteral("\u00A0\u00A0\u00A0");
    QString list = QStringLiteral("<ul class=\"files\">");
    list += file(QStringLiteral("📄 Manuscript.pdf"), QStringLiteral("PDF"));
    list += file(QStringLiteral("📝 Manuscript.md"), escape(QCoreApplication::translate("ExportCardPreview", "source")));
    for (const QString &bib : facts.bibs)
        list += file(QStringLiteral("📚 ") + escape(bib), QStringLiteral("BibTeX"));
    if (facts.csl)
        list += file(QStringLiteral("🎚 ") + escape(*facts.csl) + QStringLiteral(".csl"), escape(QCoreApplication::translate("ExportCardPreview", "style")));
    // The folder line gives the full number of figures, although only the first four are listed
    // below it.
    list += file(QStringLiteral("📁 figures/"), QString::number(facts.figures.size()));
    for (const Facts::Figure &figure : facts.figures.mid(0, 4))
        list += file(indent + escape(figure.name), figure.size);
    // Nine figures leave 5 for the closing line; with four or fewer the result is zero or negative
    // and the line is left out.
    const int moreFigures = int(facts.figures.size()) - 4;
    if (moreFigures > 0)
        list += file(indent + escape(QCoreApplication::translate("ExportCardPreview", "…and %n more", nullptr,
                                                                 moreFigures)),
                     QString());
    list += QStringLiteral("</ul>");
    // A fixed sentence takes the place of the card's own subtitle here.
    return previewRow(pageSheet(facts, 2),
               ExportCardPreview::facts(card.title, QCoreApplication::translate("ExportCardPreview", "One folder, ready to zip and upload."), list));
}

QString contentsMock(const ExportCardSpec &card, const Facts &facts)
{
    // Stays empty when the drawing was chosen for its table of contents alone; the line then
    // begins with the number of top-level items.
    QString sub;
    if (card.topLevelDivision == QLatin1String("part"))
        sub = QCoreApplication::translate("ExportCardPreview", "Top level compiles as parts · ");
    else if (card.topLevelDivision == QLatin1String("chapter"))
        sub = QCoreApplication::translate("ExportCardPreview", "Top level compiles as chapters · ");
    sub += QCoreApplication::translate("ExportCardPreview", "%n at the top level", nullptr, int(facts.chapters.size()));
    QString list = QStringLiteral("<ul class=\"toc\">");
    // The explicit type is needed because 7 is an int and size() returns a qsizetype, so std::min
    // could not deduce one common type.
    for (qsizetype index = 0; index < std::min<qsizetype>(7, facts.chapters.size()); ++index) {
        // Numbers come from the position in the list. When numbering is off the span is still
        // written, empty, so its fixed width keeps the titles aligned.
        const QString number = card.profile.numberSections ? QString::number(index + 1) : QString();
        // The page numbers are invented for the drawing: 3, 14, 25 and so on, up to 69 for the
        // seventh entry.
        list += QStringLiteral("<li><span class=\"n\">") + number + QStringLiteral("</span>")
            + escape(facts.chapters.at(index)) + QStringLiteral("<span class=\"dots\"></span><span class=\"n\">")
            + QString::number(3 + 11 * index) + QStringLiteral("</span></li>");
    }
    // Ten chapters show seven entries and then 3 more in the closing line.
    const int moreChapters = int(facts.chapters.size()) - 7;
    if (moreChapters > 0)
        list += QStringLiteral("<li><span class=\"n\"></span>")
            + escape(QCoreApplication::translate("ExportCardPreview", "…%n more", nullptr, moreChapters))
            + QStringLiteral("</li>");
    list += QStringLiteral("</ul>");
    return previewRow(pageSheet(facts, 0), QStringLiteral("<div class=\"facts\"><h3>") + escape(QCoreApplication::translate("ExportCardPreview", "Contents"))
                                        + QStringLiteral("</h3><div class=\"sub\">")
                                        + escape(sub) + QStringLiteral("</div>") + list + QStringLiteral("</div>"));
}

QString browserMock(const ExportCardSpec &card, const Facts &facts)
{
    // One setting drives two things: the sidebar in the drawing and the badge that mentions it.
    const bool toc = card.profile.includeTOC;
    QString body = QStringLiteral("<div class=\"body\">");
    if (toc) {
        body += QStringLiteral("<nav>");
        for (const QString &heading : facts.headings.mid(0, 6))
            body += QStringLiteral("<div>") + escape(heading) + QStringLiteral("</div>");
        body += QStringLiteral("</nav>");
    }
    // The page heading is the first chapter title, else the first heading found in the text, else
    // a fixed word, so an empty project still gets a complete drawing.
    const QString heading = !facts.chapters.isEmpty() ? facts.chapters.first()
        : !facts.headings.isEmpty()                   ? facts.headings.first()
                                                      : QCoreApplication::translate("ExportCardPreview", "Manuscript");
    body += QStringLiteral("<main><h1>") + escape(heading)
        + QStringLiteral("</h1><p>Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
                         "incididunt ut labore et dolore magna aliqua.</p></main></div>");
    const QString browser =
        QStringLiteral("<div class=\"browser\"><div class=\"bar\"><i></i><i></i><i></i><div class=\"url\"></div></div>")
        + body + QStringLiteral("</div>");
    QString badges = previewBadge(QCoreApplication::translate("ExportCardPreview", "single self-contained .html"));
    if (toc)
        badges += previewBadge(QCoreApplication::translate("ExportCardPreview", "sidebar contents"));
    badges += previewBadge(QCoreApplication::translate("ExportCardPreview", "math and citations rendered"));
    return previewRow(browser, ExportCardPreview::facts(card.title, card.subtitle, badges));
}

// Returns a complete HTML document with its styles inline. `kind` is plain text and is escaped
// here; the drawing is already HTML.
QString page(const ExportCardSpec &card, const Facts &facts, const QString &kind, Scheme scheme)
{
    QString drawing;
    // There is no default branch, so a compiler can point out a kind added later without a
    // drawing; until then its page would hold only the heading.
    switch (mockKind(card)) {
    case MockKind::pages:
        drawing = pagesMock(card, facts);
        break;
    case MockKind::review:
        drawing = reviewMock(card, facts);
        break;
    case MockKind::folder:
        drawing = folderMock(card, facts);
        break;
    case MockKind::contents:
        drawing = contentsMock(card, facts);
        break;
    case MockKind::browser:
        drawing = browserMock(card, facts);
        break;
    }
    // The title page styles come after the preview's own, so they win wherever two rules have
    // equal weight.
    return QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><style>") + previewStyleSheet(scheme)
        + FrontMatterHTML::css() + QStringLiteral("</style></head><body><div class=\"kind\">") + escape(kind)
        + QStringLiteral("</div>") + drawing + QStringLiteral("</body></html>");
}

// Returns plain text, not HTML, so nothing is escaped here. The order is format, font, citation
// style, structure, changes, comments, bundle and page estimate, with the parts that do not apply
// left out.
QString summaryLine(const ExportCardSpec &card, const Facts &facts)
{
    const CompileProfile &profile = card.profile;
    QStringList parts;
    if (profile.format == QLatin1String("PDF")) {
        if (profile.renderer == QLatin1String("typst"))
            parts.append(QCoreApplication::translate("ExportCardPreview", "PDF via Typst"));
        else if (profile.renderer == QLatin1String("quarto"))
            parts.append(QCoreApplication::translate("ExportCardPreview", "PDF via Quarto"));
        else
            parts.append(QCoreApplication::translate("ExportCardPreview", "PDF via %1").arg(profile.pdfEngine));
        // The font is named only for the two engines that load installed fonts by name; with
        // pdflatex, a font set in the profile is not mentioned.
        const bool fontEngine =
            profile.pdfEngine == QLatin1String("xelatex") || profile.pdfEngine == QLatin1String("lualatex");
        if (fontEngine && profile.mainFont && !profile.mainFont->isEmpty())
            parts.append(*profile.mainFont);
    } else {
        parts.append(profile.format);
    }
    if (facts.csl)
        parts.append(*facts.csl);
    // "default" adds nothing. Parts and chapters have translated words; another value gets an "s",
    // so "section" reads "sections".
    if (card.topLevelDivision != QLatin1String("default")) {
        if (card.topLevelDivision == QLatin1String("part"))
            parts.append(QCoreApplication::translate("ExportCardPreview", "parts"));
        else if (card.topLevelDivision == QLatin1String("chapter"))
            parts.append(QCoreApplication::translate("ExportCardPreview", "chapters"));
        else
            parts.append(card.topLevelDivision + QStringLiteral("s"));
    }
    if (profile.includeTOC)
        parts.append(QCoreApplication::translate("ExportCardPreview", "contents"));
    if (facts.changes > 0) {
        parts.append(card.trackedChanges == QLatin1String("show")
                         ? QCoreApplication::translate("ExportCardPreview", "%n tracked change(s) shown", nullptr, facts.changes)
                         : QCoreApplication::translate("ExportCardPreview", "%n change(s) accepted", nullptr, facts.changes));
    }
    // With no comments to export, the line says nothing about them, even when the card would leave
    // them out.
    if (const int comments = exportedComments(card, facts); comments > 0) {
        // The last branch also takes every value not named before it, such as "inline".
        if (profile.comments == QLatin1String("none"))
            parts.append(QCoreApplication::translate("ExportCardPreview", "comments left out"));
        else if (profile.comments == u"reviewDocument")
            parts.append(QCoreApplication::translate("ExportCardPreview", "%n comment(s) in a separate review file", nullptr, comments));
        else if (profile.comments == u"both")
            parts.append(QCoreApplication::translate("ExportCardPreview", "%n comment(s) in the document and a review file", nullptr, comments));
        else
            parts.append(QCoreApplication::translate("ExportCardPreview", "%n comment(s) in the document", nullptr, comments));
    }
    if (profile.submissionBundle)
        parts.append(QCoreApplication::translate("ExportCardPreview", "%n figure(s) + .bib in a folder", nullptr, int(facts.figures.size())));
    // Assumes 450 words a page and rounds up: 450 words give 1 page and 451 give 2. Dividing by
    // 450.0 keeps the fraction that ceil needs, and the minimum of 1 covers an empty manuscript.
    const int pages = std::max(1, int(std::ceil(facts.words / 450.0)));
    // The tilde marks the number as an estimate and stays outside the translated text, so
    // translations do not have to repeat it.
    parts.append(u'~' + QCoreApplication::translate("ExportCardPreview", "%n page(s)", nullptr, pages));
    return parts.join(QStringLiteral(" · "));
}

} // namespace velto::ExportCardPreview
