// The translations the program ships: each language the picker offers
// translates every text of the menus (the table's titles and tool tips, the
// titles the rules give in some states, the entries of the submenus filled
// as they open), in the built .qm file the program loads and in the kept .ts
// file, where no menu entry is unfinished. A sentence that names a place in
// the menus builds it from those titles, so it names one the menus have.

#include "app/model/settings/InterfaceLanguage.h"
#include "app/shell/menus/CommandTable.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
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

// Every place of the menu bar, as the steps a sentence names it by: each
// menu, submenu and command under the titles above it.
QSet<QStringList> menuPlaces()
{
    QSet<QStringList> places;
    QStringList open;
    for (const MenuEntry &entry : CommandTable::entries()) {
        const QString title = QString::fromUtf8(entry.title);
        switch (entry.kind) {
        case EntryKind::Menu:
        case EntryKind::Submenu:
            places.insert(open + QStringList{title});
            open << title;
            break;
        case EntryKind::End:
            if (!open.isEmpty())
                open.removeLast();
            break;
        case EntryKind::Item:
        case EntryKind::Check:
            places.insert(open + QStringList{title});
            break;
        case EntryKind::Separator:
        case EntryKind::Note:
            break;
        }
        // A new top-level menu closes the one before.
        if (entry.kind == EntryKind::Menu)
            open = QStringList{title};
    }
    return places;
}

// The source files of the program and its core.
QStringList sourceFiles()
{
    QStringList files;
    for (const char *root : {VELTO_SOURCE_DIR "/app", VELTO_SOURCE_DIR "/VeltoCore"}) {
        QDirIterator it(QString::fromUtf8(root), {u"*.cpp"_qs, u"*.h"_qs}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains(u"/node_modules/"))
                files << path;
        }
    }
    return files;
}

TEST(MenuTranslationsTest, EveryMenuPlaceASentenceNamesIsOneTheMenusHave)
{
    const QSet<QStringList> places = menuPlaces();
    ASSERT_TRUE(places.contains(QStringList({u"Edit"_qs, u"Preferences…"_qs})));
    ASSERT_TRUE(places.contains(QStringList({u"File"_qs, u"Import"_qs, u"Word Review…"_qs})));
    // MenuPaths::path({"Project", "File History", "Recover Synced Edits…"}):
    // the steps as the table writes them (an escaped … or ’ as its character).
    static const QRegularExpression call(QStringLiteral("MenuPaths::path\\(\\{([^}]*)\\}"));
    static const QRegularExpression step(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList unknown;
    int calls = 0;
    for (const QString &path : sourceFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = call.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch found = it.next();
            QStringList steps;
            for (auto s = step.globalMatch(found.captured(1)); s.hasNext();)
                steps << s.next().captured(1).replace(u"\\u2026"_qs, u"…"_qs).replace(u"\\u2019"_qs, u"’"_qs);
            ++calls;
            if (!places.contains(steps))
                unknown << path.mid(qsizetype(sizeof(VELTO_SOURCE_DIR))) + u": "_qs + steps.join(u" ▸ "_qs);
        }
    }
    EXPECT_GT(calls, 20);
    EXPECT_TRUE(unknown.isEmpty()) << "places no menu has (a step misspelt, or under another menu):\n"
                                   << unknown.join(u'\n').toStdString();
}

TEST(MenuTranslationsTest, NoMarkedTextSpellsOutAPlaceInTheMenus)
{
    // "Edit ▸ Preferences… ▸ Assistant" written into a sentence stays English
    // in every language; the sentence takes the place as an argument instead.
    QStringList menus{u"Preferences…"_qs, u"Preferences"_qs};
    for (const MenuEntry &entry : CommandTable::entries()) {
        if (entry.kind == EntryKind::Menu)
            menus << QRegularExpression::escape(QString::fromUtf8(entry.title));
    }
    const QRegularExpression spelledOut(QStringLiteral("(^|[\\s(“\"])(%1) \u25B8 ").arg(menus.join(u'|')));
    QFile file(QStringLiteral(VELTO_SOURCE_DIR "/app/translations/velto_de.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QStringList spelled;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            const QString source = xml.readElementText();
            if (spelledOut.match(source).hasMatch())
                spelled << QStringLiteral("  [%1] \"%2\"").arg(context, source);
        }
    }
    EXPECT_TRUE(spelled.isEmpty()) << "build the place with MenuPaths::path or SettingsPanes::menuPath:\n"
                                   << spelled.join(u'\n').toStdString();
}

} // namespace
} // namespace velto
