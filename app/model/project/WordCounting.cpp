/*
 * Runs the accept pass only on text that has review markup, so plain text reaches the word counter
 * unchanged.
 */
#include "app/model/project/WordCounting.h"

#include "VeltoCore/model/Manuscript.h"
#include "VeltoCore/text/review/CriticMarkup.h"

namespace velto::WordCounting {

int documentWords(const QString &text)
{
    const QString accepted = CriticMarkup::hasMarkup(text) ? CriticMarkup::accept(text) : text;
    return int(Manuscript::wordCount(accepted));
}

} // namespace velto::WordCounting
