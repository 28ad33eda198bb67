#include "app/model/binder/DeletionConfirmation.h"

#include "VeltoCore/foundation/Unicode.h"

namespace velto::DeletionConfirmation {

namespace {

constexpr qsizetype listedTitles = 3;

QString quoted(const QString &title)
{
    return Unicode::quotedName(title);
}

} // namespace

ConfirmationAlert permanentDeletion(const QStringList &titles, bool emptying)
{
    const qsizetype n = titles.size();
    ConfirmationAlert alert;
    if (emptying)
        alert.message = QStringLiteral("Empty the Trash?");
    else if (n == 1)
        alert.message = QStringLiteral("Delete %1 permanently?").arg(quoted(titles.first()));
    else
        alert.message = QStringLiteral("Delete %1 items permanently?").arg(n);

    QStringList shown;
    for (qsizetype i = 0; i < std::min(n, listedTitles); ++i)
        shown.append(quoted(titles.at(i)));
    QString list = shown.join(QStringLiteral(", "));
    if (n > listedTitles)
        list += QStringLiteral(" and %1 more").arg(n - listedTitles);

    const QString closing = QStringLiteral(
        "They're removed from the project and can't be put back with Undo. Their files go to the system Trash.");
    alert.informativeText = (n == 1 && !emptying) ? closing : list + QStringLiteral("\n\n") + closing;
    alert.confirmButton = emptying ? QStringLiteral("Empty Trash") : QStringLiteral("Delete");
    return alert;
}

bool confirmPermanentDeletion(ConfirmationPrompt *prompt, const QStringList &titles, bool emptying)
{
    if (titles.isEmpty())
        return true;
    return prompt && prompt->confirm(permanentDeletion(titles, emptying));
}

} // namespace velto::DeletionConfirmation
