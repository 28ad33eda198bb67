/*
 * Lists what the trash of the project's linked container holds and puts single files back. The
 * constructor lays out a header, a scrolled body and a footer, and reload then fills the body,
 * replacing the rows of the time before. Put Back runs through putBack to CloudTrash::restore and
 * on to reload, so the list is read again from the trash and not adjusted by hand.
 */
#include "app/window/health/CloudTrashSheet.h"

#include "app/model/health/HealthTexts.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/panels/PanelWidgets.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velto {

using Tone = PanelStyle::Tone;

// The container is read once here, so linking or unlinking the project while the sheet is open
// does not change which trash it lists. It is empty when the project is not linked.
CloudTrashSheet::CloudTrashSheet(ProjectModel &model, QWidget *parent)
    : QDialog(parent), m_model(&model), m_container(model.syncHost().linkedContainer())
{
    setObjectName(QStringLiteral("cloudTrashSheet"));
    setWindowTitle(tr("Files Deleted on Velto Cloud"));
    resize(560, 420);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QVBoxLayout;
    header->setContentsMargins(18, 14, 18, 12);
    header->setSpacing(4);
    auto *title = new QLabel(tr("Files Deleted on Velto Cloud"), this);
    title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    header->addWidget(title);
    m_where = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, this);
    m_where->setWordWrap(true);
    m_where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    header->addWidget(m_where);
    outer->addLayout(header);
    outer->addWidget(new Divider(this));

    auto *scroll = new QScrollArea(this);
    // The body takes the width of the view, and with the horizontal bar off, long names and
    // details have to fit that width.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget(scroll);
    m_rows = new QVBoxLayout(body);
    m_rows->setContentsMargins(18, 10, 18, 10);
    m_rows->setSpacing(8);
    // This stretch stays the last item. Rows are inserted above it, so a short list sits at the
    // top instead of spreading over the height.
    m_rows->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    outer->addWidget(new Divider(this));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(18, 12, 18, 12);
    auto *note = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, this);
    note->setWordWrap(true);
    note->setText(tr("Put Back returns a file to the project and the binder, and so to Velto Cloud."));
    footer->addWidget(note, 1);
    auto *done = new QPushButton(tr("Done"), this);
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(done);
    outer->addLayout(footer);
    reload();
}

void CloudTrashSheet::reload()
{
    // An empty container means there is no trash to read, so the list is empty and the header says
    // that the project is not shared.
    m_entries = m_container.isEmpty() ? QList<CloudTrash::Kept>{} : CloudTrash::list(m_container);
    const QString folder = QDir::toNativeSeparators(CloudTrash::folder(m_container));
    m_where->setText(m_container.isEmpty()
                         ? tr("This project is not shared through Velto Cloud.")
                         : tr("Kept on this computer in “%1” when they went from the server.").arg(folder));
    for (QWidget *row : std::as_const(m_rowWidgets))
        delete row;
    m_rowWidgets.clear();
    QWidget *body = m_rows->parentWidget();
    if (m_entries.isEmpty()) {
        auto *none = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, body);
        none->setWordWrap(true);
        none->setText(tr("Nothing is kept here: no file deleted on Velto Cloud had to be set aside."));
        m_rows->insertWidget(0, none);
        // Kept with the rows, so the next reload removes the sentence as it removes a row.
        m_rowWidgets.append(none);
        return;
    }
    const QLocale locale;
    // Only the stretch is left in the layout at this point. Counting from 0 keeps the order of the
    // list above it: three rows take 0, 1 and 2, and the stretch moves to 3.
    int index = 0;
    for (const CloudTrash::Kept &kept : std::as_const(m_entries)) {
        auto *row = new QWidget(body);
        row->setObjectName(QStringLiteral("cloudTrashRow"));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 1, 0, 1);
        layout->setSpacing(10);
        layout->addWidget(new SymbolLabel(kept.resource ? QStringLiteral("photo") : QStringLiteral("doc.text"),
                                          Tone::secondary, 16, row),
                          0, Qt::AlignTop);
        auto *names = new QVBoxLayout;
        names->setSpacing(1);
        auto *name = new QLabel(kept.title, row);
        // Without this the label would guess the format, and a title that looks like markup would
        // be rendered instead of shown as written.
        name->setTextFormat(Qt::PlainText);
        name->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::callout));
        names->addWidget(name);
        auto *detail = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, row);
        QStringList parts;
        // An entry with a known origin says where it was; otherwise the bare file name stands in,
        // without its folder.
        parts << (kept.origin.isEmpty() ? QFileInfo(kept.file).fileName() : tr("was %1").arg(kept.origin));
        parts << HealthTexts::byteCount(kept.bytes);
        // An invalid date adds no part, so the joined line does not end in a separator with
        // nothing after it.
        if (kept.modified.isValid())
            parts << locale.toString(kept.modified.toLocalTime(), QLocale::ShortFormat);
        detail->setText(parts.join(HealthTexts::separator));
        detail->setElided(true);
        names->addWidget(detail);
        layout->addLayout(names, 1);
        auto *restore = new QPushButton(tr("Put Back"), row);
        restore->setObjectName(QStringLiteral("putBack"));
        // Buttons in a dialog are auto-default, and one with the focus would take Enter from Done.
        restore->setAutoDefault(false);
        restore->setToolTip(tr("Return it to the project and the binder"));
        // The entry is captured by value, because reload replaces m_entries while the button's
        // handler may still need its own.
        connect(restore, &QPushButton::clicked, this, [this, kept] { putBack(kept); });
        layout->addWidget(restore);
        // The button exists only where the window's services can reveal a path. The click tests
        // both again, as the model may be gone by then.
        if (m_model && m_model->services().revealPath) {
            auto *reveal = new QPushButton(tr("Show"), row);
            reveal->setAutoDefault(false);
            reveal->setToolTip(tr("Show it in the file manager"));
            const QString file = kept.file;
            connect(reveal, &QPushButton::clicked, this, [this, file] {
                if (m_model && m_model->services().revealPath)
                    m_model->services().revealPath(file);
            });
            layout->addWidget(reveal);
        }
        m_rows->insertWidget(index++, row);
        m_rowWidgets.append(row);
    }
}

void CloudTrashSheet::putBack(const CloudTrash::Kept &kept)
{
    if (!m_model)
        return;
    const Result<QUuid> restored = CloudTrash::restore(*m_model, m_container, kept);
    if (!restored)
        m_model->presentError(restored.error());
    // Runs after a failure too, so the rows show what the trash holds now, whether or not the file
    // went back.
    reload();
}

} // namespace velto
