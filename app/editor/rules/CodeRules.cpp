// Highlighting that is not Markdown prose: fenced code and its languages,
// YAML front matter, Lua filters and Typst documents.
#include "app/editor/rules/RuleSupport.h"

#include "VeltoCore/text/frontmatter/LineText.h"

#include <QHash>

namespace velto::MarkdownHighlighter::detail {

namespace {

using Palette::Role;

struct Language {
    Regex keywords;
    QList<Regex> comments;
};

// A language as plain text, compiled by codeLanguage on first use. The keywords are bare words
// joined by |, since the group and word boundaries are added there. Names are lower case because
// infoStringLanguage lowers the fence's word before the lookup.
struct LanguageSource {
    const char *name;
    const char *keywords;
    QList<const char *> comments;
};

const QList<LanguageSource> &languageTable()
{
    // The block comment patterns match lazily and across lines, so code between two block comments
    // stays outside both, and an opener with no closer matches nothing.
    static const QList<LanguageSource> table{
        {"python",
         "def|class|return|if|elif|else|for|while|in|not|and|or|import|from|as|with|try|except|finally|lambda|yield|"
         "None|True|False|pass|break|continue|raise|global|nonlocal|assert|async|await|is|del|print",
         {"#[^\\n]*"}},
        {"swift",
         "func|let|var|if|else|for|while|return|struct|class|enum|protocol|extension|import|guard|switch|case|default|"
         "break|continue|init|deinit|throws|throw|try|catch|defer|in|where|as|is|nil|true|false|self|static|private|"
         "public|internal|final|override|mutating|async|await|some|any",
         {"//[^\\n]*", "/\\*[\\s\\S]*?\\*/"}},
        {"c",
         "int|float|double|char|void|if|else|for|while|return|struct|class|const|static|unsigned|signed|long|short|"
         "break|continue|switch|case|default|sizeof|typedef|enum|union|include|define|namespace|using|template|public|"
         "private|protected|new|delete|nullptr|true|false|auto|bool",
         {"//[^\\n]*", "/\\*[\\s\\S]*?\\*/"}},
        {"fortran",
         "program|end|subroutine|function|module|use|implicit|none|integer|real|character|logical|complex|if|then|"
         "else|endif|do|enddo|while|call|return|contains|allocate|deallocate|dimension|parameter|intent|inout|out|pure|"
         "elemental|write|read|print",
         {"![^\\n]*"}},
        {"matlab",
         "function|end|if|else|elseif|for|while|return|break|continue|switch|case|otherwise|global|persistent|true|"
         "false",
         {"%[^\\n]*"}},
        {"julia",
         "function|end|if|else|elseif|for|while|return|break|continue|struct|mutable|module|using|import|export|const|"
         "true|false|nothing|begin|let|macro|quote",
         {"#[^\\n]*"}},
        {"r", "function|if|else|for|while|repeat|break|next|return|library|require|TRUE|FALSE|NULL|NA|in", {"#[^\\n]*"}},
        {"bash", "if|then|else|elif|fi|for|while|do|done|case|esac|function|echo|export|local|return|exit|in",
         {"#[^\\n]*"}},
        {"javascript",
         "function|const|let|var|if|else|for|while|return|class|extends|import|export|from|new|this|true|false|null|"
         "undefined|async|await|try|catch|throw|typeof|instanceof|of|in",
         {"//[^\\n]*", "/\\*[\\s\\S]*?\\*/"}},
        {"rust",
         "fn|let|mut|impl|struct|enum|match|if|else|loop|while|for|return|pub|use|mod|crate|self|true|false|trait|"
         "where|async|await",
         {"//[^\\n]*", "/\\*[\\s\\S]*?\\*/"}},
    };
    return table;
}

// Leads other spellings to a name in languageTable. Only one step is followed, so a value here has
// to be a table name and not another alias.
const QHash<QString, QString> &languageAliases()
{
    static const QHash<QString, QString> aliases{
        {QStringLiteral("py"), QStringLiteral("python")},     {QStringLiteral("python3"), QStringLiteral("python")},
        {QStringLiteral("sh"), QStringLiteral("bash")},       {QStringLiteral("zsh"), QStringLiteral("bash")},
        {QStringLiteral("shell"), QStringLiteral("bash")},    {QStringLiteral("js"), QStringLiteral("javascript")},
        {QStringLiteral("ts"), QStringLiteral("javascript")}, {QStringLiteral("typescript"), QStringLiteral("javascript")},
        {QStringLiteral("cpp"), QStringLiteral("c")},         {QStringLiteral("c++"), QStringLiteral("c")},
        {QStringLiteral("h"), QStringLiteral("c")},           {QStringLiteral("objc"), QStringLiteral("c")},
        {QStringLiteral("f90"), QStringLiteral("fortran")},   {QStringLiteral("f"), QStringLiteral("fortran")},
        {QStringLiteral("f77"), QStringLiteral("fortran")},   {QStringLiteral("m"), QStringLiteral("matlab")},
        {QStringLiteral("octave"), QStringLiteral("matlab")}, {QStringLiteral("jl"), QStringLiteral("julia")},
    };
    return aliases;
}

// The compiled language of a name, cached by resolved name; null when the
// name is in neither table.
const Language *codeLanguage(const QString &name)
{
    thread_local QHash<QString, Language> cache; // per thread: full passes run on workers
    // A name that is no alias stands for itself: py becomes python, rust stays rust. Caching by
    // resolved name lets cpp, h and objc share the entry for c.
    const QString resolved = languageAliases().value(name, name);
    const auto cached = cache.constFind(resolved);
    if (cached != cache.cend())
        return &cached.value();
    for (const LanguageSource &source : languageTable()) {
        if (resolved != QLatin1String(source.name))
            continue;
        Language language;
        // The boundaries keep for from matching inside format. They also make the order of the
        // words free: in endif, the earlier alternative end fails at the closing boundary and the
        // match goes on to endif.
        language.keywords =
            compile(QStringLiteral("\\b(?:") + QString::fromLatin1(source.keywords) + QStringLiteral(")\\b"), Regex::NoOptions);
        for (const char *comment : source.comments)
            language.comments.append(compile(QString::fromLatin1(comment), Regex::NoOptions));
        // The pointer leads into the hash, which may move its values when another language is
        // inserted, so it holds only until a later call on this thread compiles one.
        // styleCodeBlock uses it at once and does not keep it.
        return &cache.insert(resolved, language).value();
    }
    return nullptr;
}

// The language name of a fence's info string ("" names none).
QString infoStringLanguage(QString info, bool &isChunk)
{
    // The fence itself is still in front, perhaps indented, so blanks and then the run of
    // backticks or tildes are passed before the rest is trimmed and lowered.
    qsizetype i = 0;
    while (i < info.size() && (info.at(i) == u' ' || info.at(i) == u'\t'))
        ++i;
    while (i < info.size() && (info.at(i) == u'`' || info.at(i) == u'~'))
        ++i;
    info = LineText::trimmedSpacesAndTabs(QStringView(info).mid(i)).toLower();
    isChunk = info.startsWith(u'{');
    if (!isChunk)
        return info;
    // Traced for {r, echo=FALSE}: k passes the brace and stands at 1, stop halts at the comma at
    // 2, and the name is r. For {.python} the leading dot is dropped afterwards, as the tables
    // carry none.
    qsizetype k = 0;
    while (k < info.size() && info.at(k) == u'{')
        ++k;
    qsizetype stop = k;
    while (stop < info.size() && info.at(stop) != u'}' && info.at(stop) != u' ' && info.at(stop) != u',')
        ++stop;
    QString name = info.mid(k, stop - k);
    if (name.startsWith(u'.'))
        name.remove(0, 1);
    return name;
}

} // namespace

// Puts the code font and colour on the whole block, then applies the language's patterns when the
// fence names a known one. A block in an unknown language gets the base style alone, apart from
// option lines in a chunk.
void styleCodeBlock(StyleRuns &runs, const QString &text, TextRange block, const Settings &settings)
{
    static const Regex numbers = compile(QStringLiteral(R"(\b\d+(?:\.\d+)?(?:[eE][+-]?\d+)?\b)"));
    // The triple-quoted form stands first, because the plain form would otherwise take its first
    // two quotes as an empty string. Only the triple-quoted form may span lines; the plain ones
    // step over escaped quotes.
    static const Regex strings =
        compile(QStringLiteral(R"RE("""[\s\S]*?"""|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')RE"), Regex::NoOptions);
    static const Regex chunkOptions = compile(QStringLiteral(R"((?m)^[ \t]*#\|[^\n]*$)"));

    TextStyle base = fontAndColor(codeFont(settings), Role::code);
    runs.set(block, base);
    // The search runs through the whole text, so it may find a line feed beyond the block or none
    // at all; the info string then ends with the block.
    const qint64 lineFeed = text.indexOf(u'\n', block.location);
    const qint64 infoEnd = lineFeed < 0 || lineFeed > block.end() ? block.end() : lineFeed;
    bool isChunk = false;
    const QString name = infoStringLanguage(text.mid(block.location, infoEnd - block.location), isChunk);
    if (const Language *language = codeLanguage(name)) {
        // The passes overlap, so their order matters: a keyword or number inside quotes is matched
        // as well, and the string pass follows to colour it as part of the string.
        applyRule(runs, text, block, Rule{numbers, 0, foreground(Role::math)});
        applyRule(runs, text, block, Rule{language->keywords, 0, foreground(Role::accent)});
        TextStyle red;
        red.foreground = ColorSpec::system(Palette::SystemColor::red);
        applyRule(runs, text, block, Rule{strings, 0, red});
        for (const Regex &comment : language->comments)
            applyRule(runs, text, block, Rule{comment, 0, foreground(Role::syntax)});
    }
    // Runs after the comment pass, since in Python or R an option line such as #| echo: false
    // matches the # comment pattern too.
    if (isChunk)
        applyRule(runs, text, block, Rule{chunkOptions, 0, foreground(Role::accent)});
}

void styleFrontMatter(StyleRuns &runs, const QString &text, TextRange frontMatter, const FontSpec &font,
                      bool metadataDocument)
{
    // These styles hold no font, so one list serves all settings, unlike the Lua and Typst rules.
    // A # opens a comment only at a line start or after white space, so a#b stays a value. A
    // scalar is coloured only when nothing but a comment follows: draft: true matches, title: true
    // story does not. A date is tried as a number first, which the lookahead refuses at the
    // hyphen, and is then matched whole.
    static const QList<Rule> rules{
        {compile(QStringLiteral(R"(^\s*-(?=\s|$)|:(?=\s|$)|[\[\]{},]|^(---|\.\.\.)[ \t]*$)")), 0, foreground(Role::syntax)},
        {compile(QStringLiteral(R"(:\s+([|>][+-]?\d*)\s*$)")), 1, foreground(Role::syntax)},
        {compile(QStringLiteral(R"(^\s*(?:-\s+)?([A-Za-z0-9_-]+)(?=\s*:))")), 1, foreground(Role::accent)},
        {compile(QStringLiteral(
             R"((?<=[:\-]\s)(?:true|false|yes|no|null|~|[-+]?\d+(?:\.\d+)?(?:e[-+]?\d+)?|\d{4}-\d{2}-\d{2})(?=\s*(#.*)?$))")),
         0, foreground(Role::math)},
        {compile(QStringLiteral(R"RE("(?:[^"\\\n]|\\.)*"|'(?:[^'\n]|'')*')RE")), 0, foreground(Role::string)},
        {compile(QStringLiteral(R"((^|\s)#[^\n]*$)")), 0, foreground(Role::syntax)},
    };
    runs.set(frontMatter, fontAndColor(font, metadataDocument ? Role::text : Role::code));
    for (const Rule &rule : rules) {
        // Each pattern colours its own group, skipped when it did not take part.
        for (const RegexMatch &match : rule.regex.allMatches(text, frontMatter)) {
            if (rule.group > match.groupCount() || !match.hasGroup(rule.group))
                continue;
            // A group can take part in a match and still be empty; it then adds no run.
            const TextRange r = match.range(rule.group);
            if (r.length > 0)
                runs.add(r, rule.style);
        }
    }
}

void applyLuaRules(StyleRuns &runs, const QString &text, TextRange range, const Settings &settings)
{
    thread_local QList<Rule> rules; // per thread: full passes run on workers
    thread_local double builtFor = -1;
    // The fonts are baked into the rules, so a new body size means building them again. Between
    // size changes a call pays for matching only, not for compiling the patterns.
    if (rules.isEmpty() || builtFor != settings.bodySize) {
        const FontSpec code = codeFont(settings);
        const FontSpec boldCode = codeFont(settings, true);
        TextStyle keyword = fontAndColor(boldCode, Role::accent);
        // Long brackets pair by their number of equals signs: a string opened with [==[ runs past
        // ]] and ends at ]==]. The long comment rule follows the string rule, which also matches
        // the brackets after the two hyphens, and the line comment's lookahead leaves such openers
        // to it. Strings and comments carry the regular code font besides a colour, since the bold
        // keyword rule also matches end inside a string. In 0x1F the decimal form fails at the x
        // and the hexadecimal one takes the whole.
        rules = {
            {compile(QStringLiteral(R"(\b(and|break|do|else|elseif|end|false|for|function|goto|if|in|local|nil|not|or|repeat|return|then|true|until|while)\b)")),
             0, keyword},
            {compile(QStringLiteral(R"(\bfunction\s+([A-Za-z_][\w.:]*)\s*\()")), 1, fontStyle(boldCode)},
            {compile(QStringLiteral(R"(\b(pandoc|FORMAT|PANDOC_VERSION|string|table|math|os|io|utf8)\.[\w.]+)")), 0,
             foreground(Role::accent)},
            {compile(QStringLiteral(
                 R"(\b(Pandoc|Meta|Blocks|Inlines|Str|Space|Para|Plain|Header|Div|Span|Code|CodeBlock|RawInline|RawBlock|Emph|Strong|Link|Image|Cite|Math|BulletList|OrderedList|Table|Note|LineBreak|SoftBreak|Quoted|Superscript|Subscript|SmallCaps|Strikeout|Underline|BlockQuote|HorizontalRule|Figure|DefinitionList|LineBlock|MetaBlocks|MetaInlines|MetaList|MetaMap|MetaString|MetaBool|Attr)\b)")),
             0, foreground(Role::math)},
            {compile(QStringLiteral(R"(\b\d+(?:\.\d+)?(?:[eE][+-]?\d+)?\b|\b0[xX][0-9A-Fa-f]+\b)")), 0, foreground(Role::math)},
            {compile(QStringLiteral(R"RE("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'|\[(=*)\[[\s\S]*?\]\1\])RE")), 0,
             fontAndColor(code, Role::string)},
            {compile(QStringLiteral(R"(--\[(=*)\[[\s\S]*?\]\1\])")), 0, fontAndColor(code, Role::syntax)},
            {compile(QStringLiteral(R"(--(?!\[=*\[)[^\n]*$)")), 0, fontAndColor(code, Role::syntax)},
        };
        builtFor = settings.bodySize;
    }
    runs.add(range, fontStyle(codeFont(settings)));
    applyRules(runs, text, range, rules);
}

void applyTypstRules(StyleRuns &runs, const QString &text, TextRange range, const Settings &settings)
{
    thread_local QList<Rule> rules; // per thread: full passes run on workers
    thread_local double builtFor = -1;
    if (rules.isEmpty() || builtFor != settings.bodySize) {
        const FontSpec bold = bodyFont(settings, true);
        const FontSpec italic = bodyFont(settings, false, true);
        const FontSpec code = codeFont(settings);
        const FontSpec plain = bodyFont(settings);
        // A rule styles a single group, so the two stars around bold text need a pattern each,
        // after the one that makes the span bold. The lookarounds refuse marks inside words: 2*3*4
        // is not bold and snake_case_name is not italic. #let matches the general # rule first,
        // then the keyword rule with its bold font. Two slashes after a colon, as in a web
        // address, start no comment. Comments come last and carry the plain font, because bold and
        // italic marks inside them match as well.
        rules = {
            {compile(QStringLiteral(R"(^=+[ \t].*$)")), 0, fontStyle(bold)},
            {compile(QStringLiteral(R"(^(=+)[ \t])")), 1, foreground(Role::syntax)},
            {compile(QStringLiteral(R"((?<![\w*])\*[^*\n]+\*(?![\w*]))")), 0, fontStyle(bold)},
            {compile(QStringLiteral(R"((?<![\w*])(\*)[^*\n]+(\*)(?![\w*]))")), 1, foreground(Role::syntax)},
            {compile(QStringLiteral(R"((?<![\w*])\*[^*\n]+(\*)(?![\w*]))")), 1, foreground(Role::syntax)},
            {compile(QStringLiteral(R"((?<![\w_])_[^_\n]+_(?![\w_]))")), 0, fontStyle(italic)},
            {compile(QStringLiteral(R"(^[ \t]*([-+]|\d+\.)[ \t])")), 1, foreground(Role::syntax)},
            {compile(QStringLiteral(R"(```[\s\S]*?```)")), 0, fontAndColor(code, Role::code)},
            {compile(QStringLiteral(R"(`[^`\n]+`)")), 0, fontAndColor(code, Role::code)},
            {compile(QStringLiteral(R"((?<![\\$])\$[^$\n]+(?<!\\)\$(?!\$))")), 0, foreground(Role::math)},
            {compile(QStringLiteral(R"(#[A-Za-z][\w.]*)")), 0, foreground(Role::accent)},
            {compile(QStringLiteral(R"(#(let|set|show|import|include|if|else|for|while|context)\b)")), 0,
             fontAndColor(bold, Role::accent)},
            {compile(QStringLiteral(R"(<[A-Za-z][\w:.-]*>)")), 0, foreground(Role::math)},
            {compile(QStringLiteral(R"((?<![\w@])@[\w][\w:-]*(?:\.[\w][\w:-]*)*)")), 0, foreground(Role::accent)},
            {compile(QStringLiteral(R"((?<![:\w])//[^\n]*$)")), 0, fontAndColor(plain, Role::syntax)},
            {compile(QStringLiteral(R"(/\*[\s\S]*?\*/)")), 0, fontAndColor(plain, Role::syntax)},
        };
        builtFor = settings.bodySize;
    }
    // No base font is laid down first, unlike for Lua, so prose that no rule matches gets nothing
    // from this function.
    applyRules(runs, text, range, rules);
}

} // namespace velto::MarkdownHighlighter::detail
