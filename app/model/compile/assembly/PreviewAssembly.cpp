/*
 * Builds the preview's Markdown from the current document texts. Both compile functions pass each
 * text through reviewMarkupForPreview, which either resolves the review markup or renders it as
 * HTML. compileHeading then adds anchors, headings and Typst blocks with the helpers of
 * ManuscriptAssembly, so these pieces look the same as in a compile.
 */
#include "app/model/compile/assembly/PreviewAssembly.h"

#include "app/model/compile/assembly/ManuscriptAssembly.h"
#include "app/model/compile/tools/PandocInput.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/text/review/TrackedDiff.h"
#include "VeltoCore/model/Manuscript.h"
#include "VeltoCore/text/review/CriticMarkup.h"

namespace velto {

MarkupMode markupModeFromRaw(const QString &raw)
{
    if (raw == u"simple")
        return MarkupMode::simple;
    if (raw == u"clean")
        return MarkupMode::clean;
    // Empty and unknown texts also give full, the mode that shows the most.
    return MarkupMode::full;
}

namespace PreviewAssembly {

QString hexColorString(const QString &author) { return TrackedDiff::authorColorHex(author).toUpper(); }

QString reviewMarkupForPreview(const QString &text, MarkupMode mode, bool renderMarkup)
{
    // With rendering switched off the mode no longer matters: full and simple give the accepted
    // text too.
    if (!renderMarkup || mode == MarkupMode::clean)
        return CriticMarkup::acceptedText(text);
    if (!CriticMarkup::containsMarkup(text))
        return text;
    // The simple mode sets the flag that a compile fills from options.markupFinal; comments are
    // requested in both modes.
    return CriticMarkup::renderInline(text, CriticMarkup::InlineRenderTarget::html, mode == MarkupMode::simple, true,
                                      &hexColorString);
}

QString compileText(ProjectModel &model, const BinderItem &item, MarkupMode mode, bool renderMarkup)
{
    return reviewMarkupForPreview(model.documentText(item.id), mode, renderMarkup);
}

QString compileHeading(ProjectModel &model, const QList<BinderItem> &items, bool includeAnchors, MarkupMode mode,
                       bool renderMarkup)
{
    QStringList pieces;
    for (const BinderItem &item : items) {
        if (item.isFolder || item.isResource)
            continue;
        const Manuscript::SectionRole role = Manuscript::role(item.sectionType);
        QString body;
        // The role decides before the text is read, so a document without a body costs no read.
        if (role.emitsBody) {
            // Trimmed before the emptiness test, so a document of white space alone gives no body
            // and, without a heading, no anchor.
            body = reviewMarkupForPreview(model.documentText(item.id), mode, renderMarkup).trimmed();
            if (!body.isEmpty() && !item.isTypst())
                body = PandocService::normalizeMarkdownForPandoc(body);
        }
        if (includeAnchors && (role.emitsHeading || !body.isEmpty()))
            pieces.append(ManuscriptAssembly::scrollAnchor(item.id));
        // The list is flat, so each heading has level 1 wherever its document sits in the binder.
        if (role.emitsHeading)
            pieces.append(ManuscriptAssembly::headingLine(1, item.title, item.unnumberedHeading || item.unlistedHeading,
                                                          item.unlistedHeading));
        if (!body.isEmpty())
            pieces.append(item.isTypst() ? ManuscriptAssembly::rawTypstBlock(body) : body);
    }
    return pieces.join(QStringLiteral("\n\n"));
}

} // namespace PreviewAssembly

} // namespace velto
