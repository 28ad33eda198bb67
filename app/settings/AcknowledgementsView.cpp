/*
 * Builds the window in the constructor, then starts a background search for the tools and leaves
 * at once, with "Looking…" under each tool. The result comes back through the application's event
 * queue to showFound(), which writes it into those lines. The two halves meet in m_found, a table
 * of labels keyed by tool name, so the names given by the tool list and by the search have to
 * agree. The licence texts need no search and are put into the page, folded away, while it is
 * built.
 */
#include "app/settings/AcknowledgementsView.h"

#include "app/model/core/MenuPaths.h"
#include "app/model/settings/SettingsPane.h"
#include "app/panels/WindowKeys.h"

#include "app/model/core/Preferences.h"
#include "app/panels/PanelStyle.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

namespace CTL = CompileToolsAndLicenses;

// Plain text keeps a name or path holding "<" or "&" from being read as markup. The secondary
// colour is worked out from the label's own palette.
QLabel *textLabel(const QString &text, PanelStyle::TextStyle style, QWidget *parent, bool secondary = false)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFont(PanelStyle::font(label->font(), style));
    if (secondary)
        PanelStyle::setForeground(label, PanelStyle::secondary(label->palette()));
    return label;
}

// Lines of commands or a licence in a rounded box on the text background.
QFrame *codeBox(const QString &text, int pointSize, QWidget *parent)
{
    auto *box = new QFrame(parent);
    // The name ties the style rule below to this frame alone; a bare QFrame rule would also reach
    // the QLabel inside, since QLabel is a QFrame.
    box->setObjectName(QStringLiteral("codeBox"));
    box->setStyleSheet(QStringLiteral("#codeBox { background: palette(base); border-radius: 6px; }"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(8, 8, 8, 8);
    auto *label = new QLabel(text, box);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono = PanelStyle::monospaced(label->font(), PanelStyle::TextStyle::body);
    // Comes after monospaced(), so the caller's size replaces the one that goes with the body
    // style.
    mono.setPointSize(pointSize);
    label->setFont(mono);
    column->addWidget(label);
    return box;
}

} // namespace

AcknowledgementsView::AcknowledgementsView(const SettingsEnvironment &environment, QWidget *parent)
    : QScrollArea(parent)
{
    setWindowTitle(tr("Compile Tools & Licenses"));
    setObjectName(QStringLiteral("acknowledgements"));
    // Qt::Window makes this a window of its own even when a parent is given; without it the scroll
    // area would be drawn inside the parent.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The content takes the width of the viewport, so the labels wrap to it. With the horizontal
    // scroll bar off, anything wider would be out of reach.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    WindowKeys::markFocusOfPage(*this);
    // Fits a 1366x768 laptop screen.
    setFixedSize(580, 620);

    auto *content = new QWidget(this);
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(24, 24, 24, 24);
    stack->setSpacing(18);
    auto *title = textLabel(tr("Compile Tools & Licenses"), PanelStyle::TextStyle::headline, content);
    QFont titleFont = title->font();
    // Scales the headline font, so the title keeps its proportion: a headline of 10 points gives a
    // title of 13.5.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    stack->addWidget(title);
    // Both menu paths go into one arg() call, which fills %1 and %2 in a single pass, so a percent
    // sign in the first path is not taken for a place marker.
    stack->addWidget(textLabel(
        tr("Writing, organizing, and citing work on their own. Compiling and exporting — PDF, Word, HTML, EPUB — and "
           "the rendered preview are done by external, open-source command-line tools. Install the ones you need "
           "with your package manager, then point Velto Writer at them in %1. %2 shows what's currently found.")
            .arg(SettingsPanes::menuPath(SettingsPane::compile), MenuPaths::path({"Compile", "Set Up External Tools…"})),
        PanelStyle::TextStyle::body, content, true));

    for (const CTL::ToolEntry &entry : CTL::toolEntries()) {
        auto *tool = new QVBoxLayout;
        tool->setSpacing(5);
        tool->addWidget(textLabel(entry.name, PanelStyle::TextStyle::headline, content));
        tool->addWidget(textLabel(entry.description, PanelStyle::TextStyle::callout, content));
        tool->addWidget(codeBox(entry.installLines.join(u'\n'), 10, content));
        tool->addWidget(textLabel(entry.note, PanelStyle::TextStyle::callout, content, true));
        QLabel *found = textLabel(tr("Looking…"), PanelStyle::TextStyle::callout, content, true);
        found->setObjectName(QStringLiteral("found-") + entry.name);
        // showFound() looks the label up by this name. A tool the search does not report keeps
        // "Looking…".
        m_found.insert(entry.name, found);
        tool->addWidget(found);
        stack->addLayout(tool);
    }
    // Speech is not taken from toolEntries(), so its row is built by hand. Its key in m_found is
    // the untranslated word, because the search's name is compared with it; only the heading is
    // translated.
    QLabel *speech = textLabel(tr("Looking…"), PanelStyle::TextStyle::callout, content, true);
    {
        auto *tool = new QVBoxLayout;
        tool->setSpacing(5);
        tool->addWidget(textLabel(tr("Speech"), PanelStyle::TextStyle::headline, content));
        tool->addWidget(textLabel(tr("Reads documents aloud (%1).").arg(MenuPaths::path({"Review", "Read Aloud"})), PanelStyle::TextStyle::callout,
                                  content));
        tool->addWidget(codeBox(QStringLiteral("sudo apt install speech-dispatcher-espeak-ng qt6-speech-speechd-plugin"),
                                10, content));
        m_found.insert(QStringLiteral("Speech"), speech);
        tool->addWidget(speech);
        stack->addLayout(tool);
    }

    auto *divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    stack->addWidget(divider);

    auto *licences = new QVBoxLayout;
    licences->setSpacing(6);
    licences->addWidget(textLabel(tr("Open source & licenses"), PanelStyle::TextStyle::headline, content));
    licences->addWidget(textLabel(
        tr("The tools above are independent, open-source programs that Velto Writer runs as separate processes; each "
           "stays under its own license: pandoc and pandoc-crossref (GNU GPL v2), Quarto (MIT), Typst (Apache 2.0), "
           "TeX Live (LPPL and other free licenses), Tesseract (Apache 2.0), espeak-ng (GNU GPL v3). Velto Writer "
           "runs these npm packages itself:"),
        PanelStyle::TextStyle::callout, content, true));
    for (const CTL::PackageLicense &package : CTL::bundledPackages()) {
        auto *toggle = new QToolButton(content);
        toggle->setObjectName(QStringLiteral("licence-") + package.name);
        toggle->setCheckable(true);
        toggle->setArrowType(Qt::RightArrow);
        toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        toggle->setAutoRaise(true);
        const QString version = package.version.isEmpty() ? tr("not installed") : package.version;
        // Reads like "abc 1.2.0 — MIT (formulas)", or "abc not installed — MIT (formulas)" when
        // the version is empty.
        toggle->setText(QStringLiteral("%1 %2 — %3 (%4)").arg(package.name, version, package.license, package.usedFor));
        toggle->setFont(PanelStyle::font(toggle->font(), PanelStyle::TextStyle::callout));
        licences->addWidget(toggle);
        QFrame *text = codeBox(CTL::licenseText(package), 9, content);
        // Starts hidden to match the unchecked toggle with its right-pointing arrow; from then on
        // the toggled handler changes both together.
        text->hide();
        licences->addWidget(text);
        connect(toggle, &QToolButton::toggled, text, [toggle, text](bool open) {
            toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            text->setVisible(open);
        });
    }
    stack->addLayout(licences);
    // Takes up spare height, so the rows stay together at the top when the content is shorter than
    // the window.
    stack->addStretch(1);
    // Done once the layout is in place, as QScrollArea needs it to size the content. The scroll
    // area owns the content from here on.
    setWidget(content);

    // Finding the tools starts each once: off the main thread.
    const ToolSettings settings = ToolSettings::read(*environment.preferences);
    // Copied, like the settings, because the work may run after the caller's environment is gone;
    // the worker touches neither the environment nor the preferences.
    const auto contextOf = environment.toolContext;
    QPointer<AcknowledgementsView> self(this);
    BackgroundWork::startWaiting([self, settings, contextOf] {
        const QList<CTL::FoundTool> tools =
            CTL::findTools(contextOf ? contextOf(settings) : ToolContext::current(settings));
        // Posted to the application object rather than to the view, which may have been closed in
        // the meantime. The function then runs on the main thread, where widgets may be touched
        // and where the view cannot disappear between the test of self and the call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, tools] {
                if (self)
                    self->showFound(tools);
            },
            Qt::QueuedConnection);
    });
}

// Runs on the main thread, once for each window, when the search is over.
void AcknowledgementsView::showFound(const QList<CompileToolsAndLicenses::FoundTool> &tools)
{
    for (const CTL::FoundTool &tool : tools) {
        QLabel *line = m_found.value(tool.name);
        if (!line)
            continue;
        if (!tool.path) {
            line->setText(tr("Not found on this computer."));
            continue;
        }
        // With path /usr/bin/abc and version 3.1 the line reads "Found: /usr/bin/abc — 3.1".
        // Speech shows its path alone, even if a version was reported.
        line->setText(tool.version && tool.name != u"Speech" ? tr("Found: %1 — %2").arg(*tool.path, *tool.version)
                                                             : tr("Found: %1").arg(*tool.path));
        PanelStyle::setForeground(line, PanelStyle::secondary(line->palette()));
    }
    // Cleared before the signal, so a slot that asks isLooking() already gets false.
    m_looking = false;
    emit toolsFound();
}

} // namespace velto
