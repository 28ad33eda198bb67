// The tool table that "tools/list" returns. The names, titles, descriptions
// and schemas are what assistants read to decide how to call the tools.
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"

namespace velto {

namespace {

// The common base of the argument schemas: integerProperty extends its result, while
// projectProperty and documentProperty call it with fixed wording.
QJsonObject property(const QString &type, const QString &description)
{
    QJsonObject schema;
    schema.insert(QStringLiteral("type"), type);
    schema.insert(QStringLiteral("description"), description);
    return schema;
}

// A whole number of at least `minimum`.
QJsonObject integerProperty(const QString &description, int minimum)
{
    QJsonObject schema = property(QStringLiteral("integer"), description);
    // The bound is inclusive: offsets pass 0, since a text can be read from its very start, and
    // the size limits pass 1, so a request can't ask for nothing.
    schema.insert(QStringLiteral("minimum"), minimum);
    return schema;
}

// No tool names `project` in its required list, in keeping with this wording.
QJsonObject projectProperty()
{
    return property(QStringLiteral("string"),
                    QStringLiteral("Project name or path, from list_projects. Optional when only one project is available."));
}

// One wording for the four tools that take a document. Whether it must be given is decided in each
// tool's required list: list_comments leaves it optional, the other three demand it.
QJsonObject documentProperty()
{
    return property(QStringLiteral("string"),
                    QStringLiteral("A document's id (or the first 8 characters of it) from get_binder, or its exact title."));
}

// Built without property() because it carries an enum and no description. What the three values
// mean is told in read_document's own description, so a change here has to be made there too.
QJsonObject viewProperty()
{
    QJsonObject schema;
    schema.insert(QStringLiteral("type"), QStringLiteral("string"));
    schema.insert(QStringLiteral("enum"),
                  QJsonArray{QStringLiteral("accepted"), QStringLiteral("original"), QStringLiteral("raw")});
    return schema;
}

// Hints for the client, not enforcement. destructiveHint and openWorldHint are written out even
// though they are always false, because the protocol assumes true when they are missing. The
// writing tools can claim to be non-destructive because addComment and suggestEdit save only after
// checking that the document's views come out as expected.
QJsonObject annotations(bool readOnly)
{
    QJsonObject object;
    object.insert(QStringLiteral("readOnlyHint"), readOnly);
    object.insert(QStringLiteral("destructiveHint"), false);
    // A reading tool can be repeated without further effect; a writing tool doesn't promise that.
    object.insert(QStringLiteral("idempotentHint"), readOnly);
    object.insert(QStringLiteral("openWorldHint"), false);
    return object;
}

// readOnly only reaches the annotations here. Whether a tool is listed depends on its place in
// toolDefinitions, so flag and place must agree.
QJsonObject tool(const QString &name, const QString &title, const QString &description,
                 const QJsonObject &properties, const QStringList &required, bool readOnly)
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), name);
    object.insert(QStringLiteral("title"), title);
    object.insert(QStringLiteral("description"), description);
    object.insert(QStringLiteral("inputSchema"), VeltoMCPWorkspace::objectSchema(properties, required));
    object.insert(QStringLiteral("annotations"), annotations(readOnly));
    return object;
}

} // namespace

// Both keys are written even when empty: list_projects gets "properties": {} and "required": [].
// Nothing checks that a required name is also a property, so the two must be kept in step by hand.
QJsonObject VeltoMCPWorkspace::objectSchema(const QJsonObject &properties, const QStringList &required)
{
    QJsonObject schema;
    schema.insert(QStringLiteral("type"), QStringLiteral("object"));
    schema.insert(QStringLiteral("properties"), properties);
    schema.insert(QStringLiteral("required"), QJsonArray::fromStringList(required));
    return schema;
}

// Builds the array anew on each call: six reading tools, and two writing tools after them unless
// readOnly is set.
QJsonArray VeltoMCPWorkspace::toolDefinitions(bool readOnly)
{
    const QString string = QStringLiteral("string");
    QJsonArray tools;

    // The one tool without a `project` argument, as its answer supplies the names that argument
    // takes.
    tools.append(tool(QStringLiteral("list_projects"), QStringLiteral("List projects"),
                      QStringLiteral("List the Velto Writer projects this server may read."), QJsonObject(), {},
                      true));

    // The ids it returns are what the `document` argument of other tools accepts. The default for
    // include_trash stands in the description only, not as a schema default.
    tools.append(tool(QStringLiteral("get_binder"), QStringLiteral("Get binder"),
                      QStringLiteral("The project's binder: every folder and document in order, with ids, word "
                                     "counts, labels, statuses and synopses. Start here to find a document."),
                      QJsonObject{{QStringLiteral("project"), projectProperty()},
                                  {QStringLiteral("include_trash"),
                                   property(QStringLiteral("boolean"),
                                            QStringLiteral("Also list the Trash. Default false."))}},
                      {}, true));

    // The 60000 is plain text for the assistant, so the number has to be changed here whenever the
    // real default changes. The hint about "raw" matters because the writing tools look for their
    // passage in the stored text, markup included; a quote copied from another view may not be
    // found.
    tools.append(tool(
        QStringLiteral("read_document"), QStringLiteral("Read document"),
        QStringLiteral("Read one document's text. View \"accepted\" (default) reads as if pending suggestions were "
                       "accepted and hides comments; \"original\" as if they were rejected; \"raw\" shows the stored "
                       "text with review markup, which is what add_comment and suggest_edit match against."),
        QJsonObject{{QStringLiteral("project"), projectProperty()},
                    {QStringLiteral("document"), documentProperty()},
                    {QStringLiteral("view"), viewProperty()},
                    {QStringLiteral("offset"), integerProperty(QStringLiteral("Character to start at, for long documents."), 0)},
                    {QStringLiteral("max_chars"), integerProperty(QStringLiteral("Most characters to return (default 60000)."), 1)}},
        {QStringLiteral("document")}, true));

    // `query` is required here, unlike in search_bibliography, where an empty one has a meaning of
    // its own.
    tools.append(tool(QStringLiteral("search_project"), QStringLiteral("Search project"),
                      QStringLiteral("Find text across every document in the project (case-insensitive). Returns "
                                     "the document, line and a snippet for each match."),
                      QJsonObject{{QStringLiteral("project"), projectProperty()},
                                  {QStringLiteral("query"), property(string, QStringLiteral("Text to look for."))},
                                  {QStringLiteral("limit"), integerProperty(QStringLiteral("Most matches to return (default 40)."), 1)}},
                      {QStringLiteral("query")}, true));

    // Nothing is required: leaving out `document` asks for the whole project.
    tools.append(tool(QStringLiteral("list_comments"), QStringLiteral("List comments and suggestions"),
                      QStringLiteral("Open comments and suggested changes, for one document or the whole project."),
                      QJsonObject{{QStringLiteral("project"), projectProperty()},
                                  {QStringLiteral("document"), documentProperty()},
                                  {QStringLiteral("include_resolved"),
                                   property(QStringLiteral("boolean"), QStringLiteral("Also list resolved comments."))}},
                      {}, true));

    tools.append(tool(QStringLiteral("search_bibliography"), QStringLiteral("Search bibliography"),
                      QStringLiteral("Search the project's references (.bib) by author, title, year or citation "
                                     "key. An empty query lists them."),
                      QJsonObject{{QStringLiteral("project"), projectProperty()},
                                  {QStringLiteral("query"), property(string, QStringLiteral("Words to match; all must appear."))},
                                  {QStringLiteral("limit"), integerProperty(QStringLiteral("Most references to return (default 30)."), 1)}},
                      {}, true));

    // The cut between reading and writing tools. A writing tool appended above this point would be
    // listed in read-only mode as well.
    if (readOnly)
        return tools;

    // The argument names are the keys addComment looks up, so a rename must be made in both
    // places. It refuses an empty quote, and a comment that is empty once trimmed, although the
    // schema states neither rule.
    tools.append(tool(QStringLiteral("add_comment"), QStringLiteral("Add comment"),
                      QStringLiteral("Attach a comment to a passage. The document's text is not changed; the "
                                     "comment appears in Velto Writer's review panel. `quote` must match the "
                                     "stored text exactly and occur once."),
                      QJsonObject{{QStringLiteral("project"), projectProperty()},
                                  {QStringLiteral("document"), documentProperty()},
                                  {QStringLiteral("quote"),
                                   property(string, QStringLiteral("The exact passage the comment is about (must be unique in the document)."))},
                                  {QStringLiteral("comment"), property(string, QStringLiteral("The remark."))}},
                      {QStringLiteral("document"), QStringLiteral("quote"), QStringLiteral("comment")}, false));

    // `replace` is required but may be empty: suggestEdit refuses a missing value and takes an
    // empty one as a deletion. The advice on insertions fits how it strips shared ends: "the cat"
    // to "the black cat" leaves nothing of the old text and "black " of the new, which is recorded
    // as an insertion.
    tools.append(tool(
        QStringLiteral("suggest_edit"), QStringLiteral("Suggest an edit"),
        QStringLiteral("Propose replacing `find` with `replace` as a tracked suggestion. Nothing is rewritten: the "
                       "author accepts or rejects it in Velto Writer. `find` must match the stored text exactly, "
                       "occur once, and stay within one paragraph. Use an empty `replace` to suggest a deletion; to "
                       "suggest an insertion, include a few neighbouring words in both."),
        QJsonObject{{QStringLiteral("project"), projectProperty()},
                    {QStringLiteral("document"), documentProperty()},
                    {QStringLiteral("find"), property(string, QStringLiteral("Existing text to change (unique in the document)."))},
                    {QStringLiteral("replace"), property(string, QStringLiteral("Proposed new text."))}},
        {QStringLiteral("document"), QStringLiteral("find"), QStringLiteral("replace")}, false));

    return tools;
}

} // namespace velto
