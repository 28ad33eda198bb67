/*
 * Builds the strip with the profiles menu, the tool warnings and the cancel and compile buttons,
 * and keeps it in step with the CompileSheet. The bar stores no compile state: refresh() asks the
 * sheet anew, prompted by the sheet's signals and, during a compile, by a clock that ticks once a
 * second. Starting, stopping and applying profiles go straight to the sheet, while closing the
 * window, setting up tools and naming a profile leave as signals for the owner to handle. The
 * profiles menu is filled anew each time it opens.
 */
#include "app/compile/sheet/BottomBar.h"

#include "app/model/compile/cards/ExportCard.h"
#include "app/model/compile/sheet/CompileSheet.h"
#include "app/model/compile/sheet/SheetTexts.h"
#include "app/model/core/MenuPaths.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace velto {

namespace {

// Menus read a single ampersand as the mark of a shortcut key, so it is doubled to be shown: "R&D
// draft" becomes "R&&D draft". The text is taken by value because replace() changes it in place.
QString menuTitle(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

// A small turning arc beside the Compile button while a compile runs.
class BusySpinner final : public QWidget {
public:
    explicit BusySpinner(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(16, 16);
        // A step of 30 degrees every 80 ms makes a full turn in 12 steps, a little under a second.
        m_timer.setInterval(80);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 30) % 360;
            update();
        });
    }
    // refresh() calls this again and again during a compile. A timer that is already running is
    // left alone, since start() would begin its interval afresh and could hold the arc still.
    void setSpinning(bool on)
    {
        setVisible(on);
        if (on && !m_timer.isActive())
            m_timer.start();
        else if (!on)
            m_timer.stop();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(PanelStyle::secondary(palette()), 2, Qt::SolidLine, Qt::RoundCap));
        // drawArc counts in sixteenths of a degree and counter-clockwise, so the minus sign makes
        // the arc turn clockwise. At 30 degrees it starts at -480 and spans 4320, three quarters
        // of the circle.
        painter.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), -m_angle * 16, 270 * 16);
    }

private:
    QTimer m_timer;
    int m_angle = 0;
};

} // namespace

QString BottomBar::installHint(bool pandocMissing)
{
    if (pandocMissing)
        return tr("Install pandoc with: sudo apt install pandoc");
    return tr("Install a LaTeX engine with: sudo apt install texlive-xetex texlive-fonts-recommended lmodern — or "
              "choose a Typst card once Typst is installed");
}

// Builds one warning: triangle, text and a button that asks for the tool setup. refresh() decides
// when it shows. Pass labelOut if the text has to change later; the tip sits on the holder, and
// the triangle and the text fall back on it because no tip is set on them here.
QWidget *BottomBar::notice(const QString &text, const QString &hint, QLabel **labelOut)
{
    auto *holder = new QWidget(this);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new SymbolLabel(QStringLiteral("exclamationmark.triangle"), PanelStyle::Tone::orange, 12, holder));
    auto *label = new ToneLabel(PanelStyle::Tone::orange, PanelStyle::TextStyle::caption, holder);
    label->setText(text);
    layout->addWidget(label);
    if (labelOut)
        *labelOut = label;
    auto *setUp = new QPushButton(tr("Set Up External Tools…"), holder);
    setUp->setAutoDefault(false);
    setUp->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    connect(setUp, &QPushButton::clicked, this, &BottomBar::toolSetupRequested);
    layout->addWidget(setUp);
    holder->setToolTip(hint);
    return holder;
}

QString BottomBar::rendererHint()
{
    // The steps are translated in the contexts of the dialog and the tab they name, so the path in
    // the hint reads like the labels on screen in any language.
    const QString renderer = QStringList{QCoreApplication::translate("velto::CompileDialog", "Options"),
                                          QCoreApplication::translate("velto::CompileDialog", "Output"),
                                          MenuPaths::fieldStep(QCoreApplication::translate("velto::OutputTab", "Renderer:"))}
                                   .join(QString::fromUtf8(MenuPaths::separator));
    return tr("Install it (%1 shows how), or choose pandoc under %2.")
        .arg(MenuPaths::path({"Compile", "Set Up External Tools…"}), renderer);
}

BottomBar::BottomBar(CompileSheet &sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 12);
    layout->setSpacing(10);
    m_profiles = new QToolButton(this);
    m_profiles->setText(tr("Profiles"));
    m_profiles->setIcon(PanelStyle::symbol(QStringLiteral("slider.horizontal.3"), palette().color(QPalette::ButtonText)));
    m_profiles->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_profiles->setAutoRaise(true);
    m_profiles->setPopupMode(QToolButton::InstantPopup);
    m_profiles->setToolTip(tr("Named sets of compile settings — journal, proposal, reading draft"));
    m_profiles->setMenu(new QMenu(m_profiles));
    // The menu starts out empty and is filled just before it shows, so it reflects the profiles
    // and hidden cards of that moment.
    connect(m_profiles->menu(), &QMenu::aboutToShow, this, &BottomBar::fillProfilesMenu);
    layout->addWidget(m_profiles);
    m_engineNotice = notice(tr("No PDF engine (LaTeX or Typst) found"), installHint(false));
    layout->addWidget(m_engineNotice);
    m_pandocNotice = notice(tr("pandoc not found"), installHint(true));
    layout->addWidget(m_pandocNotice);
    // The one notice whose reason varies: refresh() sets its text through m_rendererText and
    // replaces the tip.
    m_rendererNotice = notice(QString(), rendererHint(), &m_rendererText);
    layout->addWidget(m_rendererNotice);
    layout->addStretch();
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setAutoDefault(false);
    // One button with two jobs. It asks the sheet at the moment of the click and doesn't go by its
    // own label, so a compile that has just ended isn't stopped a second time.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_sheet.isCompiling())
            m_sheet.stopCompile();
        else
            emit cancelRequested();
    });
    layout->addWidget(m_cancel);
    m_spinner = new BusySpinner(this);
    m_spinner->setVisible(false);
    layout->addWidget(m_spinner);
    m_compile = new QPushButton(tr("Compile"), this);
    m_compile->setDefault(true);
    m_compile->setMinimumWidth(110);
    connect(m_compile, &QPushButton::clicked, this, [this] { m_sheet.startCompile(false); });
    layout->addWidget(m_compile);
    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &BottomBar::refresh);
    connect(&sheet, &CompileSheet::changed, this, &BottomBar::refresh);
    connect(&sheet, &CompileSheet::toolsChanged, this, &BottomBar::refresh);
    // Comes last because refresh() uses the notices, the buttons, the spinner and the clock
    // created above.
    refresh();
}

void BottomBar::refresh()
{
    m_pandocNotice->setVisible(m_sheet.pandocMissing());
    m_engineNotice->setVisible(m_sheet.pdfEngineMissing());
    const std::optional<QString> renderer = m_sheet.missingRendererTool();
    const std::optional<QString> typstWriter = m_sheet.typstWriterRefusal();
    m_rendererNotice->setVisible(renderer.has_value() || typstWriter.has_value());
    // Both problems share one notice, and a missing renderer goes before a pandoc that is too old.
    // With neither, the notice is hidden and its old text doesn't matter.
    if (renderer) {
        m_rendererText->setText(tr("%1 not installed: nothing compiles").arg(*renderer));
        m_rendererNotice->setToolTip(rendererHint());
    } else if (typstWriter) {
        // The sentence says which pandoc and which is needed.
        m_rendererText->setText(tr("pandoc too old for Typst"));
        m_rendererNotice->setToolTip(*typstWriter);
    }
    const bool compiling = m_sheet.isCompiling();
    m_cancel->setText(compiling ? tr("Stop") : tr("Cancel"));
    QString label = tr("Compile");
    if (compiling) {
        label = SheetTexts::compilingLabel(m_sheet.effectiveRenderer());
        // The time is worked out from the stored start and not by counting ticks, so a late or
        // skipped tick doesn't make it drift. Without a start time the label stands alone.
        if (const std::optional<QDateTime> &start = m_sheet.compileStart())
            label += QStringLiteral("  ") + SheetTexts::elapsedText(start->secsTo(QDateTime::currentDateTime()));
        // Signals from the sheet also lead here. Restarting a running clock each time would push
        // its next tick back, and the seconds could stall.
        if (!m_clock->isActive())
            m_clock->start();
    } else {
        m_clock->stop();
    }
    // The member is a plain widget pointer because the spinner class is local to this source; the
    // cast holds as the constructor puts a BusySpinner there.
    static_cast<BusySpinner *>(m_spinner)->setSpinning(compiling);
    m_compile->setText(label);
    m_compile->setEnabled(m_sheet.canCompile());
}

void BottomBar::fillProfilesMenu()
{
    QMenu *menu = m_profiles->menu();
    // Without this, the entries of the previous opening would still be there and show twice.
    menu->clear();
    const QList<CompileProfile> presets = m_sheet.projectPresets();
    if (!presets.isEmpty()) {
        menu->addSection(tr("In This Project"));
        for (const CompileProfile &preset : presets)
            menu->addAction(menuTitle(preset.name), this, [this, preset] { m_sheet.applyProfile(preset); });
        QMenu *remove = menu->addMenu(tr("Delete from Project"));
        for (const CompileProfile &preset : presets) {
            const QUuid id = preset.id;
            remove->addAction(menuTitle(preset.name), this, [this, id] { m_sheet.deleteProjectPreset(id); });
        }
        menu->addSeparator();
    }
    const QList<CompileProfile> profiles = m_sheet.profiles();
    if (profiles.isEmpty()) {
        // A disabled entry says that the list is empty, so the section doesn't simply vanish.
        menu->addAction(tr("No saved profiles"))->setEnabled(false);
    } else {
        for (const CompileProfile &profile : profiles)
            menu->addAction(menuTitle(profile.name), this, [this, profile] { m_sheet.applyProfile(profile); });
        menu->addSeparator();
        QMenu *remove = menu->addMenu(tr("Delete"));
        for (const CompileProfile &profile : profiles) {
            const QUuid id = profile.id;
            remove->addAction(menuTitle(profile.name), this, [this, id] { m_sheet.deleteSavedProfile(id); });
        }
    }
    menu->addSeparator();
    // The flag tells the receiver where the named settings go: false for the saved profiles, true
    // for the project. The project entry stays visible but disabled while the sheet can't save
    // there.
    menu->addAction(tr("Save Current Settings as…"), this, [this] { emit profileNamingRequested(false); });
    menu->addAction(tr("Save to Project as…"), this, [this] { emit profileNamingRequested(true); })
        ->setEnabled(m_sheet.canSaveToProject());
    // The submenu appears only when a built-in card is hidden, and choosing a title brings that
    // card back.
    const QList<ExportCard> hidden = m_sheet.hiddenBuiltInCards();
    if (!hidden.isEmpty()) {
        menu->addSeparator();
        QMenu *show = menu->addMenu(tr("Show Hidden Card"));
        for (ExportCard card : hidden)
            show->addAction(menuTitle(ExportCards::title(card)), this, [this, card] { m_sheet.showHiddenCard(card); });
    }
}

} // namespace velto
