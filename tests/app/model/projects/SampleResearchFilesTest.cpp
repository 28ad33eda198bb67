// The example project's sample Research files, drawn when it is built
// without its archive.

#include "VeltoCore/history/ProjectTemplate.h"
#include "app/model/projects/NewProjectDialog.h"
#include "app/model/projects/SampleResearchFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The program's one application is a graphical one (see the test main).
bool canDraw()
{
    // The cast gives null both when there is no application and when it is a plain
    // QCoreApplication, so either case fails the tests before anything is drawn.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

TEST(SampleResearchFiles, AChartASketchAndAPaper)
{
    ASSERT_TRUE(canDraw());
    const QImage figure = QImage::fromData(SampleResearchFiles::sampleFigurePNG().value());
    EXPECT_EQ(figure.size(), QSize(640, 420));
    // A point near the corner, outside the drawing, must be background.
    EXPECT_EQ(figure.pixelColor(5, 5), QColor(Qt::white));
    // Lightness runs from 0 to 255, so a value under 100 means a dark line.
    EXPECT_LT(figure.pixelColor(70, 200).lightness(), 100); // the upright axis, x = 70

    const QImage sketch = QImage::fromData(SampleResearchFiles::crystalSketchPNG().value());
    EXPECT_EQ(sketch.size(), QSize(420, 420));
    const QColor inside = sketch.pixelColor(250, 180);
    // On untouched white paper both channels would be 255, so this also fails if the shape was
    // never filled.
    EXPECT_GT(inside.blue(), inside.red()); // teal, lightly

    const QByteArray paper = SampleResearchFiles::sampleResearchPDF().value();
    EXPECT_TRUE(paper.startsWith("%PDF"));
    // Found by searching the raw bytes, so the page entry must not be compressed. At 72 points to
    // the inch, 612 by 792 is 8.5 by 11 inches.
    EXPECT_TRUE(paper.contains("/MediaBox [0 0 612.000000 792.000000]")); // US Letter in points
}

TEST(SampleResearchFiles, TheExampleBuiltWithoutItsArchiveHoldsThem)
{
    ASSERT_TRUE(canDraw());
    QTemporaryDir dir;
    QStringList opened;
    // archivePath is left unset, which sends open() down the route that builds the example from
    // the template.
    ShowcaseProject::Hooks hooks;
    hooks.supportFolder = dir.path();
    hooks.openProject = [&opened](const QString &path) { opened << path; };
    ASSERT_TRUE(ShowcaseProject::open(hooks));
    const QString package = ShowcaseProject::packagePath(dir.path());
    EXPECT_EQ(opened, QStringList{package});
    EXPECT_TRUE(QFileInfo::exists(package + "/velto.json"));
    // Only the presence of the names is checked; other files in Research don't disturb the test.
    const QStringList research = QDir(package + "/Research").entryList(QDir::Files);
    for (const char *sample : {"sample-figure.png", "crystal-sketch.png", "sample-paper.pdf"})
        EXPECT_TRUE(research.contains(QString::fromLatin1(sample))) << sample;
}
