// Item kinds told apart by flags and file extension, and the built-in
// vocabularies for labels, statuses, section types and section snippets.
#include "VeltoCore/model/BinderItem.h"

namespace velto {

namespace {

// Builds a fenced block whose opening fence carries the format tag: "{=latex}" with the body
// "\clearpage" gives three lines, the tagged fence, the body and the closing fence. No newline
// follows the closing fence, so text inserted after it must bring its own.
QString rawBlock(const char *format, const QString &body)
{
    return QStringLiteral("```") + QLatin1StringView(format) + u'\n' + body + QStringLiteral("\n```");
}

// Keeps the document kinds apart from the resource kinds: a .bib item flagged as a resource fails
// isBib() but passes isTextResource().
bool isDocument(const BinderItem &item)
{
    return !item.isFolder && !item.isResource;
}

// The file extension compared in place, as fileExtension() finds it: these
// kinds are asked of every document of a folder as it is selected.
bool extensionIs(const BinderItem &item, QLatin1StringView extension)
{
    if (!item.fileName)
        return false;
    const QStringView name(*item.fileName);
    // Without a slash lastIndexOf() gives -1, so the cut starts at 0 and keeps the whole name.
    const QStringView last = name.mid(name.lastIndexOf(u'/') + 1);
    const qsizetype dot = last.lastIndexOf(u'.');
    // A dot at 0 or none at all (-1) means no extension, so ".bib" does not match "bib" while
    // "refs.BIB" does.
    return dot > 0 && last.mid(dot + 1).compare(extension, Qt::CaseInsensitive) == 0;
}

} // namespace

QString BinderItem::fileExtension() const
{
    if (!fileName)
        return QString();
    const QString &name = *fileName;
    const qsizetype slash = name.lastIndexOf(u'/');
    // The folder part goes before the dot is sought; otherwise "v1.2/readme" would yield
    // "2/readme".
    const QStringView last = QStringView(name).mid(slash + 1);
    const qsizetype dot = last.lastIndexOf(u'.');
    if (dot <= 0)
        return QString();
    // Lower-cased because hasResourceExtension() looks it up case-sensitively: "img/Photo.PNG"
    // gives "png".
    return last.mid(dot + 1).toString().toLower();
}

bool BinderItem::isBib() const { return isDocument(*this) && extensionIs(*this, QLatin1StringView("bib")); }
bool BinderItem::isTypst() const { return isDocument(*this) && extensionIs(*this, QLatin1StringView("typ")); }
bool BinderItem::isLua() const { return isDocument(*this) && extensionIs(*this, QLatin1StringView("lua")); }

bool BinderItem::isMetadata() const
{
    // Compared without a lowered copy: the question is asked of every item
    // of a binder, a hundred thousand of them, on the way to a sheet.
    return isDocument(*this)
        && (title.compare(u"metadata", Qt::CaseInsensitive) == 0
            || sectionType.compare(u"metadata", Qt::CaseInsensitive) == 0);
}

// Only folders are ruled out, so unlike isMetadata() this can hold for a resource too.
bool BinderItem::isNotes() const { return !isFolder && sectionType.compare(u"notes", Qt::CaseInsensitive) == 0; }

bool BinderItem::isExcludedFromCompile() const
{
    // A folder typed "Notes" stays in the compile unless its own flag is off; any other item of
    // that type is left out even with the flag on.
    return !includeInCompile || (!isFolder && sectionType.toLower() == u"notes");
}

bool BinderItem::canBeContainer() const { return isFolder || !children.isEmpty(); }

// The entries of the list must be lower case and without a dot, or they never match.
bool BinderItem::hasResourceExtension(const QStringList &extensions) const
{
    if (!isResource || !fileName)
        return false;
    const QString extension = fileExtension();
    return !extension.isEmpty() && extensions.contains(extension);
}

bool BinderItem::isImage() const
{
    static const QStringList list = {u"png"_qs, u"jpg"_qs, u"jpeg"_qs, u"gif"_qs, u"tiff"_qs,
                                     u"heic"_qs, u"bmp"_qs, u"svg"_qs, u"webp"_qs};
    return hasResourceExtension(list);
}

// Answers false for png, jpg, jpeg and svg, which isImage() accepts.
bool BinderItem::needsPNGConversion() const
{
    static const QStringList list = {u"tiff"_qs, u"tif"_qs, u"heic"_qs, u"bmp"_qs, u"webp"_qs, u"gif"_qs};
    return hasResourceExtension(list);
}

bool BinderItem::isTextResource() const
{
    static const QStringList list = {u"md"_qs,   u"markdown"_qs, u"txt"_qs,  u"text"_qs, u"typ"_qs,
                                     u"tex"_qs,  u"latex"_qs,    u"org"_qs,  u"rst"_qs,  u"bib"_qs,
                                     u"json"_qs, u"yaml"_qs,     u"yml"_qs,  u"csv"_qs,  u"tsv"_qs};
    return hasResourceExtension(list);
}

const QStringList &BinderItem::labelOptions()
{
    static const QStringList list = {u"Red"_qs,  u"Orange"_qs, u"Yellow"_qs, u"Green"_qs,
                                     u"Blue"_qs, u"Purple"_qs, u"Gray"_qs};
    return list;
}

std::optional<BinderItem::LabelColor> BinderItem::labelColor() const
{
    // The position in labelOptions() becomes the enum value, so both must keep the same order:
    // "Green" is at 3 and LabelColor::Green is 3. The match is exact, so "green" or an empty label
    // gives no colour.
    const qsizetype index = labelOptions().indexOf(label);
    if (index < 0)
        return std::nullopt;
    return LabelColor(index);
}

const QStringList &BinderItem::statusOptions()
{
    static const QStringList list = {u"To Do"_qs, u"In Progress"_qs, u"First Draft"_qs,
                                     u"Revised"_qs, u"Final"_qs};
    return list;
}

const QStringList &BinderItem::sectionTypeOptions()
{
    static const QStringList list = {u"Section"_qs,   u"Text"_qs,     u"Heading"_qs,
                                     u"Container"_qs, u"Metadata"_qs, u"Notes"_qs};
    return list;
}

// The longer text is not one of sectionTypeOptions(), so it must not be stored as a section type.
QString BinderItem::sectionTypeLabel(const QString &sectionType)
{
    if (sectionType.toLower() == u"container")
        return QStringLiteral("Container (No Heading)");
    return sectionType;
}

QStringList BinderItem::availableSectionTypes() const
{
    // A document that has children counts as a container here and gets all six types; an item that
    // is no folder and has no children gets the other five, in the same order.
    if (canBeContainer())
        return sectionTypeOptions();
    QStringList list;
    for (const QString &name : sectionTypeOptions())
        if (name.toLower() != u"container")
            list.append(name);
    return list;
}

const QList<BinderItem::SectionSnippet> &BinderItem::sectionSnippets()
{
    // Filled on the first call. The page break entry takes its markup from pageBreakToken(), so
    // the snippet and the token cannot drift apart.
    static const QList<SectionSnippet> list = {
        {u"Page Break (every format)"_qs, pageBreakToken()},
        {u"LaTeX Command…"_qs, rawBlock("{=latex}", u"\\clearpage"_qs)},
        {u"LaTeX — Restart Page Numbers"_qs, rawBlock("{=latex}", u"\\newsection{D}"_qs)},
        {u"LaTeX — Landscape Page"_qs, rawBlock("{=latex}", u"\\begin{landscape}"_qs)},
        {u"Typst Command…"_qs, rawBlock("{=typst}", u"#pagebreak(weak: true)"_qs)},
        {u"Word (OOXML)…"_qs,
         rawBlock("{=openxml}", u"<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>"_qs)},
        {u"HTML…"_qs, rawBlock("{=html}", u"<hr class=\"scene-break\">"_qs)},
        {u"Markdown — Horizontal Rule"_qs, u"***"_qs},
        {u"Markdown — Scene Break"_qs, u"<div style=\"text-align:center\">\u25C7 \u25C7 \u25C7</div>"_qs},
    };
    return list;
}

} // namespace velto
