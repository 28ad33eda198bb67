/*
 * Answers the questions a preview asks before it renders: what is shown, under which title, in
 * which format and by which tool. The answers are worked out on each call from the live model and
 * the subject, which carries the scope, document, text, settings and found tools. Most questions
 * separate three cases: the whole manuscript, several selected documents, or the single document
 * named by docID. The small lookups at the top settle which case holds, and the format and
 * renderer decisions build on them.
 */
#include "app/model/preview/PreviewSubject.h"

#include "app/model/compile/cards/ExportCard.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectFileOperations.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"

namespace velto::PreviewDerived {

// A selection of one counts as none, so that it takes the single-document path; in manuscript
// scope the selection is ignored.
std::optional<QList<BinderItem>> multiSelectionItems(ProjectModel &model, const PreviewSubject &subject)
{
    if (subject.isManuscript())
        return std::nullopt;
    QList<BinderItem> items = model.selectedDocumentsForPreview();
    if (items.size() <= 1)
        return std::nullopt;
    return items;
}

// Goes by docID alone, even while several documents are selected; callers that care about a
// selection must ask multiSelectionItems() as well.
std::optional<BinderItem> currentItem(ProjectModel &model, const PreviewSubject &subject)
{
    if (subject.isManuscript() || !subject.docID)
        return std::nullopt;
    return model.itemWithID(*subject.docID);
}

// False when there is no current document, so a negated call is true for an empty subject as well
// as for a document of another kind.
bool currentDocumentIs(ProjectModel &model, const PreviewSubject &subject,
                       const std::function<bool(const BinderItem &)> &test)
{
    const std::optional<BinderItem> item = currentItem(model, subject);
    return item && test(*item);
}

std::optional<QString> documentHeadingTitle(ProjectModel &model, const PreviewSubject &subject)
{
    const std::optional<BinderItem> item = currentItem(model, subject);
    if (!item)
        return std::nullopt;
    // Sections of type "text" or "container", in any letter case, give no heading.
    const QString type = item->sectionType.toLower();
    if (type == u"text" || type == u"container")
        return std::nullopt;
    return item->title;
}

std::optional<QString> frontMatterYAML(ProjectModel &model, const PreviewSubject &subject)
{
    const std::optional<QString> yaml = ProjectFileOperations::frontMatterDocumentYAML(model);
    if (!yaml)
        return std::nullopt;
    if (subject.isManuscript())
        return yaml;
    // A single document or a selection gets reduced metadata; when nothing but blanks remains the
    // result is none, which sends quartoRendererChosen() to the model's own metadata.
    const QString withoutAuthors = FrontMatter::documentPreviewMetadata(*yaml);
    if (withoutAuthors.trimmed().isEmpty())
        return std::nullopt;
    return withoutAuthors;
}

QString previewTitle(ProjectModel &model, const PreviewSubject &subject)
{
    if (subject.isManuscript()) {
        const QString title = model.manuscriptTitle().trimmed();
        return title.isEmpty() ? model.projectName() : title;
    }
    if (!subject.docID)
        return QStringLiteral("Preview");
    const std::optional<BinderItem> item = model.itemWithID(*subject.docID);
    return item ? item->title : QStringLiteral("Preview");
}

QString scopeWord(const PreviewSubject &subject)
{
    return subject.isManuscript() ? QStringLiteral("manuscript") : QStringLiteral("document");
}

namespace {

bool isBibliography(const BinderItem &item) { return item.isBib(); }
bool isMetadata(const BinderItem &item) { return item.isMetadata(); }
bool isTypst(const BinderItem &item) { return item.isTypst(); }

} // namespace

// The selection is asked first because docID names one document at most: a single Typst item makes
// the whole selection count as Typst.
bool usesTypst(ProjectModel &model, const PreviewSubject &subject)
{
    if (const auto selection = multiSelectionItems(model, subject))
        return std::any_of(selection->begin(), selection->end(), isTypst);
    if (subject.isManuscript())
        return model.manuscriptUsesTypst();
    return currentDocumentIs(model, subject, isTypst);
}

// Looks at docID and not at the selection: with a Markdown current document and a Typst one
// selected beside it this can be true, and showsInlinePDF() then rules the PDF out through
// usesTypst().
bool pdfPreviewAvailable(ProjectModel &model, const PreviewSubject &subject)
{
    if (!subject.settings.enablePdfPreview || !subject.tools.pandoc || subject.tools.pdfEngines.isEmpty())
        return false;
    if (currentDocumentIs(model, subject, isBibliography) || currentDocumentIs(model, subject, isMetadata))
        return false;
    if (subject.isManuscript())
        return !model.manuscriptUsesTypst();
    return !currentDocumentIs(model, subject, isTypst);
}

bool showsInlinePDF(ProjectModel &model, const PreviewSubject &subject)
{
    return pdfPreviewAvailable(model, subject) && !usesTypst(model, subject)
        && subject.settings.mdPreviewMode == u"pdf";
}

QString formatLabel(ProjectModel &model, const PreviewSubject &subject)
{
    if (showsInlinePDF(model, subject)
        || (usesTypst(model, subject) && subject.settings.typstFormatRaw == u"print"))
        return QStringLiteral("PDF");
    return QStringLiteral("HTML");
}

bool syncAnchors(ProjectModel &model, const PreviewSubject &subject)
{
    return subject.isManuscript() || multiSelectionItems(model, subject).has_value();
}

bool hasNothingToPreview(ProjectModel &model, const PreviewSubject &subject)
{
    return !subject.isManuscript() && !subject.docID && !multiSelectionItems(model, subject);
}

bool hasQuartoCrossReference(const QString &text)
{
    // The hyphen after the kind is required, and no letter, digit or underscore may stand before
    // the reference: "see @fig-plot" matches, while "@figure" and "me@fig-x.org" do not.
    static const Regex pattern(QStringLiteral("(?<![A-Za-z0-9_])[-+]?@(fig|tbl|eq|sec|lst)-[A-Za-z0-9_:.-]+"));
    return pattern.contains(text);
}

bool quartoApplicable(ProjectModel &model, const PreviewSubject &subject)
{
    if (!subject.tools.quarto)
        return false;
    if (currentDocumentIs(model, subject, isBibliography) || currentDocumentIs(model, subject, isMetadata))
        return false;
    // A manuscript is decided here without a look at subject.text; the searches below serve a
    // single document only.
    if (subject.isManuscript())
        return !model.manuscriptUsesTypst();
    if (multiSelectionItems(model, subject))
        return false;
    if (currentDocumentIs(model, subject, isTypst))
        return false;
    // A letter must follow the brace, so "```{r}" and "~~~ {python}" are cells while "```{=html}"
    // and "```{.python}" are not. AnchorsMatchLines lets "^" match at each line of the text, not
    // just at its start.
    static const Regex codeCell(QStringLiteral("^[ \\t]{0,3}(`{3,}|~{3,})[ \\t]*\\{[A-Za-z]"),
                                Regex::AnchorsMatchLines);
    if (codeCell.contains(subject.text))
        return true;
    if (subject.text.contains(QLatin1String("```mermaid")))
        return true;
    return hasQuartoCrossReference(subject.text);
}

// The first source with an answer wins: the compile card's renderer, then a "typst-template:"
// line, which rules Quarto out even when the setting asks for it, then the setting, then a
// "format:" or "quarto-to:" line. A card whose renderer is unknown leaves the decision to the
// later sources.
bool quartoRendererChosen(ProjectModel &model, const PreviewSubject &subject)
{
    if (const std::optional<QString> card = model.currentManifest().compileCardID) {
        const std::optional<QString> renderer = subject.cardRenderer ? subject.cardRenderer(*card)
                                                                     : builtInCardRenderer(*card);
        if (renderer)
            return *renderer == u"quarto";
    }
    const QString yaml = frontMatterYAML(model, subject).value_or(model.metadataYAML());
    QStringList lines;
    for (const QString &line : yaml.split(u'\n')) {
        // Trimming drops the indentation, so a nested "format:" counts like one at the top level;
        // comment lines are left out.
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u'#'))
            lines.append(trimmed);
    }
    const auto anyStartsWith = [&lines](const QString &prefix) {
        return std::any_of(lines.begin(), lines.end(), [&prefix](const QString &line) { return line.startsWith(prefix); });
    };
    if (anyStartsWith(QStringLiteral("typst-template:")))
        return false;
    if (subject.settings.compileRendererRaw == u"quarto")
        return true;
    return anyStartsWith(QStringLiteral("format:")) || anyStartsWith(QStringLiteral("quarto-to:"));
}

std::optional<QString> builtInCardRenderer(const QString &cardID)
{
    const std::optional<ExportCard> card = ExportCards::fromRaw(cardID);
    if (!card)
        return std::nullopt;
    // The engine name is there because defaultProfile() takes one; only the profile's renderer is
    // used.
    return ExportCards::defaultProfile(*card, QStringLiteral("xelatex")).renderer;
}

// Gives the text to find and the context to find it in. The prefixes are cut by length, 4 and 5:
// "ref-smith2020" gives "smith2020" in "{smith2020", and "meta-title" gives "title" in "title:".
// With another anchor the clicked word and its context pass through unchanged.
std::pair<QString, QString> doubleClickTarget(const QString &word, const QString &context, const QString &anchor)
{
    if (anchor.startsWith(QLatin1String("ref-"))) {
        const QString key = anchor.mid(4);
        return {key, u'{' + key};
    }
    if (anchor.startsWith(QLatin1String("meta-"))) {
        const QString key = anchor.mid(5);
        return {key, key + u':'};
    }
    return {word, context};
}

} // namespace velto::PreviewDerived
