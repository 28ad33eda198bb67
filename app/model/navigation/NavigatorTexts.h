#pragma once

#include "app/model/search/SearchBinder.h"
#include "app/model/search/SearchCorpus.h"
#include "app/model/storage/StorageRuntime.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velto {

class ProjectModel;

// The documents' texts as the Go To sheet reads them off the window's
// thread: closed documents from their confined files (kept between reads
// while a file's size and time stay), open ones in their unsaved text.
// Reading every document on the window's thread held it well past 100 ms
// in a large project, whichever tab asked.
class NavigatorTexts : public QObject {
    Q_OBJECT
public:
    using TextOf = std::function<QString(const QUuid &)>;

    explicit NavigatorTexts(ProjectModel &model, QObject *parent = nullptr);

    void setRuntime(StorageRuntime &runtime) { m_runtime = &runtime; }
    StorageRuntime &runtime() const { return *m_runtime; }
    // The texts as they are now, to be read on a worker: taken on the
    // window's thread without reading a file (the open documents' texts
    // copied, the binder shared as long as it stays); empty without a model.
    TextOf reader();

private:
    QPointer<ProjectModel> m_model;
    StorageRuntime *m_runtime;
    std::shared_ptr<SearchTextStore> m_files;
    std::shared_ptr<const SearchBinder> m_binder;
    bool m_binderStale = true;
};

// One piece of work at a time over the documents' texts, off the window's
// thread. Work asked for while one runs waits (replacing any that waited
// before) and starts when it ends; a result reaches `done` only when nothing
// newer waits, so what is shown is always the newest request's.
template <typename Result>
class NavigatorWork {
public:
    using Work = std::function<Result(const NavigatorTexts::TextOf &)>;

    NavigatorWork(NavigatorTexts &texts, std::function<void(Result)> done)
        : m_state(std::make_shared<State>(State{&texts, std::move(done), false, std::nullopt}))
    {
    }

    void run(Work work)
    {
        if (m_state->running) {
            m_state->waiting = std::move(work);
            return;
        }
        start(m_state, std::move(work));
    }
    bool isRunning() const { return m_state->running; }

private:
    struct State {
        QPointer<NavigatorTexts> texts;
        std::function<void(Result)> done;
        bool running = false;
        std::optional<Work> waiting;
    };

    static void start(const std::shared_ptr<State> &state, Work work)
    {
        if (!state->texts)
            return;
        NavigatorTexts::TextOf reader = state->texts->reader();
        if (!reader)
            return;
        auto result = std::make_shared<Result>();
        state->running = true;
        std::weak_ptr<State> weak = state;
        state->texts->runtime().runInBackground(
            [result, work = std::move(work), reader = std::move(reader)] { *result = work(reader); },
            [weak, result] {
                // Gone with its owner: the result has nowhere to go.
                const std::shared_ptr<State> alive = weak.lock();
                if (!alive)
                    return;
                alive->running = false;
                if (alive->waiting) {
                    Work next = std::move(*alive->waiting);
                    alive->waiting.reset();
                    start(alive, std::move(next));
                    return;
                }
                alive->done(std::move(*result));
            });
    }

    std::shared_ptr<State> m_state;
};

} // namespace velto
