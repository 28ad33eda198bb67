/*
 * Maps menu titles and command ids to fixed letters and collects the letters that Alt shortcuts in
 * the command table take. CommandController stores the mapped letters as the preferred ones of its
 * menu actions and hands the collected set to MenuKeyboard when the menu bar gets its letters.
 */
#include "app/shell/menus/CommandAccelerators.h"

#include "app/shell/menus/CommandTable.h"

#include <QHash>
#include <QKeySequence>

namespace velto::CommandAccelerators {

QChar forMenu(const QString &title)
{
    // Keyed by a table entry's raw title, as buildMenuBar passes it, not by the text the menu
    // shows.
    static const QHash<QString, QChar> letters = {
        {QStringLiteral("File"), u'F'},    {QStringLiteral("Edit"), u'E'},   {QStringLiteral("View"), u'V'},
        {QStringLiteral("Format"), u'O'},  {QStringLiteral("Project"), u'P'}, {QStringLiteral("Write"), u'W'},
        {QStringLiteral("Review"), u'R'},  {QStringLiteral("Compile"), u'C'}, {QStringLiteral("Help"), u'H'},
    };
    return letters.value(title);
}

QChar forCommand(CommandId id)
{
    using C = CommandId;
    // Letters are preferences and may repeat: 'R' serves both OpenRecentMenu and Redo, and nothing
    // here checks for clashes.
    switch (id) {
    case C::NewProject:
        return u'N';
    case C::NewDocument:
        return u'D';
    case C::OpenProject:
        return u'O';
    case C::OpenRecentMenu:
        return u'R';
    case C::NewWindow:
        return u'W';
    case C::CloseWindow:
        return u'C';
    case C::Save:
        return u'S';
    case C::SaveAs:
        return u'A';
    case C::Print:
        return u'P';
    case C::Quit:
        return u'Q';
    case C::Undo:
        return u'U';
    case C::Redo:
        return u'R';
    case C::Cut:
        return u'T';
    case C::Copy:
        return u'C';
    case C::Paste:
        return u'P';
    case C::SelectAll:
        return u'A';
    case C::Find:
        return u'F';
    case C::FindNext:
        return u'N';
    case C::FindPrevious:
        return u'V';
    case C::Preferences:
        return u'E';
    case C::ZoomIn:
        return u'I';
    case C::ZoomOut:
        return u'O';
    case C::ActualSize:
        return u'A';
    case C::Help:
        return u'H';
    case C::About:
        return u'A';
    default:
        return {};
    }
}

QSet<QChar> altShortcutLetters()
{
    QSet<QChar> letters;
    for (const MenuEntry &entry : CommandTable::entries()) {
        if (entry.id == noCommand)
            continue;
        const QKeySequence sequence = CommandTable::shortcut(entry.id);
        if (sequence.isEmpty())
            continue;
        const QKeyCombination key = sequence[0];
        // Alt must be the sole modifier: Alt+F gives 'A' + 5 = 'F', while Alt+Shift+F and Alt+1
        // add nothing.
        if (key.keyboardModifiers() == Qt::AltModifier && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
            letters.insert(QChar(u'A' + (key.key() - Qt::Key_A)));
    }
    return letters;
}

} // namespace velto::CommandAccelerators
