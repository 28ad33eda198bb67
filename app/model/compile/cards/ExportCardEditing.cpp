#include "app/model/compile/cards/ExportCardEditing.h"

#include "VeltoCore/text/frontmatter/LineText.h"

namespace velto::ExportCardEditing {

const QStringList &symbolChoices()
{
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

QString summary(const ExportCardSpec &card)
{
    const CompileProfile &profile = card.profile;
    QStringList chips{profile.format};
    if (profile.format == QLatin1String("Typst (.typ)"))
        chips.append(profile.typstStandaloneOutput.value_or(true) ? QStringLiteral("standalone")
                                                                 : QStringLiteral("body only"));
    if (profile.format == QLatin1String("PDF")) {
        chips.append(profile.renderer == QLatin1String("typst") ? QStringLiteral("via Typst")
                                                                : QStringLiteral("via ") + profile.pdfEngine);
        if (profile.mainFont && !profile.mainFont->isEmpty())
            chips.append(*profile.mainFont);
    }
    if (profile.includeTOC)
        chips.append(QStringLiteral("contents"));
    chips.append(profile.numberSections ? QStringLiteral("numbered sections") : QStringLiteral("unnumbered"));
    if (card.topLevelDivision != QLatin1String("default"))
        chips.append(QStringLiteral("top level: ") + card.topLevelDivision);
    if (card.trackedChanges == QLatin1String("accept") || card.trackedChanges == QLatin1String("reject"))
        chips.append(QStringLiteral("changes accepted"));
    else if (card.trackedChanges == QLatin1String("show"))
        chips.append(QStringLiteral("tracked changes shown"));
    if (profile.comments != QLatin1String("none"))
        chips.append(QStringLiteral("comments: ") + profile.comments);
    if (profile.submissionBundle)
        chips.append(QStringLiteral("submission folder"));
    if (profile.checkFirst)
        chips.append(QStringLiteral("manuscript check first"));
    return chips.join(QStringLiteral(" · "));
}

ExportCardSpec adoptingCurrentSettings(const ExportCardSpec &edited, const ExportCardSpec &current)
{
    ExportCardSpec card = current;
    card.id = edited.id;
    card.title = edited.title;
    card.subtitle = edited.subtitle;
    card.symbol = edited.symbol;
    return card;
}

bool canSave(const ExportCardSpec &card)
{
    return !LineText::trimmedSpacesAndTabs(card.title).isEmpty();
}

ExportCardSpec saved(ExportCardSpec card)
{
    card.title = LineText::trimmedSpacesAndTabs(card.title);
    card.subtitle = LineText::trimmedSpacesAndTabs(card.subtitle);
    card.profile.name = card.title;
    return card;
}

} // namespace velto::ExportCardEditing
