#include "app/model/templates/BuiltInTemplateTexts.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtGlobal>

#include <iterator>

namespace velto::BuiltInTemplateTexts {

namespace {

// lupdate cannot read the template files, so every text of theirs a writer
// reads is listed here, marked where it is listed.
constexpr const char *context = "BuiltInTemplates";

const char *const names[] = {
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Blank"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Essay"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Novel"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Quarto Report"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Typst Article"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Velto Showcase"),
};

const char *const categories[] = {
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Basic"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Fiction"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Non-fiction"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Technical"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "My Templates"),
};

const char *const summaries[] = {
    QT_TRANSLATE_NOOP("BuiltInTemplates", "An empty project."),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "A short argument with an introduction, body and conclusion."),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Parts and chapters, with folders for characters and places."),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "A report with executable code cells, rendered by Quarto."),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "An article typeset with Typst."),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "A tour of the writing tools: review markup, citations and research files."),
};

// Titles, synopses and whole lines of the documents. A heading line takes
// its text's translation, so "# Chapter 1" follows "Chapter 1".
const char *const skeleton[] = {
    // Novel
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Part One"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Chapter 1"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Chapter 2"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Characters"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Protagonist"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Name:"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Wants:"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Fears:"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Places"),
    // Essay
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Introduction"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "State the question and why it matters."),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Argument"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Make one point per paragraph."),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Conclusion"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Answer the question you asked."),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Notes"),
    // Quarto Report and Typst Article
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Results"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Setup"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Body"),
    // Velto Showcase: the review and citation marks stay as they are.
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Welcome"),
    QT_TRANSLATE_NOOP("BuiltInTemplates",
                      "This project shows what the editor can do. {++Suggested text++}{>>@Editor<<} appears like this."),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Citations"),
    QT_TRANSLATE_NOOP("BuiltInTemplates", "Cite a source as [@example2024]."),
};

template <std::size_t N>
const char *listed(const char *const (&texts)[N], const QString &text)
{
    for (const char *listedText : texts) {
        if (text == QLatin1StringView(listedText))
            return listedText;
    }
    return nullptr;
}

template <std::size_t N>
QString translated(const char *const (&texts)[N], const QString &text)
{
    const char *source = listed(texts, text);
    return source ? QCoreApplication::translate(context, source) : text;
}

// Built-ins, and a writer's copy standing in for one: its name and summary
// are the built-in's until the writer edits them.
bool showsBuiltInTexts(const ProjectTemplate &projectTemplate)
{
    return !projectTemplate.isUserTemplate() || projectTemplate.overridesBuiltIn;
}

// Exactly the catalogue's template of that name: one built elsewhere in
// memory under a built-in's name is not the program's text.
bool sameNodes(const QList<TemplateNode> &a, const QList<TemplateNode> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).toJson() != b.at(i).toJson()) // children included
            return false;
    }
    return true;
}

bool isShipped(const ProjectTemplate &projectTemplate)
{
    if (projectTemplate.isUserTemplate())
        return false;
    const std::optional<ProjectTemplate> shipped = ProjectTemplate::builtIn(projectTemplate.name);
    return shipped && shipped->id == projectTemplate.id && sameNodes(shipped->nodes, projectTemplate.nodes);
}

// A Markdown heading: its marks, its text and a trailing attribute block
// ("{#sec-intro}"), which keeps its place.
const QRegularExpression &headingLine()
{
    static const QRegularExpression pattern(QStringLiteral("^(#{1,6}[ \\t]+)(.*?)([ \\t]+\\{[^}]*\\})?[ \\t]*$"));
    return pattern;
}

QString translatedLine(const QString &line, bool markdown)
{
    if (listed(skeleton, line))
        return translated(skeleton, line);
    if (!markdown)
        return line;
    const QRegularExpressionMatch heading = headingLine().match(line);
    if (!heading.hasMatch() || !listed(skeleton, heading.captured(2)))
        return line;
    return heading.captured(1) + translated(skeleton, heading.captured(2)) + heading.captured(3);
}

QString translatedContent(const QString &content, bool markdown)
{
    QStringList lines = content.split(u'\n');
    for (QString &line : lines)
        line = translatedLine(line, markdown);
    return lines.join(u'\n');
}

void translateNodes(QList<TemplateNode> &nodes)
{
    for (TemplateNode &node : nodes) {
        // The folders the program finds by title and "Untitled" are not
        // listed, so they keep their English title.
        node.title = translated(skeleton, node.title);
        node.synopsis = translated(skeleton, node.synopsis);
        node.notes = translated(skeleton, node.notes);
        node.content = translatedContent(node.content, node.fileExtension != QLatin1String("typ"));
        translateNodes(node.children);
    }
}

} // namespace

QString shownName(const ProjectTemplate &projectTemplate)
{
    return showsBuiltInTexts(projectTemplate) ? translated(names, projectTemplate.name) : projectTemplate.name;
}

QString shownSummary(const ProjectTemplate &projectTemplate)
{
    return showsBuiltInTexts(projectTemplate) ? translated(summaries, projectTemplate.summary)
                                              : projectTemplate.summary;
}

QString shownCategory(const QString &category)
{
    return translated(categories, category);
}

ProjectTemplate inWritersLanguage(const ProjectTemplate &projectTemplate)
{
    if (!isShipped(projectTemplate))
        return projectTemplate;
    ProjectTemplate shown = projectTemplate;
    translateNodes(shown.nodes);
    return shown;
}

QStringList skeletonTexts()
{
    QStringList texts;
    for (const char *text : skeleton)
        texts.append(QString::fromUtf8(text));
    return texts;
}

} // namespace velto::BuiltInTemplateTexts
