/*
 * Turns the outcome of a Word review import into the translated sentences shown to the writer. The
 * main text is built from the placement's counts, one optional sentence after another, each
 * bringing its own leading space. The sentence naming the summary document is built separately in
 * the same form, so it can be appended to that text. The remaining functions each give a complete
 * message for an import that brought nothing in. Nothing is stored between calls.
 */
#include "app/model/review/WordReviewReport.h"

#include <QCoreApplication>
#include <QStringList>

namespace velto::WordReviewReport {

namespace {

QString quoted(const QString &name) { return QStringLiteral("\u201C") + name + QStringLiteral("\u201D"); }

} // namespace

QString message(const WordReviewPlacement::Counts &c, bool manuscriptHadChanges)
{
    // translate() puts the number in for %n and picks the plural form from the loaded translation;
    // with none loaded, the "(s)" stays as written.
    const QString comments = QCoreApplication::translate("WordReviewReport", "%n comment(s)", nullptr, c.comments);
    const QString suggestions =
        QCoreApplication::translate("WordReviewReport", "%n suggested edit(s)", nullptr, c.suggestions);
    // Replies are named only when there are some, while zero comments or suggestions are still
    // stated. With 2 comments, 0 replies and 3 suggestions the second form is used. The
    // multi-argument arg() fills all places in one pass, so inserted text is not searched for
    // markers.
    QString text = c.replies >= 1
        ? QCoreApplication::translate("WordReviewReport", "Imported %1, %2, and %3.")
              .arg(comments, QCoreApplication::translate("WordReviewReport", "%n reply(s)", nullptr, c.replies),
                   suggestions)
        : QCoreApplication::translate("WordReviewReport", "Imported %1 and %2.").arg(comments, suggestions);
    if (c.commentsPresent >= 1 || c.changesPresent >= 1) {
        // Holds one or two parts, so " and " appears only when both kinds were already present.
        QStringList present;
        if (c.commentsPresent >= 1)
            present.append(QCoreApplication::translate("WordReviewReport", "%n comment(s)", nullptr, c.commentsPresent));
        if (c.changesPresent >= 1)
            present.append(QCoreApplication::translate("WordReviewReport", "%n change(s)", nullptr, c.changesPresent));
        text += u' '
            + QCoreApplication::translate("WordReviewReport", "%1 came back that the project already has (still pending in Word).")
                  .arg(present.join(QCoreApplication::translate("WordReviewReport", " and ")));
    }
    // Changes already present are enough to bring this sentence, even when manuscriptHadChanges is
    // false.
    if (c.changesPresent >= 1 || manuscriptHadChanges)
        text += u' '
            + QCoreApplication::translate("WordReviewReport",
                                          "A change of yours that was accepted or rejected in Word doesn't come back "
                                          "as a revision \u2014 apply the same decision in Track Changes.");
    if (c.notImported >= 1)
        text += u' '
            + QCoreApplication::translate("WordReviewReport",
                                          "%n couldn't be matched to any document \u2014 the text may have changed "
                                          "since the Word file was made, or they overlap a tracked change.",
                                          nullptr, c.notImported);
    return text;
}

QString summarySentence(const std::optional<QString> &manuscriptFolderTitle, const QString &summaryTitle)
{
    // With the folder title "Draft" and the summary "Notes" this gives Draft ▸ Import Summary ▸
    // “Notes”; without a folder title the path starts at Import Summary.
    const QString place = (manuscriptFolderTitle ? *manuscriptFolderTitle + QStringLiteral(" \u25B8 ") : QString())
        // The binder's folder of that name, a title like the writer's own.
        + QStringLiteral("Import Summary \u25B8 ")
        + quoted(summaryTitle);
    return u' ' + QCoreApplication::translate("WordReviewReport", "Each one is listed, with why, in %1 (not compiled).")
                      .arg(place);
}

QString nothingFoundMessage(const QString &fileName)
{
    return QCoreApplication::translate("WordReviewReport",
                                       "No comments or tracked changes found in %1. In Word, turn on Track Changes "
                                       "before editing, and don't accept the changes before sending it back.")
        .arg(quoted(fileName));
}

QString unreadableMessage(const QString &fileName, const QString &reason)
{
    // Both values go in with one arg() call: chained calls would put the reason into a file name
    // that itself contains "%2".
    return QCoreApplication::translate("WordReviewReport", "Could not read %1: %2").arg(quoted(fileName), reason);
}

QString otherProjectMessage(const QString &fileName)
{
    return QCoreApplication::translate("WordReviewReport",
                                       "%1 doesn't come from this project: none of its text is in this project's "
                                       "documents, so nothing was imported. Open the project it was made from and "
                                       "import it there.")
        .arg(quoted(fileName));
}

} // namespace velto::WordReviewReport
