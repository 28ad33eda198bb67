// Figures, bibliography and style copied beside a text export outside the
// project, and the references rewritten to the copies.

#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/run/ExportMedia.h"

using namespace velto;
using namespace velto::testing;

namespace {

class ExportMediaTest : public CompileFixture {
protected:
    // Writes the text as if an export had just finished and returns its path. The out folder lies
    // beside the project, not in it, which is the case where media has to be copied.
    QString exported(const QString &name, const QByteArray &text)
    {
        const QString file = temp.filePath(QStringLiteral("out/") + name);
        writeBytes(file, text);
        return file;
    }
};

} // namespace

TEST_F(ExportMediaTest, FiguresAreCopiedRenamedAndRewrittenOnlyFromInsideTheProject)
{
    writeBytes(projectFolder + QStringLiteral("/figures/plot 1.png"), "p1");
    // Two different files with the same name: the copies share one folder, so the second has to be
    // renamed.
    writeBytes(projectFolder + QStringLiteral("/a/fig.png"), "a");
    writeBytes(projectFolder + QStringLiteral("/b/fig.png"), "b");
    writeBytes(projectFolder + QStringLiteral("/Research/diagram.svg"), "svg");
    writeBytes(temp.filePath(QStringLiteral("secret.png")), "outside");
    // The text refers to diagram.svg without its folder. The file lies in Research, and this
    // resource item is what links the bare name to it.
    BinderItem resource = doc(QStringLiteral("diagram"));
    resource.fileName = QStringLiteral("Research/diagram.svg");
    resource.isResource = true;
    open({folder(QStringLiteral("Research"), {resource})});
    // Besides the project's figures, the text holds references that must stay as they are: a web
    // address, embedded data, and a file outside the project given once by absolute and once by
    // relative path.
    const QString output = exported(
        QStringLiteral("My Paper.tex"),
        "\\includegraphics[width=5cm]{figures/plot 1.png}\n![](a/fig.png) ![](b/fig.png)\n![x](diagram.svg)\n"
        "![web](https://example.org/x.png) ![d](data:image/png;base64,AA==)\n![](" + temp.filePath(u"secret.png"_qs).toUtf8()
            + ")\n![](../secret.png)\n");
    const auto plan = ExportMedia::prepare(*model, output, QString());
    ASSERT_TRUE(plan.has_value());
    // An empty result is what a successful run gives, here after copying four files and below when
    // there is nothing to copy.
    EXPECT_FALSE(ExportMedia::fixUp(*plan).has_value());
    const QString text = QString::fromUtf8(readBytes(output));
    // Spaces become hyphens in both the folder and the file name, and the options in square
    // brackets are kept.
    EXPECT_TRUE(text.contains(QLatin1String("\\includegraphics[width=5cm]{My-Paper-media/plot-1.png}")));
    EXPECT_TRUE(text.contains(QLatin1String("![](My-Paper-media/fig.png) ![](My-Paper-media/fig-2.png)")));
    EXPECT_TRUE(text.contains(QLatin1String("![x](My-Paper-media/diagram.svg)")));
    EXPECT_TRUE(text.contains(QLatin1String("https://example.org/x.png")));
    EXPECT_TRUE(text.contains(temp.filePath(u"secret.png"_qs)));
    EXPECT_TRUE(text.contains(QLatin1String("![](../secret.png)")));
    const QDir media(temp.filePath(QStringLiteral("out/My-Paper-media")));
    // The full listing also shows that nothing from outside the project was copied.
    EXPECT_EQ(media.entryList(QDir::Files, QDir::Name),
              (QStringList{u"diagram.svg"_qs, u"fig-2.png"_qs, u"fig.png"_qs, u"plot-1.png"_qs}));
    // Numbers follow the order of the references, so the second file named fig.png, the one from
    // b, gets the 2.
    EXPECT_EQ(readBytes(media.filePath(u"fig-2.png"_qs)), "b");

    // A second run leaves the rewritten references alone.
    EXPECT_FALSE(ExportMedia::fixUp(*plan).has_value());
    EXPECT_EQ(QString::fromUtf8(readBytes(output)), text);
}

TEST_F(ExportMediaTest, NothingHappensInsideTheProjectOrForBinaryOutputAndAnEmptyFolderGoes)
{
    open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("One"), QStringLiteral("x"))})});
    // Next to the project's own files the references already work, so there is no plan at all.
    EXPECT_FALSE(ExportMedia::prepare(*model, projectFolder + QStringLiteral("/Book.tex"), QString()).has_value());
    // The last two bytes are not valid UTF-8, so this cannot be read as text. A plan is still made
    // for it; only fixUp finds nothing to do.
    const QString pdf = exported(QStringLiteral("Book.pdf"), QByteArray("%PDF\xff\xfe", 6));
    EXPECT_FALSE(ExportMedia::fixUp(*ExportMedia::prepare(*model, pdf, QString())).has_value());
    const QString tex = exported(QStringLiteral("Book.tex"), "no figures\n");
    EXPECT_FALSE(ExportMedia::fixUp(*ExportMedia::prepare(*model, tex, QString())).has_value());
    // Both outputs are called Book and so share this folder name. Neither run may leave it behind
    // empty.
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("out/Book-media"))));
}
