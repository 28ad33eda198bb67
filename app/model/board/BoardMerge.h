#pragma once

#include "VeltoCore/model/BoardSidecar.h"

#include <QByteArray>
#include <optional>

namespace velto::BoardMerge {

// Settles the local board against the server's copy and the last agreed
// base as BoardSidecar::reconcile does, except that when both sides changed
// an object the base held and one side no longer has stays deleted: the
// plain union of both boards would bring it back.
BoardSidecar::Reconciliation reconcile(const std::optional<QByteArray> &server,
                                       const std::optional<QByteArray> &local,
                                       const std::optional<QByteArray> &base);

} // namespace velto::BoardMerge
