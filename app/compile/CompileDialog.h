#pragma once

#include "app/model/audit/AuditFinding.h"
#include "app/model/compile/run/CompileHost.h"
#include "app/model/compile/sheet/CompileSheet.h"
#include "app/model/project/ProjectSheets.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace velto {

class AdvancedTab;
class BottomBar;
class CardPreviewPane;
class CardRow;
class CompileSheet;
class DocumentTab;
class LastExportLine;
class OutputTab;
class ProblemsPanel;
class ProjectModel;
class StyleTab;
struct ExportCardSpec;

// The compile and export window of a project: the export cards with the
// preview of what the selected one produces, the options in four tabs
// (Document, Output, Style, Advanced), the message line, the problems that
// stopped the last compile, the last export with Export Again, and the bar
// with the profiles, the tool notices and the Compile button. It is the
// compile run's host: it asks for destinations, asks the writer before the
// project's own tools run, runs the checks and follows the run. While a
// compile runs it cannot be closed by Escape or the window's close box.
class CompileDialog final : public QDialog, public CompileHost {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 600;
    // The option pages' height, and the least they keep on a low screen.
    static constexpr int pageHeight = 340;
    static constexpr int minimumPageHeight = 150;

    // The project-wide sheets the window can show besides this one (the
    // tool set-up, the manuscript check): whether there is one, and one made
    // over a parent.
    struct OtherSheets {
        std::function<bool(ProjectSheet sheet)> has;
        std::function<QDialog *(ProjectSheet sheet, QWidget *parent)> make;
        // The manuscript check a compile runs first; none compiles unchecked.
        CompileSheet::Audit audit;
    };

    CompileDialog(ProjectModel &model, bool applyCard, const std::optional<QString> &cardID,
                  OtherSheets sheets = {}, QWidget *parent = nullptr);
    // Over a sheet made by the caller (tests set its tools).
    CompileDialog(ProjectModel &model, std::unique_ptr<CompileSheet> sheet, OtherSheets sheets = {},
                  QWidget *parent = nullptr);
    ~CompileDialog() override;

    // The dialog the window presents for ProjectSheet::Compile.
    static QDialog *create(ProjectModel &model, QWidget *parent, OtherSheets sheets = {});

    CompileSheet &sheet() const { return *m_sheet; }
    CardRow *cardRow() const { return m_cards; }
    CardPreviewPane *preview() const { return m_preview; }
    QTabBar *tabs() const { return m_tabs; }
    QToolButton *optionsToggle() const { return m_optionsToggle; }
    DocumentTab *documentTab() const { return m_document; }
    OutputTab *outputTab() const { return m_output; }
    StyleTab *styleTab() const { return m_style; }
    AdvancedTab *advancedTab() const { return m_advanced; }
    BottomBar *bottomBar() const { return m_bottom; }
    ProblemsPanel *problemsPanel() const { return m_problems; }
    LastExportLine *lastExportLine() const { return m_lastExport; }
    QLabel *messageLine() const { return m_message; }
    QScrollArea *body() const { return m_body; }

    // The actions of the window's buttons and menus (also for tests).
    void newCard();
    void editCard(const ExportCardSpec &card, bool isNew);
    void openFilterOrder();
    void beginNamingProfile(bool forProject);
    void setUpTools();

    // CompileHost
    std::optional<QString> chooseSaveFile(const QString &defaultName,
                                          const std::optional<QString> &initialFolder) override;
    std::optional<QString> chooseFolder(const QString &prompt, const QString &message,
                                        const std::optional<QString> &initialFolder) override;
    void reveal(const QStringList &paths) override;
    std::optional<bool> askTrust(const TrustRequest &request) override;
    void runChecks(std::function<void(bool blocked)> done) override;
    void dismiss() override;
    void formatChanged(CompileFormat format) override;
    void report(const QString &text) override;

    void reject() override;

    // As tall as what it shows, no taller than a screen of `area` holds
    // (what the window does on its own screen as it shows and changes).
    void fitTo(const QRect &area);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void build();
    void refresh();
    void setOptionsOpen(bool open);
    void fitToScreen();
    // Scrolls the body so that `shown` (in it) is in view.
    void bringIntoView(QWidget *shown);

    ProjectModel &m_model;
    std::unique_ptr<CompileSheet> m_sheet;
    OtherSheets m_sheets;
    bool m_appeared = false;
    bool m_disappeared = false;
    QLabel *m_title = nullptr;
    QScrollArea *m_body = nullptr;
    QScrollArea *m_pageScroll = nullptr;
    CardRow *m_cards = nullptr;
    CardPreviewPane *m_preview = nullptr;
    QToolButton *m_optionsToggle = nullptr;
    QWidget *m_optionsBody = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    DocumentTab *m_document = nullptr;
    OutputTab *m_output = nullptr;
    StyleTab *m_style = nullptr;
    AdvancedTab *m_advanced = nullptr;
    QScrollArea *m_messageArea = nullptr;
    QLabel *m_message = nullptr;
    ProblemsPanel *m_problems = nullptr;
    LastExportLine *m_lastExport = nullptr;
    BottomBar *m_bottom = nullptr;
};

} // namespace velto
