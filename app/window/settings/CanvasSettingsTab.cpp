/*
 * Edits a project's canvas background: a style, a colour for "custom" and a picture for "image".
 * Style and colour changes go into the settings draft only, while choosing or removing a picture
 * also acts on the project at once through its board session. Each handler changes the draft first
 * and then calls updateRows(), which derives the visibility and content of the controls from the
 * draft and the model.
 */
#include "app/window/settings/CanvasSettingsTab.h"

#include "app/model/board/BoardEditing.h"
#include "app/model/board/ProjectBoardSession.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/projectsettings/ProjectSettingsDraft.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/window/settings/SettingsTabParts.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// Pairs of stored value and shown label. The values "custom" and "image" are compared literally in
// updateRows(), so they must change together. The labels are translated once, on the first call,
// and keep that language afterwards.
const QList<std::pair<QString, QString>> &canvasStyles()
{
    static const QList<std::pair<QString, QString>> styles{
        {QString(), QObject::tr("App Default")},
        {QStringLiteral("dots"), QObject::tr("Dotted Grid")},
        {QStringLiteral("cork"), QObject::tr("Cork")},
        {QStringLiteral("paper"), QObject::tr("Paper (warm)")},
        {QStringLiteral("slate"), QObject::tr("Slate (dark)")},
        {QStringLiteral("plain"), QObject::tr("Plain")},
        {QStringLiteral("custom"), QObject::tr("Custom Colour…")},
        {QStringLiteral("image"), QObject::tr("Image…")},
    };
    return styles;
}

// Expects the colour as 0xRRGGBB and adds full alpha: 0x336699 becomes 0xFF336699.
QIcon colourSwatch(quint32 rgb)
{
    QPixmap pixmap(28, 16);
    pixmap.fill(QColor::fromRgb(QRgb(0xFF000000 | rgb)));
    return QIcon(pixmap);
}

} // namespace

CanvasSettingsTab::CanvasSettingsTab(ProjectModel &model, ProjectSettingsDraft &draft, QWidget *parent)
    : QWidget(parent), m_model(&model), m_draft(draft)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(SettingsTabParts::headline(tr("Canvas Background"), this));
    column->addWidget(SettingsTabParts::caption(
        tr("The freeform board's surface for this project. Saved with the project so it travels and syncs. "
           "Individual boards can still override this from their palette menu."),
        this));

    auto *styleRow = new QHBoxLayout;
    styleRow->setSpacing(14);
    styleRow->addWidget(new QLabel(tr("Style:"), this));
    m_style = new QComboBox(this);
    m_style->setFixedWidth(260);
    for (const auto &[value, label] : canvasStyles())
        m_style->addItem(label, value);
    // A stored value this version does not know still shows (and is kept).
    if (m_style->findData(m_draft.canvasStyle) < 0)
        m_style->addItem(m_draft.canvasStyle, m_draft.canvasStyle);
    m_style->setCurrentIndex(m_style->findData(m_draft.canvasStyle));
    // Connected only after the box is filled and the stored style selected. Adding the first item
    // already changes the current index, so an earlier connection would overwrite the draft's
    // style with the first entry and call updateRows() before its widgets exist.
    connect(m_style, &QComboBox::currentIndexChanged, this, [this] {
        m_draft.canvasStyle = m_style->currentData().toString();
        updateRows();
    });
    styleRow->addWidget(m_style);
    m_colour = new QPushButton(tr("Colour…"), this);
    // Inside a dialog, Enter would otherwise press this button when it has the focus or comes
    // first; the other buttons here are set the same way.
    m_colour->setAutoDefault(false);
    connect(m_colour, &QPushButton::clicked, this, &CanvasSettingsTab::chooseColour);
    styleRow->addWidget(m_colour);
    styleRow->addStretch(1);
    column->addLayout(styleRow);

    m_imageRow = new QWidget(this);
    auto *imageColumn = new QVBoxLayout(m_imageRow);
    imageColumn->setContentsMargins(0, 0, 0, 0);
    auto *imageRow = new QHBoxLayout;
    imageRow->setSpacing(8);
    auto *choose = new QPushButton(tr("Choose Image…"), m_imageRow);
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, tr("Choose a picture for the canvas background."), QString(),
            tr("Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff *.heic)"));
        // The path is empty when the file dialog is cancelled, and the present picture then stays.
        if (!path.isEmpty())
            useImage(path);
    });
    imageRow->addWidget(choose);
    m_imageSymbol = new SymbolLabel(QStringLiteral("photo"), PanelStyle::Tone::secondary, 14, m_imageRow);
    imageRow->addWidget(m_imageSymbol);
    m_imageName = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, m_imageRow);
    imageRow->addWidget(m_imageName);
    m_remove = new QPushButton(tr("Remove"), m_imageRow);
    m_remove->setAutoDefault(false);
    connect(m_remove, &QPushButton::clicked, this, &CanvasSettingsTab::removeImage);
    imageRow->addWidget(m_remove);
    imageRow->addStretch(1);
    imageColumn->addLayout(imageRow);
    m_noFolder = SettingsTabParts::caption(tr("Save the project to a folder first, then choose an image."), m_imageRow);
    imageColumn->addWidget(m_noFolder);
    column->addWidget(m_imageRow);
    column->addStretch(1);
    updateRows();
}

// Safe to call repeatedly, as it only reads the draft and the model. It must run after each change
// to the draft, because the widgets do not watch it.
void CanvasSettingsTab::updateRows()
{
    m_colour->setVisible(m_draft.canvasStyle == QLatin1String("custom"));
    // The swatch is renewed even while the button is hidden, so it is right as soon as "custom" is
    // chosen.
    m_colour->setIcon(colourSwatch(m_draft.canvasColor));
    m_imageRow->setVisible(m_draft.canvasStyle == QLatin1String("image"));
    const bool hasImage = !m_draft.canvasImageName.isEmpty();
    m_imageSymbol->setVisible(hasImage);
    m_imageName->setVisible(hasImage);
    m_imageName->setText(m_draft.canvasImageName);
    m_remove->setVisible(hasImage);
    // The caption sits inside the image row, so it appears only with the "image" style and only
    // while the project has no location.
    m_noFolder->setVisible(m_model && m_model->projectURL().isEmpty());
}

void CanvasSettingsTab::chooseColour()
{
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(QRgb(0xFF000000 | m_draft.canvasColor)), this,
                                                 tr("Canvas Colour"));
    // A cancelled dialog returns an invalid colour, which leaves the draft as it was.
    if (!chosen.isValid())
        return;
    // Opacity is not kept: the surface is always opaque.
    const QColor srgb = chosen.toRgb();
    // Packs the channels as 0xRRGGBB, the form colourSwatch() expects: red 51, green 102 and blue
    // 153 give 0x336699.
    m_draft.canvasColor = (quint32(srgb.red()) << 16) | (quint32(srgb.green()) << 8) | quint32(srgb.blue());
    updateRows();
}

void CanvasSettingsTab::useImage(const QString &path)
{
    if (!m_model)
        return;
    // The picture is copied into the project, never linked: the project
    // must carry it wherever it goes.
    if (const std::optional<QString> name = ProjectBoardSession::of(*m_model).editing().setCanvasBackground(path))
        m_draft.canvasImageName = *name;
    // When no name came back, the draft still holds the earlier one, so the row goes on showing
    // that picture.
    updateRows();
}

// Takes effect on the project at once, without waiting for the draft to be applied. The style
// stays "image", so the row remains and another picture can be chosen.
void CanvasSettingsTab::removeImage()
{
    if (!m_model)
        return;
    BoardEditing &editing = ProjectBoardSession::of(*m_model).editing();
    editing.clearCanvasBackground();
    // Works on a copy of the whole manifest with one field cleared, so the other settings are
    // handed back as they were.
    ProjectManifest manifest = m_model->currentManifest();
    manifest.boardBackgroundImage = std::nullopt;
    m_model->applyManifestSettings(manifest);
    // The service is optional; without it the change stays in the model and is not written from
    // here.
    if (m_model->services().writeManifest)
        m_model->services().writeManifest();
    // The draft must forget the name too, or updateRows() would still show the picture and its
    // "Remove" button.
    m_draft.canvasImageName.clear();
    updateRows();
}

} // namespace velto
