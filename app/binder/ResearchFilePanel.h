#pragma once

#include <QStringList>

class QWidget;

namespace velto {

// The open panel of "Import Research Files…" (binder, File ▸ Import, the
// quick-capture window): several files at once, no folders (folders come in
// by dropping them on the binder).
namespace ResearchFilePanel {

QStringList chooseFiles(QWidget *parent);

} // namespace ResearchFilePanel
} // namespace velto
