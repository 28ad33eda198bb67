/*
 * Answers spelling questions through Enchant from one shared instance that keeps its loaded
 * dictionaries by language tag. Loading can run on a worker, which then posts a callback to the
 * main thread; checks and suggestions only look up what is already loaded. An empty tag in those
 * lookups means the default language. A generation counter rises when answers may change, so
 * callers that cache them can compare it and start afresh.
 */
#include "app/editor/spelling/SpellChecker.h"

#include "app/model/spelling/SpellingLanguage.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <atomic>
#include <enchant.h>

namespace velto {

struct SpellChecker::Private {
    EnchantBroker *broker = nullptr;
    // The broker is shared by the loads on workers and the main thread.
    mutable QMutex lock;
    QHash<QString, EnchantDict *> dicts;
    // Tags with a background load under way.
    QHash<QString, bool> loading;
    // Tags whose last request found no dictionary; a later success takes them out again.
    QHash<QString, bool> unavailable;
    QString language;
    std::atomic<int> generation{0};

    ~Private()
    {
        // Dictionaries go back before the broker that handed them out. Without a broker none was
        // ever inserted, so the loop is then empty.
        for (EnchantDict *dict : std::as_const(dicts))
            enchant_broker_free_dict(broker, dict);
        if (broker)
            enchant_broker_free(broker);
    }

    // The loaded dictionary of `tag` (the default for an empty one).
    EnchantDict *dictionary(const QString &tag) const
    {
        const QMutexLocker guard(&lock);
        // Entries stay in the map until destruction, so the pointer remains valid after the lock
        // is released.
        return dicts.value(tag.isEmpty() ? language : tag, nullptr);
    }

    // Requests a dictionary from Enchant (on any thread); null when there
    // is none for the tag.
    EnchantDict *load(const QString &tag)
    {
        // Held from lookup to insertion, so two threads asking for one tag get the same
        // dictionary. The mutex is not recursive: callers must not hold it here.
        const QMutexLocker guard(&lock);
        if (EnchantDict *known = dicts.value(tag, nullptr))
            return known;
        // Here an empty tag is not the default language: it yields null and is not recorded as
        // unavailable.
        if (!broker || tag.isEmpty())
            return nullptr;
        const QByteArray name = tag.toUtf8();
        EnchantDict *dict = enchant_broker_dict_exists(broker, name.constData())
                              ? enchant_broker_request_dict(broker, name.constData())
                              : nullptr;
        if (dict) {
            dicts.insert(tag, dict);
            unavailable.remove(tag);
            // Until now words under this tag passed as correct, so answers cached from then are
            // stale.
            ++generation;
        } else {
            unavailable.insert(tag, true);
        }
        return dict;
    }
};

namespace {

void collectDictionary(const char *tag, const char *, const char *, const char *, void *data)
{
    auto *names = static_cast<QStringList *>(data);
    const QString name = QString::fromUtf8(tag);
    if (!names->contains(name))
        names->append(name);
}

// Runs `ready` on the main thread, unless `guard`'s object is gone then.
void readyOnMainThread(const QPointer<QObject> &guard, const std::function<void()> &ready)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, ready] {
            // Tested when the queued call runs, since the object may be destroyed after the call
            // was posted.
            if (guard)
                ready();
        },
        Qt::QueuedConnection);
}

// Kept apart from the instance so that asking whether it is loaded does not construct it.
std::atomic<bool> &sharedLoaded()
{
    static std::atomic<bool> loaded{false};
    return loaded;
}

} // namespace

SpellChecker::SpellChecker() : d(std::make_unique<Private>())
{
    d->broker = enchant_broker_init();
    if (!d->broker)
        return;
    // If neither the closest match nor en_US loads, the language stays empty and isAvailable
    // reports false.
    const QString closest = SpellingLanguage::bestMatch(dictionaries(), QLocale::system().name());
    if (!setLanguage(closest))
        setLanguage(QStringLiteral("en_US"));
}

SpellChecker::~SpellChecker() = default;

SpellChecker &SpellChecker::shared()
{
    static SpellChecker checker;
    // Stored after construction is complete; the release pairs with the acquire in isLoaded, so a
    // thread that reads true also sees the finished checker.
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
        // Already loaded: the callback runs at once, inside this call, not queued.
        ready();
        return;
    }
    QPointer<QObject> guard(receiver);
    BackgroundWork::start([guard, ready = std::move(ready)] {
        shared();
        readyOnMainThread(guard, ready);
    });
}

bool SpellChecker::isAvailable() const
{
    return d->dictionary({}) != nullptr;
}

QString SpellChecker::language() const
{
    const QMutexLocker guard(&d->lock);
    return d->language;
}

bool SpellChecker::setLanguage(const QString &tag)
{
    // Loads before locking, because load takes the same mutex. On failure the previous default
    // stays.
    if (!d->load(tag))
        return false;
    const QMutexLocker guard(&d->lock);
    d->language = tag;
    // Raised even for a dictionary loaded earlier, because answers for the empty tag now come from
    // another one. A first load therefore raises it by two.
    ++d->generation;
    return true;
}

QStringList SpellChecker::dictionaries() const
{
    QStringList names;
    const QMutexLocker guard(&d->lock);
    if (d->broker)
        enchant_broker_list_dicts(d->broker, &collectDictionary, &names);
    names.sort();
    return names;
}

bool SpellChecker::isReady(const QString &tag) const
{
    return d->dictionary(tag) != nullptr;
}

bool SpellChecker::isUnavailable(const QString &tag) const
{
    const QMutexLocker guard(&d->lock);
    // False also for a tag not tried yet, so it does not mean that the dictionary is ready.
    return !tag.isEmpty() && d->unavailable.value(tag);
}

void SpellChecker::loadLanguageInBackground(const QString &tag, QObject *receiver, std::function<void()> ready)
{
    if (isReady(tag)) {
        ready();
        return;
    }
    {
        // Test and insertion share one lock, so a tag has at most one background load at a time.
        const QMutexLocker guard(&d->lock);
        if (d->loading.value(tag))
            return; // the load under way repaints its editors
        d->loading.insert(tag, true);
    }
    QPointer<QObject> guard(receiver);
    Private *shared = d.get();
    BackgroundWork::start([shared, tag, guard, ready = std::move(ready)] {
        shared->load(tag);
        {
            const QMutexLocker locked(&shared->lock);
            // Cleared after failure too, so the tag can be requested again. The callback follows
            // either way and must not take the dictionary for granted.
            shared->loading.remove(tag);
        }
        readyOnMainThread(guard, ready);
    });
}

bool SpellChecker::isCorrect(const QString &word, const QString &tag) const
{
    EnchantDict *dict = d->dictionary(tag);
    // With no dictionary to judge it, a word counts as correct, so nothing is marked while one is
    // missing.
    if (!dict || word.isEmpty())
        return true;
    const QByteArray utf8 = word.toUtf8();
    // Enchant returns 0 for a known word; a miss or an error both read as misspelled. The length
    // is in bytes: "für" is 3 characters but 4 bytes.
    return enchant_dict_check(dict, utf8.constData(), utf8.size()) == 0;
}

QStringList SpellChecker::suggestions(const QString &word, const QString &tag) const
{
    QStringList result;
    EnchantDict *dict = d->dictionary(tag);
    if (!dict || word.isEmpty())
        return result;
    const QByteArray utf8 = word.toUtf8();
    size_t count = 0;
    char **list = enchant_dict_suggest(dict, utf8.constData(), utf8.size(), &count);
    // Keeps Enchant's order, on which callers that take the first suggestion rely. The strings are
    // copied before the list is freed.
    for (size_t i = 0; i < count; ++i)
        result.append(QString::fromUtf8(list[i]));
    if (list)
        enchant_dict_free_string_list(dict, list);
    return result;
}

void SpellChecker::learn(const QString &word, const QString &tag)
{
    EnchantDict *dict = d->dictionary(tag);
    if (!dict || word.isEmpty())
        return;
    const QByteArray utf8 = word.toUtf8();
    // Goes into the user's personal word list, so it outlasts this run.
    enchant_dict_add(dict, utf8.constData(), utf8.size());
    ++d->generation;
}

void SpellChecker::ignore(const QString &word, const QString &tag)
{
    EnchantDict *dict = d->dictionary(tag);
    if (!dict || word.isEmpty())
        return;
    const QByteArray utf8 = word.toUtf8();
    // Held for this Enchant session only, unlike a learned word.
    enchant_dict_add_to_session(dict, utf8.constData(), utf8.size());
    ++d->generation;
}

int SpellChecker::generation() const
{
    return d->generation.load();
}

} // namespace velto
