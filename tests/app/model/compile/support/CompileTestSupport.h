#pragma once

// Shared set-up of the compile tests: a project model over a temporary
// project folder whose documents are written as the binder is built, fake
// command-line tools written as shell scripts, and the tool context that
// finds them.

#include "app/model/compile/tools/ToolContext.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"

#include "VeltoCore/foundation/Clock.h"
#include "tests/QStringPrinting.h"
#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/app/support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(QStringLiteral("|")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace velto::testing {

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// An executable shell script at `path`.
inline QString writeScript(const QString &path, const QByteArray &body)
{
    writeBytes(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

inline bool copyFolder(const QString &source, const QString &destination)
{
    const QDir from(source);
    QDirIterator files(from.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString target = QDir(destination).filePath(from.relativeFilePath(path));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

// A context that searches only the given folders, with settings as given
// and no login shell.
inline ToolContext contextWith(const QStringList &folders, const ToolSettings &settings = {})
{
    ToolContext context;
    context.settings = settings;
    context.searchDirectories = folders;
    context.home = QDir::homePath();
    context.environment = QProcessEnvironment::systemEnvironment();
    return context;
}

// A change made to a binder item as it is built.
using Tweak = std::function<void(BinderItem &)>;

// A project model over a temporary project folder. Documents are written
// to "Draft/<n>.md" as the binder is built.
class CompileFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(temp.isValid());
        projectFolder = temp.filePath(QStringLiteral("Book.velto"));
        QDir().mkpath(projectFolder + QStringLiteral("/Draft"));
        model = std::make_unique<ProjectModel>();
        model->setPreferences(&prefs);
        model->setClock(&clock);
        model->setCachesFolder(temp.filePath(QStringLiteral("caches")));
        documents = std::make_shared<FileDocuments>();
        model->setDocuments(documents);
    }

    void TearDown() override
    {
        model.reset();
        ProjectModel::waitForBackgroundWrites();
        QCoreApplication::processEvents();
    }

    BinderItem doc(const QString &title, const QString &text = QString(), const Tweak &tweak = {},
                   QList<BinderItem> children = {})
    {
        const QString name = QStringLiteral("Draft/%1.md").arg(++m_fileCounter);
        writeBytes(projectFolder + u'/' + name, text.toUtf8());
        BinderItem item(QUuid::createUuid(), title, false, name, true, false, false, {}, {}, {}, {}, {}, false, 0,
                        false, false, {}, {}, true, false, std::move(children));
        if (tweak)
            tweak(item);
        return item;
    }

    BinderItem folder(const QString &title, QList<BinderItem> children = {}, const Tweak &tweak = {})
    {
        BinderItem item(QUuid::createUuid(), title, true, std::nullopt, true, false, false, {}, {}, {}, {}, {},
                        false, 0, false, false, {}, {}, true, false, std::move(children));
        if (tweak)
            tweak(item);
        return item;
    }

    // A document whose file is a link to a file outside the project folder
    // holding `text`: confined, it reads as nothing.
    BinderItem docLinkedOut(const QString &title, const QString &text)
    {
        BinderItem item = doc(title);
        const QString outside = temp.filePath(QStringLiteral("outside-") + QFileInfo(*item.fileName).fileName());
        writeBytes(outside, text.toUtf8());
        const QString inside = projectFolder + u'/' + *item.fileName;
        EXPECT_TRUE(QFile::remove(inside) && QFile::link(outside, inside));
        return item;
    }

    void open(const QList<BinderItem> &items) { model->adoptProject(projectFolder, items); }

    QTemporaryDir temp;
    QString projectFolder;
    Preferences prefs{QString()};
    ManualClock clock{QDateTime(QDate(2024, 5, 6), QTime(12, 0), QTimeZone::utc())};
    std::shared_ptr<FileDocuments> documents;
    std::unique_ptr<ProjectModel> model;

private:
    int m_fileCounter = 0;
};

// Tweaks for binder items.
inline Tweak excluded()
{
    return [](BinderItem &item) { item.includeInCompile = false; };
}
inline Tweak sectionType(const QString &type)
{
    return [type](BinderItem &item) { item.sectionType = type; };
}

} // namespace velto::testing
