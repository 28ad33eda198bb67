#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Cutting a Markdown file at its headings, as the Markdown import does when
// each section becomes a document of its own. ATX headings only ("#" to
// "######" after at most three spaces); headings inside fenced code are not
// cut at.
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
QString trimBlankLines(const QStringList &lines);
// Level 0 leaves the text whole; a level above 6 cuts at every heading.
Split split(const QString &text, int level, bool nested);

} // namespace velto::MarkdownSections
