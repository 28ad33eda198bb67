#include "app/model/review/WordReviewReport.h"

#include <QStringList>

namespace velto::WordReviewReport {

namespace {

QString counted(int count, const QString &one, const QString &many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

QString quoted(const QString &name) { return QStringLiteral("\u201C") + name + QStringLiteral("\u201D"); }

} // namespace

QString message(const WordReviewPlacement::Counts &c, bool manuscriptHadChanges)
{
    QString text = QStringLiteral("Imported ") + counted(c.comments, QStringLiteral("comment"), QStringLiteral("comments"));
    if (c.replies >= 1)
        text += QStringLiteral(", ") + counted(c.replies, QStringLiteral("reply"), QStringLiteral("replies")) + u',';
    text += QStringLiteral(" and ")
        + counted(c.suggestions, QStringLiteral("suggested edit"), QStringLiteral("suggested edits")) + u'.';
    if (c.commentsPresent >= 1 || c.changesPresent >= 1) {
        QStringList present;
        if (c.commentsPresent >= 1)
            present.append(counted(c.commentsPresent, QStringLiteral("comment"), QStringLiteral("comments")));
        if (c.changesPresent >= 1)
            present.append(counted(c.changesPresent, QStringLiteral("change"), QStringLiteral("changes")));
        text += u' ' + present.join(QStringLiteral(" and "))
            + QStringLiteral(" came back that the project already has (still pending in Word).");
    }
    if (c.changesPresent >= 1 || manuscriptHadChanges)
        text += QStringLiteral(" A change of yours that was accepted or rejected in Word doesn't come back as a "
                               "revision \u2014 apply the same decision in Track Changes.");
    if (c.notImported >= 1)
        text += u' ' + QString::number(c.notImported)
            + QStringLiteral(" couldn't be matched to any document \u2014 the text may have changed since the Word "
                             "file was made, or they overlap a tracked change.");
    return text;
}

QString summarySentence(const std::optional<QString> &manuscriptFolderTitle, const QString &summaryTitle)
{
    return QStringLiteral(" Each one is listed, with why, in ")
        + (manuscriptFolderTitle ? *manuscriptFolderTitle + QStringLiteral(" \u25B8 ") : QString())
        + QStringLiteral("Import Summary \u25B8 ") + quoted(summaryTitle) + QStringLiteral(" (not compiled).");
}

QString nothingFoundMessage(const QString &fileName)
{
    return QStringLiteral("No comments or tracked changes found in ") + quoted(fileName)
        + QStringLiteral(". In Word, turn on Track Changes before editing, and don't accept the changes before "
                         "sending it back.");
}

QString unreadableMessage(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Could not read ") + quoted(fileName) + QStringLiteral(": ") + reason;
}

QString otherProjectMessage(const QString &fileName)
{
    return quoted(fileName)
        + QStringLiteral(" doesn't come from this project: none of its text is in this project's documents, so "
                         "nothing was imported. Open the project it was made from and import it there.");
}

} // namespace velto::WordReviewReport
