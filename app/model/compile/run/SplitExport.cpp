/*
 * Splits a manuscript into one file per section plus a master document that pulls them together.
 * The binder tree gives the list of sections, and each section's position and title give its file
 * name. For LaTeX, numbered marks are put into the text before conversion and the converted result
 * is cut at them, so the preamble and the closing part end up in the master. The Markdown and
 * Quarto masters are built from the front matter and the list of paths. The functions only compute
 * text and lists and write no files.
 */
#include "app/model/compile/run/SplitExport.h"

#include "VeltoCore/foundation/Regex.h"

#include <QCoreApplication>

namespace velto::SplitExport {

bool supportsSplit(CompileFormat format)
{
    return format == CompileFormat::latex || format == CompileFormat::markdown || format == CompileFormat::quartoSource;
}

// An item that fails this also takes its children out of the split, because splitSections only
// goes down through items that were kept.
bool isCompilable(const BinderItem &item)
{
    return !item.isResource && !item.isBib() && !item.isMetadata() && item.includeInCompile;
}

QList<BinderItem> compilableItems(const QList<BinderItem> &items)
{
    QList<BinderItem> kept;
    for (const BinderItem &item : items) {
        if (isCompilable(item))
            kept.append(item);
    }
    return kept;
}

// Takes the first folder in binder order that is not one of the reserved titles. A folder called
// "Journal" is passed over only while it is excluded from the compile; once included it can be the
// manuscript.
std::optional<BinderItem> manuscriptFolder(const QList<BinderItem> &topLevel)
{
    static const QStringList special{QStringLiteral("Research"), QStringLiteral("Bibliography"),
                                     QStringLiteral("Templates"), QStringLiteral("Trash")};
    for (const BinderItem &item : topLevel) {
        if (!item.isFolder || special.contains(item.title))
            continue;
        if (item.title == u"Journal" && !item.includeInCompile)
            continue;
        return item;
    }
    return std::nullopt;
}

// Each level beyond the first swaps an item for its compilable children, in place, and keeps an
// item that has none. With A holding A1 and A2, and B empty, depth 1 gives A, B and depth 2 gives
// A1, A2, B.
QList<BinderItem> splitSections(const BinderItem &root, int depth)
{
    QList<BinderItem> start = root.children;
    // Without a manuscript folder, or with an empty one, the root's own children are the starting
    // point.
    if (const auto folder = manuscriptFolder(root.children); folder && !folder->children.isEmpty())
        start = folder->children;
    QList<BinderItem> current = compilableItems(start);
    for (int level = 1; level < depth; ++level) {
        QList<BinderItem> next;
        bool replaced = false;
        for (const BinderItem &item : current) {
            const QList<BinderItem> children = compilableItems(item.children);
            if (children.isEmpty()) {
                next.append(item);
            } else {
                next += children;
                replaced = true;
            }
        }
        // No item had children left, so deeper levels would give the same list.
        if (!replaced)
            break;
        current = next;
    }
    return current;
}

// "Aims & Scope" becomes "aims-scope". A title with no ASCII letter or digit leaves nothing and
// gets the fixed word, so the file name is never without a slug.
QString slug(const QString &title)
{
    static const Regex separators(QStringLiteral("[^A-Za-z0-9]+"));
    QString text = separators.replace(title, QStringLiteral("-"));
    while (text.startsWith(u'-'))
        text.remove(0, 1);
    while (text.endsWith(u'-'))
        text.chop(1);
    text = text.toLower();
    return text.isEmpty() ? QStringLiteral("section") : text;
}

QString sectionFolder(CompileFormat format)
{
    return format == CompileFormat::latex ? QStringLiteral("sections") : QStringLiteral("chapters");
}

// Index 0 with the title "Intro" gives "01-intro.tex" for LaTeX. The number keeps the files in
// order and keeps two sections with the same title apart; from index 99 on it simply grows to
// three digits.
QString sectionFileName(int index, const QString &title, CompileFormat format)
{
    const QString extension = format == CompileFormat::latex ? QStringLiteral("tex") : CompileFormats::fileExtension(format);
    return QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0')) + u'-' + slug(title) + u'.' + extension;
}

QString splitSummary(int sections, CompileFormat format)
{
    if (sections == 0)
        return QCoreApplication::translate("SplitExport", "Nothing to split at this level.");
    return QCoreApplication::translate("SplitExport", "%n file(s) plus the master, in %1/.", nullptr, sections)
        .arg(sectionFolder(format));
}

QString masterFileName(const QString &projectName, CompileFormat format)
{
    if (format == CompileFormat::latex)
        return QStringLiteral("main.tex");
    QString name = projectName;
    // A slash would turn the name into a path with a folder in it.
    name.replace(u'/', u'-');
    return name + u'.' + CompileFormats::fileExtension(format);
}

// Returns the block with both fence lines and the final line break, or an empty string when the
// text does not open with a fence or the fence is never closed. For "---\ntitle: A\n---\nText" the
// closing match is at 12, so the first 17 characters are returned.
QString frontMatterOf(const QString &compileInput)
{
    if (!compileInput.startsWith(QLatin1String("---\n")))
        return QString();
    const qsizetype end = compileInput.indexOf(QLatin1String("\n---\n"), 4);
    if (end < 0)
        return QString();
    return compileInput.left(end + 5);
}

// A raw LaTeX block, which pandoc copies unchanged into its LaTeX output, where the line is a mere
// comment. The wording must stay the same as the line splitLaTeX looks for.
QString sectionMark(int index)
{
    return QStringLiteral("```{=latex}\n%% velto-section-cut %1\n```").arg(index);
}

// Expects one mark more than there are sections. For two sections, marks 0, 1 and 2 give the head
// before 0, the sections between 0 and 1 and between 1 and 2, and the tail after 2.
std::optional<SplitLaTeX> splitLaTeX(const QString &latex, int sections)
{
    SplitLaTeX split;
    qsizetype previous = -1;
    qsizetype previousEnd = 0;
    for (int index = 0; index <= sections; ++index) {
        // The line break is part of the search, so mark 1 is not found inside mark 10.
        const QString line = QStringLiteral("%% velto-section-cut %1\n").arg(index);
        const qsizetype at = latex.indexOf(line, previousEnd);
        // A missing or misplaced mark gives no result at all rather than a partial split.
        if (at < 0)
            return std::nullopt;
        if (previous < 0)
            split.head = latex.left(at);
        else
            split.sections.append(latex.mid(previousEnd, at - previousEnd).trimmed() + u'\n');
        previous = at;
        previousEnd = at + line.size();
    }
    split.tail = latex.mid(previousEnd);
    return split;
}

QString latexMaster(const SplitLaTeX &split, const QStringList &relativePaths)
{
    QStringList inputs;
    // "sections/01-intro.tex" is written as "\input{sections/01-intro}", as LaTeX adds the
    // extension itself.
    for (QString path : relativePaths)
        inputs.append(QStringLiteral("\\input{") + path.remove(QStringLiteral(".tex")) + u'}');
    QString head = split.head;
    while (head.endsWith(QLatin1String("\n\n")))
        head.chop(1);
    return head + inputs.join(u'\n') + u'\n' + split.tail;
}

QString markdownMaster(const QString &frontMatter, const QStringList &relativePaths)
{
    QStringList list;
    for (const QString &path : relativePaths)
        list.append(QStringLiteral("- [") + path + QStringLiteral("](") + path + u')');
    // The front matter is empty or ends with a line break, so the comment starts on its own line.
    // The paths appear twice: in the pandoc command to copy and as links.
    return frontMatter
        + QStringLiteral("<!-- This manuscript is split into the files below.\n     pandoc takes them in order:\n     pandoc ")
        + relativePaths.join(u' ') + QStringLiteral(" -o manuscript.pdf -->\n\n") + list.join(u'\n') + u'\n';
}

QString quartoMaster(const QString &frontMatter, const QStringList &relativePaths)
{
    QStringList includes;
    for (const QString &path : relativePaths)
        includes.append(QStringLiteral("{{< include ") + path + QStringLiteral(" >}}"));
    // The blank line between includes keeps the last paragraph of one file from running into the
    // first of the next.
    return frontMatter + includes.join(QStringLiteral("\n\n")) + u'\n';
}

QString reportText(CompileFormat format, int sections)
{
    if (format == CompileFormat::latex)
        return QCoreApplication::translate("SplitExport",
                                           "Exported main.tex and %n section file(s). Upload the whole folder to an "
                                           "online LaTeX editor — main.tex is the document to compile; each section "
                                           "is \\input from it.",
                                           nullptr, sections);
    return QCoreApplication::translate("SplitExport",
                                       "Exported %n section file(s) and a master document that includes them.",
                                       nullptr, sections);
}

} // namespace velto::SplitExport
