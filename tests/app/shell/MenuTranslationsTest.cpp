// The translations the program ships: each language the picker offers
// translates every text of the menus (the table's titles and tool tips, the
// titles the rules give in some states, the entries of the submenus filled
// as they open), in the built .qm file the program loads and in the kept .ts
// file, where no menu entry is unfinished.

#include "app/model/settings/InterfaceLanguage.h"
#include "app/shell/menus/CommandTable.h"

#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace velto {
namespace {

QStringList shippedTranslations()
{
    QStringList shipped = InterfaceLanguage::carriedLocalizations();
    shipped.removeAll(QStringLiteral("en"));
    return shipped;
}

// The contexts of every text a menu shows: the table's and its rules', the
// assistant providers' (a submenu lists them) and the Go To submenu's.
const QStringList menuContexts = {QLatin1String(CommandTable::translationContext), u"AIProviders"_qs,
                                  u"GoToMenu"_qs};

// The menu texts of one .ts file that have no finished translation.
QStringList unfinishedMenuTexts(const QString &path, int &menuTexts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no file %1)").arg(path)};
    QXmlStreamReader xml(&file);
    QStringList unfinished;
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation" && menuContexts.contains(context)) {
            ++menuTexts;
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!type.isEmpty() || xml.readElementText().isEmpty())
                unfinished << source;
        }
    }
    if (xml.hasError())
        unfinished << QStringLiteral("(unreadable: %1)").arg(xml.errorString());
    return unfinished;
}

TEST(MenuTranslationsTest, OnlyShippedLanguagesAreOfferedAndEachCoversEveryMenuText)
{
    const QStringList shipped = shippedTranslations();
    for (const char *code : {"de", "es", "fr"})
        EXPECT_TRUE(shipped.contains(QLatin1String(code))) << code << " is built";
    QStringList offered;
    for (const InterfaceLanguage::Language &language : InterfaceLanguage::offeredLanguages())
        offered << language.code;
    EXPECT_EQ(offered, (QStringList{u"en"_qs, u"de"_qs, u"es"_qs, u"fr"_qs}));

    for (const QString &code : shipped) {
        SCOPED_TRACE(code.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("velto_") + code, InterfaceLanguage::translationsFolder()));
        QSet<QByteArray> titles;
        for (const MenuEntry &entry : CommandTable::entries()) {
            for (const char *text : {entry.title, entry.toolTip}) {
                if (!*text)
                    continue;
                titles.insert(text);
                EXPECT_FALSE(translator.translate(CommandTable::translationContext, text).isEmpty())
                    << "untranslated: " << text;
            }
        }
        EXPECT_GT(titles.size(), 250);

        int menuTexts = 0;
        const QString ts = QStringLiteral(VELTO_SOURCE_DIR "/app/translations/velto_%1.ts").arg(code);
        EXPECT_EQ(unfinishedMenuTexts(ts, menuTexts), QStringList());
        EXPECT_GT(menuTexts, titles.size()) << "the rules' titles are there too";
    }
}

} // namespace
} // namespace velto
