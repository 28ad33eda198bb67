#pragma once

#include "app/model/compile/profiles/CompileProfile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

struct ExportCardSpec;

// The built-in export cards: one-click starting points of the compile
// window, in the order the window shows them. A card is known by its raw
// value ("manuscriptPDF", …); any other text names no built-in card.
enum class ExportCard {
    manuscriptPDF,
    wordForReviewers,
    journalSubmission,
    thesis,
    web,
    typst,
    quartoPDF,
    quartoWord,
    quartoHTML,
    quartoSlides,
    quartoEPUB,
    typstPDF,
};

namespace ExportCards {

const QList<ExportCard> &all();
QString rawValue(ExportCard card);
// Exact, case-sensitive.
std::optional<ExportCard> fromRaw(const QString &raw);
bool isBuiltIn(const QString &id);

QString title(ExportCard card);
QString subtitle(ExportCard card);
QString symbol(ExportCard card);

// The PDF engine written into the default profiles: the "pdfEngine"
// setting (xelatex when unset) when it is among the available engines,
// else the first available one, else the setting.
QString preferredPDFEngine(const QString &engineSetting, const QStringList &availableEngines);

// The card's built-in profile, with a fresh identifier on every call;
// `pdfEngine` is the preferred engine (Typst PDF always uses "typst").
CompileProfile defaultProfile(ExportCard card, const QString &pdfEngine);
// The card in its built-in form.
ExportCardSpec spec(ExportCard card, const QString &pdfEngine);

} // namespace ExportCards
} // namespace velto
