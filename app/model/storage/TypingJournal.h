#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velto {

// A small append-only file per open document that holds what was typed since
// the document's file was last written, so a crash of the program between
// two saves loses at most the last moment of typing. Its first record is the
// whole text over the file's bytes then on disk (named by their digest);
// each later record is one change of that text. A record cut short by the
// crash is ignored. Main thread only; appending never waits for the disk.
class TypingJournal {
public:
    // What a journal holds: the digest of the file it was written over
    // (empty for a file that was not there) and the text typed over it.
    struct Contents {
        QByteArray baseDigest;
        QString text;
    };

    // "$XDG_STATE_HOME/Velto/Typing" (else "~/.local/state/Velto/Typing").
    static QString defaultFolder();
    // The journal of the document file at `documentPath` in `folder`.
    static QString journalPath(const QString &folder, const QString &documentPath);
    // What the journal of `documentPath` holds, or nothing when there is none
    // or it is not one (a damaged header).
    static std::optional<Contents> read(const QString &folder, const QString &documentPath);
    static void remove(const QString &folder, const QString &documentPath);

    explicit TypingJournal(QString folder = defaultFolder());

    // Records `text` as the document's text over the file with `baseDigest`:
    // a change record when the journal already holds an earlier text over
    // the same file, else a new journal. False when it could not be written.
    bool record(const QString &documentPath, const QByteArray &baseDigest, const QString &text);
    // The file was written (or the typing dropped): the journal goes.
    void discard();
    bool isOpen() const { return !m_documentPath.isEmpty(); }

private:
    bool start(const QString &documentPath, const QByteArray &baseDigest, const QString &text);

    QString m_folder;
    QString m_documentPath;
    QByteArray m_baseDigest;
    QString m_recorded;
};

} // namespace velto
