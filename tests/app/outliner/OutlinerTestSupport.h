#pragma once

// An outline's project for the outliner's tests: the binder's fixture (a
// temporary project with the window's binder operations and undo stack)
// with helpers that name rows by title.

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/binder/BinderTestSupport.h"

#include "app/outliner/OutlineRows.h"

namespace velto::testing {

class OutlinerFixture : public BinderFixture {
protected:
    // Draft(A,B,C,Part(P1,P2(Deep)),D),Research(Data),Templates,Trash
    void openOutline()
    {
        open({folder(QStringLiteral("Draft"),
                     {document(QStringLiteral("A"), QStringLiteral("Draft/A.md")),
                      document(QStringLiteral("B"), QStringLiteral("Draft/B.md")),
                      document(QStringLiteral("C"), QStringLiteral("Draft/C.md")),
                      folder(QStringLiteral("Part"),
                             {document(QStringLiteral("P1"), QStringLiteral("Draft/P1.md")),
                              document(QStringLiteral("P2"), QStringLiteral("Draft/P2.md"),
                                       {document(QStringLiteral("Deep"), QStringLiteral("Draft/Deep.md"))})}),
                      document(QStringLiteral("D"), QStringLiteral("Draft/D.md"))}),
              standardFolder(QStringLiteral("Research"), {document(QStringLiteral("Data"))}),
              standardFolder(QStringLiteral("Templates")), standardFolder(QStringLiteral("Trash"))});
    }

    // "A:1 B:1 Part:1 P1:2": rows as titles with depths.
    static QString rowsText(const QList<OutlineEntry> &rows)
    {
        QStringList parts;
        for (const OutlineEntry &entry : rows)
            parts.append(entry.item.title + u':' + QString::number(entry.depth));
        return parts.join(u' ');
    }

    QStringList titles(const QList<QUuid> &list) const
    {
        QStringList result;
        for (const QUuid &entry : list) {
            const std::optional<BinderItem> found = model->root().find(entry);
            result.append(found ? found->title : QStringLiteral("?"));
        }
        return result;
    }
    QStringList titles(const IdSet &set) const
    {
        QStringList list = titles(idList(set));
        list.sort();
        return list;
    }
};

} // namespace velto::testing
