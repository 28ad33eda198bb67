/*
 * Builds one row about the sheet's latest export and keeps it current. refresh() does all the
 * updating: it reads the last export from the CompileSheet and rewrites labels, tooltips and
 * button states from it. It runs once at the end of the constructor, then whenever the sheet
 * changes, the export badges change or a minute passes. The two buttons go different ways: one
 * emits a signal with the path from the latest refresh, the other starts the compile on the sheet
 * directly.
 */
#include "app/compile/sheet/LastExportLine.h"

#include "app/model/compile/sheet/CompileSheet.h"
#include "app/model/compile/sheet/SheetTexts.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ExportBadges.h"
#include "app/model/review/ProjectReview.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QTimer>

namespace velto {

LastExportLine::LastExportLine(CompileSheet &sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 0);
    row->setSpacing(6);
    row->addWidget(new SymbolLabel(QStringLiteral("clock.arrow.circlepath"), PanelStyle::Tone::secondary, 12, this));
    auto *text = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    text->setElided(true);
    m_text = text;
    row->addWidget(m_text, 1);
    m_changed = new ToneLabel(PanelStyle::Tone::orange, PanelStyle::TextStyle::caption, this);
    row->addWidget(m_changed);
    m_reveal = new SymbolButton(QString(), PanelStyle::Tone::link, this);
    m_reveal->setText(tr("Show in File Manager"));
    // m_path is read at the moment of the click, not when the connection is made, so the signal
    // carries the path of the export now on display.
    connect(m_reveal, &QToolButton::clicked, this, [this] { emit revealRequested(m_path); });
    row->addWidget(m_reveal);
    m_again = new SymbolButton(QString(), PanelStyle::Tone::link, this);
    m_again->setText(tr("Export Again"));
    connect(m_again, &QToolButton::clicked, this, [this] { m_sheet.startCompile(true); });
    row->addWidget(m_again);
    row->addStretch();
    connect(&sheet, &CompileSheet::changed, this, &LastExportLine::refresh);
    connect(&ProjectReview::of(sheet.model()).exportBadges(), &ExportBadges::exportChangedIDsChanged, this,
            &LastExportLine::refresh);
    // The relative time moves on while the window is open.
    auto *minute = new QTimer(this);
    minute->setInterval(60'000);
    connect(minute, &QTimer::timeout, this, &LastExportLine::refresh);
    minute->start();
    refresh();
}

void LastExportLine::refresh()
{
    const std::optional<ExportLogEntry> entry = m_sheet.lastExport();
    // With no export the whole row hides and the labels keep their old text, which nobody sees.
    // The visibility must be set before the return below, or a stale row would stay on screen.
    setVisible(entry.has_value());
    if (!entry)
        return;
    m_path = entry->path;
    m_text->setText(SheetTexts::lastExportText(entry->path, entry->date, QDateTime::currentDateTime()));
    m_text->setToolTip(entry->path);
    const QString changed = SheetTexts::changedSinceText(m_sheet.changedSinceExport());
    m_changed->setText(changed);
    m_changed->setVisible(!changed.isEmpty());
    // The disk is looked at only here, so a file deleted or moved elsewhere is noticed at the next
    // refresh, normally within a minute.
    m_reveal->setEnabled(QFileInfo::exists(entry->path));
    const bool again = m_sheet.previousExport().has_value();
    // This asks previousExport(), not lastExport(), so the row can name a file and still offer no
    // repeat.
    m_again->setVisible(again);
    m_again->setEnabled(!m_sheet.isCompiling());
    m_again->setToolTip(SheetTexts::exportAgainHelp(entry->path));
}

} // namespace velto
