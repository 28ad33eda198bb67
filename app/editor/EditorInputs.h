#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "VeltoCore/text/editor/MarkupScanner.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/spanstyles/SpanStyle.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>

namespace velto {

// Where an editor reads and writes its document's text: the document's
// stored text (review markup included), exactly as the document holds it.
struct DocumentBinding {
    std::function<QString()> get;
    std::function<void(const QString &)> set;

    QString text() const { return get ? get() : QString(); }
    void setText(const QString &text) const
    {
        if (set)
            set(text);
    }
};

// A collaborator's caret and selection in the document.
struct RemoteCaret {
    QString clientID;
    QString name;
    qint64 anchor = 0;
    qint64 head = 0;
    QColor color;
    bool sameCaret(const RemoteCaret &other) const
    {
        return clientID == other.clientID && name == other.name && anchor == other.anchor && head == other.head;
    }
};

struct RevisionMark {
    int pass = 0;
    TextRange range;
    friend bool operator==(const RevisionMark &, const RevisionMark &) = default;
};

struct ColoredRange {
    TextRange range;
    QColor color;
    friend bool operator==(const ColoredRange &, const ColoredRange &) = default;
};

// Everything a host gives one editor. A host fills the record on every
// change of its own state and hands it to MarkdownEditor::update; the
// editor compares each input with what it applied last and redoes only
// what changed. Ranges are in UTF-16 units of the editor's text.
struct EditorInputs {
    DocumentBinding text;
    bool scaleHeadingsByLevel = true;      // "showHeadingLevelsInGutter"
    QString spanStylesRaw;                 // "editorSpanStyles", only compared
    // The project's own span styles; none: the application-wide list.
    std::optional<QList<SpanStyle>> spanStylesOverride;
    std::optional<QUuid> docID;
    // The project of the window the editor is in: notifications addressed
    // to another project are not taken (copies of a project share document
    // identifiers).
    QPointer<QObject> project;
    // The document takes no typing (its file could not be read, or lies
    // outside the project): the host shows why.
    bool readOnly = false;
    // Tab and Shift+Tab move the keyboard on to the next control and back
    // (the editor in a sheet); otherwise they indent and outdent.
    bool tabMovesFocus = false;
    bool fitsContent = false;
    bool allowsImagePaste = true;
    QStringList citationKeys;
    QHash<QString, QString> bibSummaries;
    QStringList wikiTitles;
    std::function<QStringList()> crossrefKeys = [] { return QStringList(); };
    std::function<QStringList()> tagNames = [] { return QStringList(); };
    std::function<void(const QString &)> onTagCommitted;
    std::function<void(const QString &)> onRevealBibEntry;
    bool typewriter = false;
    FocusMode focusMode = FocusMode::off;
    QSet<QString> posClasses;
    bool styleCheck = false;
    QSet<QString> styleCategories{QStringLiteral("fillers"), QStringLiteral("cliches"), QStringLiteral("redundancies")};
    QString styleCustomTerms;
    bool hideMarkup = false;
    bool hidesTrackChanges = false;
    bool hidesDeletions = false;
    bool trackChangesWhileTyping = false;
    bool renderCitations = false;
    bool renderMath = false;
    bool renderImages = true;
    std::optional<QString> imageBase;
    MarkupScanner::Reveal reveal = MarkupScanner::Reveal::paragraph;
    QHash<QString, QString> citationLabels;
    // The composition room's editor follows the room's own size and zoom.
    EditorPreferences::Sizing sizing = EditorPreferences::Sizing::editor;
    double fontSize = 16;        // only compared
    QString fontFamily;          // only compared
    QString styleFingerprint;
    std::optional<QString> searchHighlight;
    bool isTypst = false;
    bool isLua = false;
    bool isBib = false;
    bool isMetadata = false;
    // The dictionary the writer chose for the document or its project
    // ("de_DE"); empty: the desktop's language.
    QString spellingLanguage;
    QList<RevisionMark> revisionMarks;
    QList<ColoredRange> suggestionMarks;
    QList<TextRange> commentMarks; // not read: comments are found in the text
    std::function<void()> onEscape;
    std::function<void(bool)> onFocusChange;
    std::function<void(const QUuid &)> onDocumentSwitch;
    std::function<void(const QString &)> onSetSelectionAsTitle;
    std::function<void(bool)> onClearTargetChange;
    bool transparentBackground = false;
    QList<RemoteCaret> remoteCursors;
    bool showRemoteCursors = true;
    bool showRemoteSelections = true;
    QList<ColoredRange> authorshipMarks;
    std::function<void(TextRange)> onSelectionChange;
};

// The twelve settings that change highlighting, joined as the host's
// style fingerprint ("highlightColor", "taskStrikethrough", "taskFade",
// "lineLengthLimit", "editorLineHeight", "editorParagraphSpacing",
// "spellCheckWhileTyping", "autoCorrectSpelling", "smartSubstitutions",
// "editorMonoFontFamily", "editorMonoFontSize" and the markup mode).
class Preferences;
QString styleFingerprint(const Preferences &prefs);

} // namespace velto
