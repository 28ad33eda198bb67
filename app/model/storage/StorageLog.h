#pragma once

#include <QLoggingCategory>

// Log categories of document storage and manifest persistence.
namespace velto::storagelog {

const QLoggingCategory &store();
const QLoggingCategory &presenter();
const QLoggingCategory &cloud();

} // namespace velto::storagelog
