#pragma once

// A binder window's model, operations and rows on a temporary project, for
// the sidebar's tests: the standard folders are written with `folder` and
// `document`, and trees are read back as outlines ("Draft(One,Two),Research").

#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/support/OperationsTestSupport.h"
#include "tests/QStringPrinting.h"

#include <QApplication>
#include <ostream>

namespace velto::testing {

inline void ensureWidgetApplication()
{
    static int argc = 1;
    static char arg0[] = "test";
    static char *argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

class BinderFixture : public OperationsFixture {
protected:
    void SetUp() override
    {
        ensureWidgetApplication();
        OperationsFixture::SetUp();
    }

    // The standard project: Draft(One,Two,Part(Three)),Research(Data),Notes,Trash.
    void openStandard()
    {
        open({folder(QStringLiteral("Draft"),
                     {document(QStringLiteral("One"), QStringLiteral("Draft/One.md")),
                      document(QStringLiteral("Two"), QStringLiteral("Draft/Two.md")),
                      folder(QStringLiteral("Part"), {document(QStringLiteral("Three"), QStringLiteral("Draft/Three.md"))})}),
              standardFolder(QStringLiteral("Research"), {document(QStringLiteral("Data"), QStringLiteral("Research/Data.md"))}),
              document(QStringLiteral("Notes"), QStringLiteral("Notes.md")), standardFolder(QStringLiteral("Trash"))});
    }

    IdSet ids(const QStringList &titles) const
    {
        IdSet result;
        for (const QString &title : titles)
            result.insert(id(title));
        return result;
    }
};

} // namespace velto::testing
