#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace velto {

// The YAML front matter of a Markdown document, read into the title-block
// fields a title page needs, and the namespace of every front matter text
// operation. The YAML is never rebuilt from this model: edits work on the
// text line by line, so comments, quoting and unknown keys survive.
struct FrontMatter {
    struct Field;

    // A YAML value as the front matter reader sees it: a scalar (already
    // unquoted), a list, or a map whose fields keep source order and duplicates.
    struct Value {
        enum class Kind { Scalar, List, Map };

        Kind kind = Kind::Scalar;
        QString scalarText;
        QList<Value> listItems;
        QList<Field> mapFields;

        static Value scalar(QString text);
        static Value list(QList<Value> items);
        static Value map(QList<Field> fields);

        bool isScalar() const { return kind == Kind::Scalar; }
        bool isList() const { return kind == Kind::List; }
        bool isMap() const { return kind == Kind::Map; }

        // A non-empty scalar as one item, a list's items, nothing otherwise.
        QList<Value> items() const;
        // A map's fields; empty for scalars and lists.
        QList<Field> fields() const;
        // The first map member whose key equals `key` ignoring case.
        std::optional<Value> member(const QString &key) const;
        // Display text: scalars as written, lists and maps joined with ", ".
        QString text() const;

        friend bool operator==(const Value &a, const Value &b);
    };

    struct Field {
        QString key;
        Value value;
        friend bool operator==(const Field &a, const Field &b);
    };

    struct Affiliation {
        std::optional<QString> id;
        std::optional<QString> name;
        std::optional<QString> department;
        std::optional<QString> city;
        std::optional<QString> country;
        std::optional<QString> url;

        // Department, name, city, country (those non-empty) joined with ", ".
        QString display() const;
        friend bool operator==(const Affiliation &, const Affiliation &) = default;
    };

    struct Author {
        QString name;
        std::optional<QString> orcid;
        std::optional<QString> email;
        bool corresponding = false;
        QList<Affiliation> affiliations;

        // The non-empty affiliation display texts joined with "; ".
        std::optional<QString> affiliation() const;
        // An author with a name and, when given and non-empty, one affiliation
        // of that name.
        static Author make(const QString &name, const std::optional<QString> &affiliation = std::nullopt);
        friend bool operator==(const Author &, const Author &) = default;
    };

    // One top-level entry of a YAML text: a key line with the lines that
    // belong to it, or the keyless lines before the first key.
    struct Entry {
        std::optional<QString> key;
        QString text;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    struct KeyValue {
        QString key;
        QString value;
        friend bool operator==(const KeyValue &, const KeyValue &) = default;
    };

    struct BlockScalarHeader {
        bool folded = false;
        bool keep = false;
        friend bool operator==(const BlockScalarHeader &, const BlockScalarHeader &) = default;
    };

    struct SuperscriptSegment {
        QString text;
        bool isSuperscript = false;
        friend bool operator==(const SuperscriptSegment &, const SuperscriptSegment &) = default;
    };

    // Affiliations that references ("ref", "id") resolve against, indexed by
    // lower-cased id so that each reference is one look-up.
    class KnownAffiliations {
    public:
        KnownAffiliations() = default;
        KnownAffiliations(const QList<Affiliation> &list); // NOLINT: implicit, a list is a set of known ones
        // The first affiliation whose id equals `id` ignoring case.
        std::optional<Affiliation> find(const QString &id) const;
        bool isEmpty() const { return m_list.isEmpty(); }
        const QList<Affiliation> &list() const { return m_list; }

    private:
        QList<Affiliation> m_list;
        QHash<QString, qsizetype> m_byId;
    };

    // What deciding the extra fields of a title page needs, built once.
    struct ExtraFieldContext;

    // Front matter ready for Pandoc: structured authors turned into plain
    // author lines with superscript marks, and the affiliation and contact
    // lines for a separate title block when asked for.
    struct PandocFriendly {
        QString yaml;
        QStringList titleLines;
        friend bool operator==(const PandocFriendly &, const PandocFriendly &) = default;
    };

    std::optional<QString> title;
    std::optional<QString> subtitle;
    QList<Author> authors;
    std::optional<QString> date;
    std::optional<QString> abstract;
    QStringList keywords;
    std::optional<QString> thanks;
    QList<Field> extra;
    QList<Field> sourceFields;

    friend bool operator==(const FrontMatter &, const FrontMatter &) = default;

    // ---- Model -------------------------------------------------------------
    static FrontMatter parse(const QString &yaml);
    static FrontMatter fromLines(const QStringList &lines);
    // The front matter (when the document has one) and the body.
    static std::pair<std::optional<FrontMatter>, QString> split(const QString &document);
    static QList<Field> parseYAML(const QString &yaml);
    bool isEmpty() const;
    QStringList numberedAffiliations() const;

    static QList<Author> authorsFromValue(const Value &value, const KnownAffiliations &known);
    static std::optional<Author> authorFromValue(const Value &value, const KnownAffiliations &known);
    static Affiliation affiliationFromValue(const Value &value, const KnownAffiliations &known);
    static std::optional<Affiliation> knownAffiliation(const QString &id, const QList<Affiliation> &known);
    static QStringList keywordsFromValue(const Value &value);

    // ---- YAML reader ---------------------------------------------------------
    // The top-level fields of the lines when they form a mapping, else none.
    static QList<Field> parseFields(const QStringList &lines);
    // A value written wholly on one line: flow list, flow map or scalar.
    static Value parseInlineValue(const QString &text);

    // ---- Line-level text helpers -------------------------------------------
    // The YAML between the fence lines (absent without a complete block) and the body.
    static std::pair<std::optional<QString>, QString> splitRaw(const QString &document);
    static qsizetype indentation(QStringView line);
    static std::optional<KeyValue> keyValue(const QString &line);
    static QString strippingComment(const QString &value);
    static std::optional<BlockScalarHeader> blockScalarHeader(const QString &value);
    static QStringList splitFlowItems(const QString &inside);
    static QString unquote(const QString &scalar);
    static bool isCommentOrBlank(const QString &line);
    static QString unfenced(const QString &yaml);
    static QList<Entry> topLevelEntries(const QString &yaml);
    static QStringList trailingCommentLines(const QString &entryText);
    static QString removingTopLevelKeys(const QSet<QString> &keys, const QString &yaml);
    static QString replacingTopLevelEntry(const QString &key, const std::optional<QString> &entryText,
                                          const QString &yaml);
    static QList<SuperscriptSegment> superscriptSegments(const QString &text);
    static QString latexEscape(const QString &text);
    static QString typstEscape(const QString &text);

    // ---- Writing -----------------------------------------------------------
    static QString fenced(const QString &yaml);
    static QString overriding(const QString &baseYAML, const QString &overlayYAML);
    static QString documentPreviewMetadata(const QString &yaml);
    static QString addingLaTeXPreambleToDocument(const QStringList &snippets, const QString &document, bool quarto);
    static std::optional<QStringList> fencedHeaderIncludes(const QString &yaml);
    static QString addingLaTeXPreamble(const QStringList &snippets, const QString &yaml, bool quarto);
    static QStringList headerIncludeItemLines(const QString &snippet, bool includeInHeader);

    // ---- Pandoc-ready front matter -------------------------------------------
    static PandocFriendly pandocFriendly(const QString &yaml, bool separateTitleLines,
                                         const std::optional<QString> &date);
    static QString authorMarks(const Author &author, bool numbered, const QStringList &affiliations);
    static QString latexTitleBlock(const QStringList &titleLines);
    static QString typstTitleBlock(const QStringList &titleLines);

    // ---- Extra fields for display ------------------------------------------
    // The source fields a title page must still list because the model does
    // not show all they say.
    QList<Field> previewSettings() const;
    // The checks below share one context, so that a title page with many
    // authors and affiliations is decided in linear time.
    static bool showsAsExtraField(const Field &field, const ExtraFieldContext &context);
    static bool representsAuthorValue(const Value &value, const ExtraFieldContext &context);
    static bool representsAffiliationValue(const Value &value, const ExtraFieldContext &context);
};

} // namespace velto
