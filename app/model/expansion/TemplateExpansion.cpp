/*
 * Resolves placeholder tokens to text, a caret mark or a cancellation, and carries the result to
 * the editor. expand lets ProjectTemplates find the tokens and answers them through resolve, which
 * turns to TemplatePrompts for the clipboard, prompts and choices. insertTemplate builds the
 * context from the model, expands with the caret marks kept and posts the text for that model's
 * window. prepareInsertion is the later step, which puts in the selection and takes out the first
 * caret mark.
 */
#include "app/model/expansion/TemplateExpansion.h"

#include "VeltoCore/model/OutlineText.h"
#include "VeltoCore/foundation/Dates.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/expansion/TemplatePrompts.h"
#include "app/model/links/WikiLinkResolver.h"
#include "app/model/project/ProjectModel.h"

#include <QRegularExpression>

namespace velto::TemplateExpansion {

namespace {

// expand writes this mark and prepareInsertion searches for it, so both must use the same
// spelling.
const QString caretMark = QStringLiteral("{{cursor}}");

QString trimmed(const QString &text)
{
    return OutlineText::trimmedSpacesAndTabs(text).toString();
}

// Splits at the first "|" only; the second piece is empty without one.
std::pair<QString, QString> splitOnce(const QString &text)
{
    const qsizetype bar = text.indexOf(u'|');
    if (bar < 0)
        return {text, QString()};
    return {text.left(bar), text.mid(bar + 1)};
}

// An empty text means no shift, "+1" gives 1 and "-7" gives -7. Anything else, or a number too
// large for qint64, gives nothing. The pattern is needed because toLongLong alone would also
// accept surrounding white space.
std::optional<qint64> dayOffset(const QString &text)
{
    if (text.isEmpty())
        return 0;
    static const QRegularExpression signedInteger(QStringLiteral("^[+-]?[0-9]+$"));
    if (!signedInteger.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 days = text.toLongLong(&ok);
    return ok ? std::optional(days) : std::nullopt;
}

Resolution resolveDate(const QString &name, const Context &context)
{
    // Drops "date". For "date-7:EEEE" the rest is "-7:EEEE", which gives the offset "-7" and the
    // pattern "EEEE"; only the first colon divides, so a pattern may contain colons of its own.
    const QString rest = name.mid(4);
    const qsizetype colon = rest.indexOf(u':');
    const QString offsetText = colon < 0 ? rest : rest.left(colon);
    const QString pattern = colon < 0 ? QStringLiteral("yyyy-MM-dd") : rest.mid(colon + 1);
    const std::optional<qint64> days = dayOffset(offsetText);
    // A malformed offset gets the same empty resolution as an unknown name.
    if (!days)
        return {};
    const QDateTime shifted = context.date.addDays(*days);
    // An offset that leads outside the range of QDateTime falls back to the unshifted date.
    return Resolution::ofText(Dates::formatPattern(shifted.isValid() ? shifted : context.date, pattern));
}

} // namespace

Resolution resolve(const QString &token, const Context &context, bool interactive, TemplatePrompts *prompts)
{
    const QString name = trimmed(token);
    const bool asks = name == QLatin1String("clipboard") || name.startsWith(QLatin1String("prompt:"))
                      || name.startsWith(QLatin1String("choose:"));
    // Writes back the untrimmed token, so the spaces inside the braces survive. Past this point
    // prompts is not null for the three names that ask, which the branches below rely on.
    if (asks && !(interactive && prompts))
        return Resolution::ofText(QStringLiteral("{{") + token + QStringLiteral("}}"));
    if (name == QLatin1String("cursor"))
        return {Resolution::Kind::Caret, {}};
    if (name == QLatin1String("title"))
        return Resolution::ofText(context.title);
    if (name == QLatin1String("project"))
        return Resolution::ofText(context.project);
    if (name == QLatin1String("author"))
        return Resolution::ofText(context.author);
    if (name == QLatin1String("zettelID"))
        return Resolution::ofText(Dates::formatPattern(context.date, QStringLiteral("yyyyMMddHHmmss")));
    if (name == QLatin1String("clipboard"))
        return Resolution::ofText(prompts->clipboardText());
    if (name.startsWith(QLatin1String("prompt:"))) {
        // Both "prompt:" and "choose:" are seven characters long. "prompt:Name|None" asks "Name"
        // with "None" filled in.
        const auto [questionText, defaultText] = splitOnce(name.mid(7));
        QString question = trimmed(questionText);
        if (question.isEmpty())
            question = QStringLiteral("Value?");
        const std::optional<QString> answer = prompts->promptForValue(question, trimmed(defaultText));
        // An empty answer is a valid value; only a missing one cancels, and that ends the whole
        // expansion.
        return answer ? Resolution::ofText(*answer) : Resolution{Resolution::Kind::Cancelled, {}};
    }
    if (name.startsWith(QLatin1String("choose:"))) {
        const auto [questionText, optionsText] = splitOnce(name.mid(7));
        QStringList options;
        // Blank pieces are dropped: "a, ,b" offers a and b. When nothing remains, as in
        // "choose:Colour" without a bar, no dialog is shown.
        for (const QString &piece : optionsText.split(u',', Qt::SkipEmptyParts)) {
            if (const QString option = trimmed(piece); !option.isEmpty())
                options.append(option);
        }
        if (options.isEmpty())
            return {};
        const std::optional<QString> answer = prompts->chooseValue(trimmed(questionText), options);
        return answer ? Resolution::ofText(*answer) : Resolution{Resolution::Kind::Cancelled, {}};
    }
    if (name == QLatin1String("time"))
        return Resolution::ofText(Dates::formatPattern(context.date, QStringLiteral("HH:mm")));
    if (name.startsWith(QLatin1String("time:")))
        return Resolution::ofText(Dates::formatPattern(context.date, name.mid(5)));
    // The accepted forms are spelled out so that a name such as "dates" falls through as unknown.
    if (name == QLatin1String("date") || name.startsWith(QLatin1String("date:"))
        || name.startsWith(QLatin1String("date+")) || name.startsWith(QLatin1String("date-")))
        return resolveDate(name, context);
    return {};
}

std::optional<Expanded> expand(const QString &text, const Context &context, bool interactive,
                               TemplatePrompts *prompts, bool keepCaretMark)
{
    return ProjectTemplates::expand(text, context, [&](const QString &token, const Context &values) {
        Resolution resolution = resolve(token, values, interactive, prompts);
        // Returned as ordinary text, the mark stays in the result instead of being removed and
        // recorded as an offset.
        if (keepCaretMark && resolution.kind == Resolution::Kind::Caret)
            return Resolution::ofText(caretMark);
        return resolution;
    });
}

void insertTemplate(ProjectModel &model, const QUuid &templateID, TemplatePrompts *prompts)
{
    if (!model.itemWithID(templateID))
        return;
    Context context;
    // The title is that of the selected document, not of the template; without a selection it
    // keeps the context's default.
    if (const std::optional<QUuid> current = model.primarySelectionID()) {
        if (const std::optional<BinderItem> item = model.itemWithID(*current))
            context.title = item->title;
    }
    context.date = model.now();
    context.project = model.manuscriptTitle();
    context.author = model.authors();
    // The marks are kept because the final caret position is not known until the selection has
    // been put in.
    const std::optional<Expanded> expanded = expand(model.documentText(templateID), context, true, prompts, true);
    if (!expanded)
        return;
    // Into this window's editor only, never another window's document.
    NotificationBus::instance().postFor(&model, NotificationBus::Name::InsertTemplate, expanded->text);
}

Insertion prepareInsertion(const QString &expandedTemplate, const QString &selectedText)
{
    Insertion insertion;
    insertion.text = expandedTemplate;
    // Must come before the search for the caret, as the selection's length shifts the offset.
    // "[{{selection}}{{cursor}}]" over "abc" becomes "[abc]" with the caret at 4.
    insertion.text.replace(QStringLiteral("{{selection}}"), selectedText);
    const qsizetype caret = insertion.text.indexOf(caretMark);
    // Without a mark caretOffset stays empty, which differs from an offset of 0.
    if (caret >= 0) {
        insertion.text.remove(caret, caretMark.size());
        insertion.caretOffset = caret;
    }
    return insertion;
}

} // namespace velto::TemplateExpansion
