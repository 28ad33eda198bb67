#include "app/editor/spelling/SpellChecker.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QThreadPool>
#include <atomic>
#include <enchant.h>

namespace velto {

struct SpellChecker::Private {
    EnchantBroker *broker = nullptr;
    EnchantDict *dict = nullptr;
    QString language;

    ~Private()
    {
        if (dict)
            enchant_broker_free_dict(broker, dict);
        if (broker)
            enchant_broker_free(broker);
    }
};

SpellChecker::SpellChecker() : d(std::make_unique<Private>())
{
    d->broker = enchant_broker_init();
    if (!d->broker)
        return;
    const QString system = QLocale::system().name();
    if (!setLanguage(system))
        setLanguage(QStringLiteral("en_US"));
}

SpellChecker::~SpellChecker() = default;

namespace {

std::atomic<bool> &sharedLoaded()
{
    static std::atomic<bool> loaded{false};
    return loaded;
}

} // namespace

SpellChecker &SpellChecker::shared()
{
    static SpellChecker checker;
    sharedLoaded().store(true, std::memory_order_release);
    return checker;
}

bool SpellChecker::isLoaded()
{
    return sharedLoaded().load(std::memory_order_acquire);
}

void SpellChecker::loadInBackground(QObject *receiver, std::function<void()> ready)
{
    if (isLoaded()) {
        ready();
        return;
    }
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([guard, ready = std::move(ready)] {
        shared();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, ready] {
                if (guard)
                    ready();
            },
            Qt::QueuedConnection);
    });
}

bool SpellChecker::isAvailable() const
{
    return d->dict != nullptr;
}

QString SpellChecker::language() const
{
    return d->language;
}

bool SpellChecker::setLanguage(const QString &tag)
{
    if (!d->broker || tag.isEmpty())
        return false;
    const QByteArray name = tag.toUtf8();
    if (!enchant_broker_dict_exists(d->broker, name.constData()))
        return false;
    EnchantDict *dict = enchant_broker_request_dict(d->broker, name.constData());
    if (!dict)
        return false;
    if (d->dict)
        enchant_broker_free_dict(d->broker, d->dict);
    d->dict = dict;
    d->language = tag;
    ++m_generation;
    return true;
}

bool SpellChecker::isCorrect(const QString &word) const
{
    if (!d->dict || word.isEmpty())
        return true;
    const QByteArray utf8 = word.toUtf8();
    return enchant_dict_check(d->dict, utf8.constData(), utf8.size()) == 0;
}

QStringList SpellChecker::suggestions(const QString &word) const
{
    QStringList result;
    if (!d->dict || word.isEmpty())
        return result;
    const QByteArray utf8 = word.toUtf8();
    size_t count = 0;
    char **list = enchant_dict_suggest(d->dict, utf8.constData(), utf8.size(), &count);
    for (size_t i = 0; i < count; ++i)
        result.append(QString::fromUtf8(list[i]));
    if (list)
        enchant_dict_free_string_list(d->dict, list);
    return result;
}

void SpellChecker::learn(const QString &word)
{
    if (!d->dict || word.isEmpty())
        return;
    const QByteArray utf8 = word.toUtf8();
    enchant_dict_add(d->dict, utf8.constData(), utf8.size());
    ++m_generation;
}

void SpellChecker::ignore(const QString &word)
{
    if (!d->dict || word.isEmpty())
        return;
    const QByteArray utf8 = word.toUtf8();
    enchant_dict_add_to_session(d->dict, utf8.constData(), utf8.size());
    ++m_generation;
}

} // namespace velto
