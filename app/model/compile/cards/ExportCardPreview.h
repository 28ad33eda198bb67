#pragma once

#include "app/model/compile/cards/ExportCardSpec.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// What the compile window shows under its card row: a small drawing of
// what the selected card produces for this project (pages, a Word page with
// revisions, a submission folder, a table of contents or a web page), as
// one self-contained HTML page (inline style sheet, no script, nothing from
// outside), and a one-line summary. Nothing here runs a converter or writes
// a file; filler text stands where the project gives nothing.
namespace ExportCardPreview {

// Facts about the project that the drawings use.
struct Facts {
    struct Figure {
        QString name;
        QString size; // formatted in decimal units
        friend bool operator==(const Figure &, const Figure &) = default;
    };
    struct Change {
        QString oldText;
        QString newText;
        friend bool operator==(const Change &, const Change &) = default;
    };
    QString titlePage; // HTML, inserted as it is
    QStringList chapters;
    QStringList headings; // at most 6
    int words = 0;
    // The open comments an export writes: every one in a word processor's
    // file; elsewhere also those whose passage is gone, set aside at the end.
    int comments = 0;
    int commentsWithoutPassage = 0;
    int changes = 0;
    QList<Figure> figures;
    QStringList bibs;
    std::optional<QString> csl;
    std::optional<QString> firstComment; // at most 90 characters
    std::optional<Change> firstChange;   // each side at most 40 characters
    friend bool operator==(const Facts &, const Facts &) = default;
};

// What the facts are gathered from, read from the project model on the
// main thread without touching the disk: the eligible documents in binder
// order (the open ones with their text, the others by file name), the
// top-level titles, the Research folder, the citation style and
// bibliography files in use.
struct Sources {
    struct Document {
        std::optional<QString> text;
        QString path;
        QUuid id;
        // A closed document's file name in the project, found and confined
        // where it is read (when `path` is empty): confining a hundred
        // thousand files on the main thread held the window seconds.
        QString fileName;
        // Open comments kept beside the text, with a passage and without.
        int sideComments = 0;
        int sideCommentsWithoutPassage = 0;
    };
    QList<Document> documents;
    QStringList chapters;
    QString projectFolder;
    std::optional<QString> cslPath;
    QStringList bibliographyFiles;
    int words = 0;
};

// Eligible: included in compile, not a resource, not a ".bib" file, in a
// top-level item that is not a special folder (Research, Templates, Trash…).
// A top-level item's title counts as a chapter.
Sources collect(ProjectModel &model, const std::optional<QString> &cslPath, const QStringList &bibliographyFiles);
// Reads the closed documents and lists the Research folder; any thread.
Facts gather(const Sources &sources, const QString &titlePageHTML);

enum class MockKind { pages, review, folder, contents, browser };
MockKind mockKind(const ExportCardSpec &card);

// "&", "<", ">" as entities, in that order.
QString escape(const QString &text);
// Counts as "1 comment", "3 comments", "0 changes".
QString counted(int count, const QString &noun);
// The comments the card's export writes.
int exportedComments(const ExportCardSpec &card, const Facts &facts);

QString pageSheet(const Facts &facts, int lines);
QString changeMarkup(const QString &oldText, const QString &newText);
QString pagesMock(const ExportCardSpec &card, const Facts &facts);
QString reviewMock(const ExportCardSpec &card, const Facts &facts);
QString folderMock(const ExportCardSpec &card, const Facts &facts);
QString contentsMock(const ExportCardSpec &card, const Facts &facts);
QString browserMock(const ExportCardSpec &card, const Facts &facts);

// The appearance the page is drawn in: the system's, or the one the
// window shows (the web view does not learn the program's palette).
enum class Scheme { system, light, dark };

// The whole HTML document; `kind` fills the small line at the top.
QString page(const ExportCardSpec &card, const Facts &facts, const QString &kind, Scheme scheme = Scheme::system);
QString summaryLine(const ExportCardSpec &card, const Facts &facts);

} // namespace ExportCardPreview
} // namespace velto
