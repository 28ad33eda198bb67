#pragma once

#include "VeltoCore/mcp/EditedText.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace velto {

// The accepted and the original view of a text edited in place, as slices
// (what CriticMarkup::viewPieces gives for the whole text), for the writing
// tools to compare with the views of the text before the edit.
//
// Parsing a document of tens of megabytes for its review markup costs far
// more than the edit. When the text had no opening mark at all before the
// edit, every construct it has now starts within two characters of the
// edited stretch, and constructs only look forward: so only a window from
// there is parsed, grown until every construct in it has closed well inside
// it and every opening mark in it is a construct's start or lies inside a
// comment or change (where marks are plain text). A window that would grow
// past a few megabytes gives way to parsing the whole text.
class EditedViews {
public:
    EditedViews(const EditedText &edited, bool oldHadMarkup);
    EditedViews(const EditedViews &) = delete;
    EditedViews &operator=(const EditedViews &) = delete;

    const QList<QStringView> &accepted() const { return m_accepted; }
    const QList<QStringView> &original() const { return m_original; }
    // Whether only a window was parsed (for tests).
    bool parsedWindowOnly() const { return m_windowOnly; }

private:
    QString m_window;
    bool m_windowOnly = false;
    QList<QStringView> m_accepted;
    QList<QStringView> m_original;
};

} // namespace velto
