#pragma once

#include "VeltoCore/text/frontmatter/FrontMatter.h"

#include <QString>
#include <QStringList>
#include <optional>

// A parsed front matter as an HTML title page: title, subtitle, authors with
// affiliation numbers and ORCID badges, affiliations, contacts, date,
// keywords, abstract and thanks, and on request the remaining metadata
// fields. Every element that shows a metadata key has an id "meta-<key>".
namespace velto::FrontMatterHTML {

// "&", "<", ">" and the double quote as entities, in that order.
QString escape(const QString &text);

// `showRemainingFields` lists the fields the title page does not show, and
// the hint below them; `today` replaces a date that reads "today".
QString titlePage(const FrontMatter &frontMatter, bool showRemainingFields, const std::optional<QString> &hint,
                  const std::optional<QString> &today);

// The style sheet for the title page's elements.
const QString &css();

QString authorHTML(const FrontMatter::Author &author, const QStringList &numberedAffiliations);
QString fieldHTML(const FrontMatter::Field &field);
QString value(const FrontMatter::Value &value);

} // namespace velto::FrontMatterHTML
