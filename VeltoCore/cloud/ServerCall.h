#pragma once

#include "VeltoCore/cloud/CloudBlocking.h"
#include "VeltoCore/cloud/CloudNetwork.h"
#include "VeltoCore/cloud/ServerErrors.h"

#include <QObject>

#include <functional>
#include <memory>

// One request of the cloud project client, built but not yet sent, with
// the decoding of its answer. It is consumed one of two ways:
//   then(context, done)  sends it and hands the outcome to `done` on the
//                        context's thread (nothing runs when the context is
//                        gone by then): for the main thread;
//   wait(cancel)         sends it and blocks until the outcome is there, or
//                        the writer cancels: for a worker thread.
// The request is prepared when it is sent (a file upload reads the file's
// size, or seals the whole file, then), and the answer is decoded on the
// network thread.
namespace velto {

template <typename T>
class [[nodiscard]] ServerCall {
public:
    using Prepare = std::function<ServerOutcome<cloud::HttpRequest>()>;
    using Decode = std::function<ServerOutcome<T>(const HttpAnswer &)>;
    using Done = std::function<void(ServerOutcome<T>)>;

    ServerCall(std::shared_ptr<CloudNetworkSession> session, Prepare prepare, Decode decode)
        : m_session(std::move(session)), m_prepare(std::move(prepare)), m_decode(std::move(decode))
    {
    }

    // A call that fails without sending anything.
    static ServerCall failing(ServerFailure failure)
    {
        return ServerCall(nullptr, [failure] { return ServerOutcome<cloud::HttpRequest>(failure); }, nullptr);
    }

    void then(QObject *context, Done done) &&
    {
        ServerOutcome<cloud::HttpRequest> request = m_prepare();
        if (!request) {
            const ServerFailure failure = request.failure();
            CloudNetworkSession::deliver(CloudNetworkSession::makeGuard(context),
                                         [done, failure] { done(failure); });
            return;
        }
        m_session->send(std::move(request).value(), context,
                        [decode = m_decode, done](const HttpAnswer &answer) -> CloudNetworkSession::Continuation {
                            auto outcome = std::make_shared<ServerOutcome<T>>(decode(answer));
                            return [done, outcome] { done(std::move(*outcome)); };
                        });
    }

    ServerOutcome<T> wait(CloudCancellation *cancel = nullptr) &&
    {
        if (CloudBlocking::onNetworkThread())
            return ServerFailure::refused(QStringLiteral("A cloud request may not wait on the network thread."));
        if (cancel && cancel->isCancelled())
            return ServerFailure::cancelled();
        ServerOutcome<cloud::HttpRequest> request = m_prepare();
        if (!request)
            return request.failure();
        auto slot = std::make_shared<CloudBlocking::Slot<ServerOutcome<T>>>();
        // The writer's Cancel ends the transfer too: a slow or endless
        // answer must not hold its connection until the time limit.
        cloud::HttpRequest sent = std::move(request).value();
        auto abort = std::make_shared<HttpAbort>();
        sent.abort = abort;
        CancelHandlerScope scope(cancel, [slot, abort] {
            abort->abort();
            slot->wake();
        });
        m_session->send(std::move(sent), nullptr,
                        [decode = m_decode, slot](const HttpAnswer &answer) -> CloudNetworkSession::Continuation {
                            slot->put(decode(answer));
                            return {};
                        });
        auto outcome = slot->take(cancel);
        if (!outcome)
            return ServerFailure::cancelled();
        return std::move(*outcome);
    }

private:
    std::shared_ptr<CloudNetworkSession> m_session;
    Prepare m_prepare;
    Decode m_decode;
};

} // namespace velto
