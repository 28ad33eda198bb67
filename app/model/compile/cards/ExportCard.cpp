/*
 * Holds the built-in export cards as one constant table and derives everything else from it: the
 * list of cards, their raw names, translated texts and default profiles. spec gathers these into
 * the form of a single card, calling defaultProfile for the compile settings. The few settings
 * that differ for a single card and have no column in the table are set in those two functions.
 */
#include "app/model/compile/cards/ExportCard.h"

#include "app/model/compile/cards/ExportCardSpec.h"

#include <QCoreApplication>

namespace velto::ExportCards {

namespace {

// One row of the table. entry uses the enumerator's number as the index, so the rows must stand in
// the order of the ExportCard enumerators; a row added or moved alone would give cards each
// other's settings. Plain character pointers keep the table constexpr.
struct BuiltInCard {
    ExportCard card;
    const char *raw;
    const char *title;
    const char *subtitle;
    const char *symbol;
    const char *format;
    const char *renderer;
    bool numberSections;
    bool includeTOC;
    // Spelled like the raw values of CommentRendering, where "inline" stands for comments in the
    // document.
    const char *comments;
    bool submissionBundle;
    bool checkFirst;
};

// clang-format off
constexpr BuiltInCard builtInCards[] = {
    {ExportCard::manuscriptPDF, "manuscriptPDF", QT_TRANSLATE_NOOP("ExportCard", "Manuscript PDF"),
     QT_TRANSLATE_NOOP("ExportCard", "Clean PDF, changes accepted"),
     "doc.richtext", "PDF", "pandoc", true, false, "none", false, true},
    {ExportCard::wordForReviewers, "wordForReviewers", QT_TRANSLATE_NOOP("ExportCard", "Word for reviewers"),
     QT_TRANSLATE_NOOP("ExportCard", ".docx with comments and tracked changes"),
     "text.bubble", "Word (.docx)", "pandoc", false, false, "inline", false, false},
    {ExportCard::journalSubmission, "journalSubmission", QT_TRANSLATE_NOOP("ExportCard", "Journal submission"),
     QT_TRANSLATE_NOOP("ExportCard", "PDF, figures and .bib in one folder"),
     "shippingbox", "PDF", "pandoc", false, false, "none", true, true},
    {ExportCard::thesis, "thesis", QT_TRANSLATE_NOOP("ExportCard", "Thesis"),
     QT_TRANSLATE_NOOP("ExportCard", "Chapters, contents, numbered"),
     "books.vertical", "PDF", "pandoc", true, true, "none", false, true},
    {ExportCard::web, "web", QT_TRANSLATE_NOOP("ExportCard", "Web"),
     QT_TRANSLATE_NOOP("ExportCard", "Single HTML page with contents"),
     "globe", "HTML", "pandoc", false, true, "none", false, false},
    {ExportCard::typst, "typst", QT_TRANSLATE_NOOP("ExportCard", "Typst"),
     QT_TRANSLATE_NOOP("ExportCard", "Editable standalone .typ source"),
     "doc.plaintext", "Typst (.typ)", "pandoc", false, false, "none", false, true},
    {ExportCard::quartoPDF, "quartoPDF", QT_TRANSLATE_NOOP("ExportCard", "Quarto PDF"),
     QT_TRANSLATE_NOOP("ExportCard", "PDF rendered with Quarto"),
     "doc.richtext", "PDF", "quarto", false, false, "none", false, true},
    {ExportCard::quartoWord, "quartoWord", QT_TRANSLATE_NOOP("ExportCard", "Quarto Word"),
     QT_TRANSLATE_NOOP("ExportCard", "Word document rendered with Quarto"),
     "doc.text", "Word (.docx)", "quarto", false, false, "none", false, true},
    {ExportCard::quartoHTML, "quartoHTML", QT_TRANSLATE_NOOP("ExportCard", "Quarto HTML"),
     QT_TRANSLATE_NOOP("ExportCard", "HTML document rendered with Quarto"),
     "globe", "HTML", "quarto", false, true, "none", false, false},
    {ExportCard::quartoSlides, "quartoSlides", QT_TRANSLATE_NOOP("ExportCard", "Quarto Slides"),
     QT_TRANSLATE_NOOP("ExportCard", "Reveal.js slides rendered with Quarto"),
     "play.rectangle", "Slides (Reveal.js)", "quarto", false, false, "none", false, false},
    {ExportCard::quartoEPUB, "quartoEPUB", QT_TRANSLATE_NOOP("ExportCard", "Quarto EPUB"),
     QT_TRANSLATE_NOOP("ExportCard", "EPUB rendered with Quarto"),
     "book.closed", "EPUB", "quarto", false, true, "none", false, false},
    {ExportCard::typstPDF, "typstPDF", QT_TRANSLATE_NOOP("ExportCard", "Typst PDF"),
     QT_TRANSLATE_NOOP("ExportCard", "Typeset PDF rendered with Typst"),
     "doc.richtext", "PDF", "typst", true, false, "none", false, true},
};
// clang-format on

const BuiltInCard &entry(ExportCard card) { return builtInCards[int(card)]; }

// Looks the text up at the time of the call, in the language then installed. The context must
// equal the one in the table's QT_TRANSLATE_NOOP marks, or no translation is found and the English
// text comes back.
QString translated(const char *text)
{
    return QCoreApplication::translate("ExportCard", text);
}

} // namespace

const QList<ExportCard> &all()
{
    // Built once, in table order. The list holds enumerators and no translated text, so a change
    // of language does not make it stale.
    static const QList<ExportCard> cards = [] {
        QList<ExportCard> list;
        for (const BuiltInCard &card : builtInCards)
            list.append(card.card);
        return list;
    }();
    return cards;
}

QString rawValue(ExportCard card) { return QString::fromLatin1(entry(card).raw); }

std::optional<ExportCard> fromRaw(const QString &raw)
{
    for (const BuiltInCard &card : builtInCards) {
        // An exact comparison: "web" finds the card, "Web" gives nullopt.
        if (raw == QLatin1String(card.raw))
            return card.card;
    }
    return std::nullopt;
}

// Tells the identifiers of built-in cards from other ones; the identifier that spec fills in
// passes this test.
bool isBuiltIn(const QString &id) { return fromRaw(id).has_value(); }

QString title(ExportCard card) { return translated(entry(card).title); }
QString subtitle(ExportCard card) { return translated(entry(card).subtitle); }
QString symbol(ExportCard card) { return QString::fromLatin1(entry(card).symbol); }

QString preferredPDFEngine(const QString &engineSetting, const QStringList &availableEngines)
{
    // An empty setting counts as "xelatex". With only "lualatex" available the result is
    // "lualatex"; with an empty list it is the wanted engine, so the caller still gets a name.
    const QString wanted = engineSetting.isEmpty() ? QStringLiteral("xelatex") : engineSetting;
    if (availableEngines.contains(wanted))
        return wanted;
    if (!availableEngines.isEmpty())
        return availableEngines.first();
    return wanted;
}

CompileProfile defaultProfile(ExportCard card, const QString &pdfEngine)
{
    const BuiltInCard &built = entry(card);
    CompileProfile profile;
    // Each call makes a new identifier, so two default profiles of one card are different
    // profiles. The stable name of a card is its raw value.
    profile.id = QUuid::createUuid();
    // The name is the title in the language of this moment and stays as it is when the language
    // changes later.
    profile.name = title(card);
    profile.format = QString::fromUtf8(built.format);
    profile.renderer = QString::fromLatin1(built.renderer);
    profile.insertTitles = true;
    profile.numberSections = built.numberSections;
    profile.includeTOC = built.includeTOC;
    // The Typst PDF card ignores the engine passed in, as its renderer is Typst itself. The other
    // cards take the argument, even those whose format is not PDF.
    profile.pdfEngine = card == ExportCard::typstPDF ? QStringLiteral("typst") : pdfEngine;
    profile.comments = QString::fromLatin1(built.comments);
    profile.submissionBundle = built.submissionBundle;
    profile.checkFirst = built.checkFirst;
    // Goes with insertTitles above: titles come from the binder, so a document that opens with its
    // own title as a heading would otherwise show it twice.
    profile.dropRepeatedTitleHeading = true;
    // Set for the card that writes .typ source; the other cards keep the profile's own default.
    if (card == ExportCard::typst)
        profile.typstStandaloneOutput = true;
    return profile;
}

ExportCardSpec spec(ExportCard card, const QString &pdfEngine)
{
    ExportCardSpec form;
    // fromRaw turns this identifier back into the card.
    form.id = rawValue(card);
    form.title = title(card);
    form.subtitle = subtitle(card);
    form.symbol = symbol(card);
    form.profile = defaultProfile(card, pdfEngine);
    // Makes the level 1 headings of a thesis chapters; "default" leaves the choice to the
    // converter.
    form.topLevelDivision = card == ExportCard::thesis ? QStringLiteral("chapter") : QStringLiteral("default");
    // The reviewers' card pairs "show" with the "inline" comments of its row, so both changes and
    // comments stay visible; the other cards accept the changes.
    form.trackedChanges = card == ExportCard::wordForReviewers ? QStringLiteral("show") : QStringLiteral("accept");
    return form;
}

} // namespace velto::ExportCards
