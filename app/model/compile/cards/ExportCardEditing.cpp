/*
 * Supplies the icon list, the one-line settings summary and the save rules for editing an export
 * card. The functions work on card values and keep no state between calls, apart from the fixed
 * icon list. While a card is edited, adoptingCurrentSettings can replace its settings, and summary
 * describes the result. On save, canSave must be asked first, because saved trims and names the
 * card without checking that a title is left. Stored choices such as "none" or "PDF" are compared
 * exactly; translation applies only to the words put on screen.
 */
#include "app/model/compile/cards/ExportCardEditing.h"

#include "VeltoCore/text/frontmatter/LineText.h"

#include <QCoreApplication>

namespace velto::ExportCardEditing {

const QStringList &symbolChoices()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const QStringList symbols{
        QStringLiteral("doc.richtext"),   QStringLiteral("text.bubble"),  QStringLiteral("shippingbox"),
        QStringLiteral("books.vertical"), QStringLiteral("globe"),        QStringLiteral("doc.text"),
        QStringLiteral("doc.plaintext"),  QStringLiteral("newspaper"),    QStringLiteral("book.closed"),
        QStringLiteral("graduationcap"),  QStringLiteral("paperplane"),   QStringLiteral("envelope"),
        QStringLiteral("printer"),        QStringLiteral("tray.full"),    QStringLiteral("folder"),
        QStringLiteral("archivebox"),     QStringLiteral("star"),         QStringLiteral("bolt"),
        QStringLiteral("flag"),           QStringLiteral("tag"),          QStringLiteral("pencil.and.outline"),
        QStringLiteral("sparkles"),
    };
    return symbols;
}

namespace {

// A stored choice shown in a summary: the value itself in English ("inline",
// "reviewDocument"), its translation in another language.
QString storedWord(const QString &value)
{
    // The macro only marks the words for the translation tools. The lookup happens in the loop on
    // each call, so the result follows the language in use at that moment.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("ExportCardEditing", "inline"),  QT_TRANSLATE_NOOP("ExportCardEditing", "reviewDocument"),
        QT_TRANSLATE_NOOP("ExportCardEditing", "both"),    QT_TRANSLATE_NOOP("ExportCardEditing", "part"),
        QT_TRANSLATE_NOOP("ExportCardEditing", "chapter"), QT_TRANSLATE_NOOP("ExportCardEditing", "section"),
    };
    for (const char *word : words) {
        if (value == QLatin1String(word))
            return QCoreApplication::translate("ExportCardEditing", word);
    }
    // A value missing from the table is shown as stored instead of vanishing from the summary.
    return value;
}

} // namespace

// The chips follow a fixed order. A PDF card with xelatex, contents, numbered sections, division
// "chapter", changes "accept" and comments "none" reads "PDF · via xelatex · contents · numbered
// sections · top level: chapter · changes accepted".
QString summary(const ExportCardSpec &card)
{
    const CompileProfile &profile = card.profile;
    QStringList chips{profile.format};
    if (profile.format == QLatin1String("Typst (.typ)"))
        chips.append(profile.typstStandaloneOutput.value_or(true) ? QCoreApplication::translate("ExportCardEditing", "standalone")
                                                                 : QCoreApplication::translate("ExportCardEditing", "body only"));
    if (profile.format == QLatin1String("PDF")) {
        chips.append(profile.renderer == QLatin1String("typst") ? QCoreApplication::translate("ExportCardEditing", "via Typst")
                                                                : QCoreApplication::translate("ExportCardEditing", "via %1").arg(profile.pdfEngine));
        if (profile.mainFont && !profile.mainFont->isEmpty())
            chips.append(*profile.mainFont);
    }
    if (profile.includeTOC)
        chips.append(QCoreApplication::translate("ExportCardEditing", "contents"));
    chips.append(profile.numberSections ? QCoreApplication::translate("ExportCardEditing", "numbered sections") : QCoreApplication::translate("ExportCardEditing", "unnumbered"));
    if (card.topLevelDivision != QLatin1String("default"))
        chips.append(QCoreApplication::translate("ExportCardEditing", "top level: %1").arg(storedWord(card.topLevelDivision)));
    if (card.trackedChanges == QLatin1String("accept") || card.trackedChanges == QLatin1String("reject"))
        chips.append(QCoreApplication::translate("ExportCardEditing", "changes accepted"));
    else if (card.trackedChanges == QLatin1String("show"))
        chips.append(QCoreApplication::translate("ExportCardEditing", "tracked changes shown"));
    if (profile.comments != QLatin1String("none"))
        chips.append(QCoreApplication::translate("ExportCardEditing", "comments: %1").arg(storedWord(profile.comments)));
    if (profile.submissionBundle)
        chips.append(QCoreApplication::translate("ExportCardEditing", "submission folder"));
    if (profile.checkFirst)
        chips.append(QCoreApplication::translate("ExportCardEditing", "manuscript check first"));
    return chips.join(QStringLiteral(" · "));
}

ExportCardSpec adoptingCurrentSettings(const ExportCardSpec &edited, const ExportCardSpec &current)
{
    // Starting from `current` carries over the whole profile and the other card settings; a field
    // added to the spec later is taken over too, unless it is restored below.
    ExportCardSpec card = current;
    card.id = edited.id;
    card.title = edited.title;
    card.subtitle = edited.subtitle;
    card.symbol = edited.symbol;
    return card;
}

bool canSave(const ExportCardSpec &card)
{
    // Uses the same trimming as saved(), so a title accepted here cannot turn out empty there.
    return !LineText::trimmedSpacesAndTabs(card.title).isEmpty();
}

ExportCardSpec saved(ExportCardSpec card)
{
    card.title = LineText::trimmedSpacesAndTabs(card.title);
    card.subtitle = LineText::trimmedSpacesAndTabs(card.subtitle);
    // Has to follow the trimming above: a title typed as " Thesis " names both the card and its
    // profile "Thesis".
    card.profile.name = card.title;
    return card;
}

} // namespace velto::ExportCardEditing
