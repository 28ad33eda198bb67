// The kept .ts files of the languages that ship: every text the code marks
// is in each of them (lupdate, run over the sources as the velto_lupdate
// target runs it, adds nothing), and each has a finished translation that
// keeps the source's placeholders and its accelerator. A failure names the
// texts, by context, and says how to bring the files in step.

#include "app/model/settings/InterfaceLanguage.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace velto {
namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    bool finished = true;
};

QList<Message> readMessages(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return {};
    }
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append(Message{context, {}, {}, true});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!type.isEmpty())
                messages.last().finished = false;
        } else if (xml.name() == u"numerusform" && !messages.isEmpty()) {
            messages.last().translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        error = QStringLiteral("%1 is unreadable: %2").arg(path, xml.errorString());
    return messages;
}

// A translation's own text (of a text without plural forms) is read in a
// second pass: reading it as an element's text in the first would skip the
// plural forms of the others.
void readSingleTranslations(const QString &path, QList<Message> &messages)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    qsizetype index = -1;
    bool plural = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message") {
            ++index;
            plural = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"translation" && !plural && index < messages.size()) {
            messages[index].translations = {xml.readElementText()};
        }
    }
}

QList<Message> messagesOf(const QString &path, QString &error)
{
    QList<Message> messages = readMessages(path, error);
    readSingleTranslations(path, messages);
    return messages;
}

QString describe(const Message &message)
{
    return QStringLiteral("  [%1] \"%2\"").arg(message.context, message.source);
}

QString tsPath(const QString &code)
{
    return QStringLiteral(VELTO_SOURCE_DIR "/app/translations/velto_%1.ts").arg(code);
}

QStringList shippedTranslations()
{
    QStringList shipped = InterfaceLanguage::carriedLocalizations();
    shipped.removeAll(QStringLiteral("en"));
    return shipped;
}

// The kept files: each language that ships, and English, whose file holds
// only the counted texts ("%n comment(s)" as "1 comment", "2 comments").
QStringList keptFiles()
{
    return shippedTranslations() << QStringLiteral("en");
}

const char *const howToRefresh =
    "\nBring the files in step with `ninja -C build/asan velto_lupdate` (README, \"Translations\"), "
    "then translate each text listed in app/translations/velto_<language>.ts and drop its type=\"unfinished\".";

// The placeholders a text fills in (%1 to %99, %n) and whether it carries
// an accelerator letter (a single & before a letter).
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

bool hasAccelerator(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("(^|[^&])&[^&\\s]"));
    return pattern.match(text).hasMatch();
}

TEST(TranslationFilesTest, EveryShippedLanguageFinishesEveryMessage)
{
    ASSERT_FALSE(shippedTranslations().isEmpty());
    for (const QString &code : keptFiles()) {
        SCOPED_TRACE(code.toStdString());
        QString error;
        const QList<Message> messages = messagesOf(tsPath(code), error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_GT(messages.size(), code == u"en" ? 40 : 2000);
        QStringList unfinished;
        QStringList broken;
        QStringList misread;
        for (const Message &message : messages) {
            // lupdate reads a \u escape with every hex digit after it, so
            // "\u201CAccount" becomes a Hangul syllable and the text never
            // matches the one the program asks for.
            if (std::any_of(message.source.begin(), message.source.end(), [](QChar c) {
                    return (c.unicode() >= 0x100 && c.unicode() < 0x250) || (c.unicode() >= 0xAC00 && c.unicode() < 0xD7B0);
                }))
                misread << describe(message);
            const bool empty = message.translations.isEmpty()
                || std::any_of(message.translations.begin(), message.translations.end(),
                               [](const QString &text) { return text.isEmpty(); });
            if (!message.finished || empty) {
                unfinished << describe(message);
                continue;
            }
            for (const QString &translation : message.translations) {
                QStringList wanted = placeholders(message.source);
                // A plural form may say "one" in words instead of %n.
                if (message.translations.size() > 1 && translation == message.translations.first())
                    wanted.removeAll(QStringLiteral("%n"));
                QStringList kept = placeholders(translation);
                if (message.translations.size() > 1 && translation == message.translations.first())
                    kept.removeAll(QStringLiteral("%n"));
                if (kept != wanted || hasAccelerator(message.source) != hasAccelerator(translation))
                    broken << describe(message) + QStringLiteral(" -> \"%1\"").arg(translation);
            }
        }
        EXPECT_TRUE(unfinished.isEmpty()) << unfinished.size() << " texts have no finished " << code.toStdString()
                                          << " translation:\n"
                                          << unfinished.join(u'\n').toStdString() << howToRefresh;
        EXPECT_TRUE(misread.isEmpty()) << "texts whose \\u escape is followed by a hex digit (write the character "
                                          "itself):\n"
                                       << misread.join(u'\n').toStdString();
        EXPECT_TRUE(broken.isEmpty()) << "translations that lose a placeholder (%1, %n) or the accelerator (&):\n"
                                      << broken.join(u'\n').toStdString();
    }
}

// lupdate reads no text of a call whose count is written with a template
// ("nullptr, static_cast<int>(n)"), and never ends on one whose count is a
// cast of arithmetic ("nullptr, int(n - 4)"): such a text is in no file,
// and the check below, which asks lupdate, cannot see it missing. A count
// is a name or a call.
TEST(TranslationFilesTest, EveryCountedTextIsOneLupdateCanRead)
{
    static const QRegularExpression call(
        QStringLiteral("(translate|\\btr)\\([^;]*\"\\s*,\\s*(nullptr|0|\"[^\"]*\")\\s*,\\s*"
                       "(\\w+_cast<|\\w+\\((?:[^()]|\\(\\))*(?:[+*/%]|-(?!>)))"));
    QStringList unreadable;
    for (const char *root : {VELTO_SOURCE_DIR "/app", VELTO_SOURCE_DIR "/VeltoCore"}) {
        QDirIterator files(QString::fromUtf8(root), {u"*.cpp"_qs, u"*.h"_qs}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.contains(u"/node_modules/"))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // Joined lines: a call's count may stand on the line after it.
            const QString text = QString::fromUtf8(file.readAll()).replace(u'\n', u' ');
            for (auto it = call.globalMatch(text); it.hasNext();)
                unreadable << path.mid(qsizetype(sizeof(VELTO_SOURCE_DIR))) + u": "_qs + it.next().captured(0).left(90);
        }
    }
    EXPECT_TRUE(unreadable.isEmpty()) << "write the count as int(n), not with a cast:\n"
                                      << unreadable.join(u'\n').toStdString();
}

#ifdef VELTO_LUPDATE_PROGRAM
TEST(TranslationFilesTest, TheFilesHoldEveryTextTheCodeMarks)
{
    // lupdate over a copy of one file: what it adds is marked in the code
    // and missing from the kept files.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    for (const QString &code : keptFiles()) {
        SCOPED_TRACE(code.toStdString());
        const QString copy = temp.filePath(QStringLiteral("velto_%1.ts").arg(code));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(tsPath(code), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(VELTO_SOURCE_DIR "/app"));
        // English keeps the counted texts only.
        const QStringList englishOnly = code == u"en" ? QStringList{u"-pluralonly"_qs} : QStringList();
        lupdate.start(QStringLiteral(VELTO_LUPDATE_PROGRAM),
                      englishOnly + QStringList{u"-silent"_qs, u"-extensions"_qs, u"cpp,h"_qs, u"-locations"_qs, u"none"_qs, u"-no-obsolete"_qs,
                       u"-I"_qs, QStringLiteral(VELTO_SOURCE_DIR), QStringLiteral(VELTO_SOURCE_DIR "/app"),
                       QStringLiteral(VELTO_SOURCE_DIR "/VeltoCore"), u"-ts"_qs, copy});
        ASSERT_TRUE(lupdate.waitForFinished(60000))
            << "lupdate did not finish: a counted text's count may be a cast of arithmetic (see above)";
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        QString error;
        const QList<Message> kept = messagesOf(tsPath(code), error);
        const QList<Message> marked = messagesOf(copy, error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        QSet<QString> keptKeys;
        for (const Message &message : kept)
            keptKeys.insert(message.context + u'\x1f' + message.source);
        QStringList missing;
        for (const Message &message : marked) {
            if (!keptKeys.contains(message.context + u'\x1f' + message.source))
                missing << describe(message);
        }
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " marked texts are not in velto_" << code.toStdString()
                                       << ".ts:\n"
                                       << missing.join(u'\n').toStdString() << howToRefresh;
        EXPECT_EQ(marked.size(), kept.size()) << "texts no longer in the code are dropped by velto_lupdate too"
                                              << howToRefresh;
    }
}
#endif

} // namespace
} // namespace velto
