#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Cutting a Markdown file at its headings, as the Markdown import does when
// each section becomes a document of its own. Both heading forms cut: ATX
// ("#" to "######" after at most three spaces) and setext (a paragraph line
// underlined with "=" for level 1 or "-" for level 2). Headings inside
// fenced code or the opening YAML front matter are not cut at. Every line
// keeps its own characters (trailing blanks, a carriage return): a section
// loses only the blank lines around it.
namespace velto::MarkdownSections {

struct Section {
    QString title;
    QString body;
    QList<Section> children;
    friend bool operator==(const Section &, const Section &) = default;
};

struct Split {
    QString preamble;
    QList<Section> sections;
};

std::optional<int> headingLevel(const QString &line);
QString headingTitle(const QString &line);
// 1 for a line of "=", 2 for a line of "-" (at most three leading spaces,
// blanks after): what underlines a setext heading.
std::optional<int> setextUnderlineLevel(const QString &line);
// Level 0 leaves the text whole; a level above 6 cuts at every heading.
Split split(const QString &text, int level, bool nested);

} // namespace velto::MarkdownSections
