#pragma once

#include "VeltoCore/foundation/TextDifference.h"

#include <QList>
#include <QString>
#include <QStringList>

// Keeps the editor's buffer and the document's exact text apart without
// losing a byte. The editor's text has one "\n" between paragraphs (what a
// QTextDocument can hold); the document keeps its own line endings (LF,
// CR LF, lone CR, U+2029, mixed), no-break spaces, U+2028 and characters a
// text document would turn into paragraph breaks. A line break inside a
// comment's hidden text is no paragraph of the editor: it stands there as
// `commentBreak`, so a comment of several paragraphs stays one construct on
// the line of its passage. Publishing rewrites only
// the stretch the writer changed: everything else is copied from the text
// last exchanged with the document, so an untouched document publishes
// byte for byte what it loaded and side-file positions never drift.
namespace velto {

class BufferBridge {
public:
    // Takes the document's exact text; returns the text to load into the
    // editor.
    QString load(const QString &exactText);

    // Takes the editor's current text (paragraphs joined by "\n"); returns
    // the document text to publish, which becomes the new exact text.
    // `known` may tell how far it agrees at its ends with the editor text
    // taken last (used only if it names those very texts).
    QString publish(const QString &editorText, const KnownEnds *known = nullptr);
    // How far the text the last publish returned agrees at its ends with
    // the exact text before it (nothing known after a load).
    const KnownEnds &exactEnds() const { return m_exactEnds; }
    // Holds `editorText` as the editor text taken last if it is that text
    // (ends told later of this very string then apply); otherwise nothing
    // changes.
    void adopt(const QString &editorText);

    const QString &exactText() const { return m_exact; }
    const QString &editorText() const { return m_editor; }
    // The line ending given to new paragraphs: the document's most common.
    QString defaultTerminator() const { return m_default; }

    // Positions between the editor's text and the exact text (they differ
    // only after CR LF pairs). An exact offset between CR and LF maps to the
    // break's own position.
    qint64 exactOffset(qint64 editorPosition) const;
    qint64 editorPosition(qint64 exactOffset) const;

    // What the editor shows for a character it cannot hold.
    static constexpr char16_t standIn = 0xFFFD;
    // What the editor holds for a line break inside a comment: a
    // noncharacter, which a text document keeps inside its paragraph (one
    // in a document's own text is shown as `standIn`).
    static constexpr char16_t commentBreak = 0xFDD2;
    // The editor text of an exact text.
    static QString editorTextFor(const QString &exactText);
    // Whether that text holds each character at the position it has in the
    // exact text: it does unless a CR LF pair, one break in two
    // characters, stands in it as one.
    static bool keepsPositions(QStringView exactText) { return !exactText.contains(u"\r\n"); }
    // An editor text with the line breaks inside its comments held as
    // `commentBreak` (markup written into the editor: a comment added, text
    // pasted).
    static QString withCommentBreaks(const QString &editorText);
    // An editor text leaving the editor (copied, split off): every break,
    // a comment's included, written as `terminator`.
    static QString leavingText(const QString &editorText, const QString &terminator);

private:
    QString m_exact;
    QString m_editor;
    QList<qint64> m_crlf; // editor positions of breaks ("\n", `commentBreak`) that stand for CR LF
    QString m_default = QStringLiteral("\n");
    // The exact text is the editor text itself (every line ends in a line
    // feed and nothing is shown in its place).
    bool m_exactIsEditor = true;
    KnownEnds m_exactEnds;
};

} // namespace velto
