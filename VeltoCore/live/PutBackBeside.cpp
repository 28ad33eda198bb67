#include "VeltoCore/live/PutBackBeside.h"

namespace velto {

void PutBackBeside::localEdit(qsizetype at, QStringView removed, QStringView inserted)
{
    const bool putsBack = removed.isEmpty() && !inserted.isEmpty() && m_removal && m_removal->at == at
                          && m_removal->text == inserted;
    m_putBack.reset();
    if (putsBack)
        m_putBack = Stretch{at, inserted.toString()};
    if (!removed.isEmpty() && inserted.isEmpty()) {
        // Keys taken out one after the other (Backspace, Delete) are one
        // removal, as one Undo puts them back.
        if (m_removal && at + removed.size() == m_removal->at)
            m_removal = Stretch{at, removed.toString() + m_removal->text};
        else if (m_removal && at == m_removal->at)
            m_removal->text += removed;
        else
            m_removal = Stretch{at, removed.toString()};
    } else {
        m_removal.reset();
    }
}

void PutBackBeside::follow(std::optional<Stretch> &stretch, qsizetype width, qsizetype at, qsizetype removed,
                           qsizetype inserted)
{
    if (!stretch)
        return;
    const qsizetype start = stretch->at;
    if (width == 0 && at <= start && at + removed >= start && (removed > 0 || at == start)) {
        stretch.reset(); // text put in or taken out right at the place
        return;
    }
    if (at + removed <= start)
        stretch->at += inserted - removed; // before it (text put in at its start too)
    else if (at < start + width)
        stretch.reset(); // the edit meets it
}

std::optional<qsizetype> PutBackBeside::remoteEdit(qsizetype at, qsizetype removed, QStringView inserted)
{
    std::optional<qsizetype> copy;
    if (m_putBack && removed == 0 && inserted == m_putBack->text
        && (at == m_putBack->at || at == m_putBack->at + m_putBack->text.size()))
        copy = at;
    if (m_putBack)
        follow(m_putBack, m_putBack->text.size(), at, removed, inserted.size());
    follow(m_removal, 0, at, removed, inserted.size());
    return copy;
}

void PutBackBeside::forget()
{
    m_removal.reset();
    m_putBack.reset();
}

} // namespace velto
