#pragma once

#include "app/model/scrivener/ScrivenerCatalog.h"

#include <QList>

namespace velto {

struct ScrivenerRun;

// The research files inside a Scrivener package (PDFs, pictures, media,
// web archives: every node that is not a text or a folder) copied into the
// run's research folder, pictures of the kinds a PDF compile cannot embed
// as PNG, under free versioned names; each becomes a resource item kept in
// the run by its node's identifier, for the conversion to place. A node
// whose file is not inside the package is listed as linked only; a copy
// that fails is counted as skipped. The trash is never looked at.
namespace ScrivenerResearch {

void copyFiles(const QList<ScrivenerCatalog::Node> &nodes, ScrivenerRun &run);

// How many nodes the copy will look at, for the progress bar.
qint64 countResearchNodes(const QList<ScrivenerCatalog::Node> &nodes);

} // namespace ScrivenerResearch
} // namespace velto
