#pragma once

#include "app/model/navigation/PaletteRows.h"
#include "app/panels/quick/QuickList.h"

namespace velto {

class Preferences;

// The command palette: every command of the window in one list that the
// writer narrows by typing. With an empty filter the five commands run
// last come first. Running a command records it, closes the palette and
// then runs it, on the next turn of the event loop. The list is taken once,
// when the palette opens.
class CommandPaletteDialog final : public QuickListDialog {
    Q_OBJECT
public:
    CommandPaletteDialog(QList<PaletteCommand> commands, Preferences &preferences, QWidget *parent = nullptr);

    const QList<PaletteCommand> &commands() const { return m_commands; }
    const PaletteRows::Sections &sections() const { return m_sections; }

protected:
    void refill() override;
    void activate(int row) override;

private:
    QList<PaletteCommand> m_commands;
    QStringList m_titles;
    Preferences &m_preferences;
    PaletteRows::Sections m_sections;
};

} // namespace velto
