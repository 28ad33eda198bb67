#pragma once

#include "app/panels/sync/SyncStatusPresentation.h"

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace velto {

class SymbolLabel;
class SyncStatusStore;
class ToneLabel;

// The thin bar at the foot of the project window that says whether the
// edits are saved and synced: a symbol (pulsing while syncing) and a label.
// A click anywhere on it emits `clicked`; the window runs Sync Now.
class SyncStatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 24;

    explicit SyncStatusBar(SyncStatusStore &status, QWidget *parent = nullptr);

    const SyncStatusPresentation &presentation() const { return m_presentation; }
    bool isPulsing() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showPhase(const SyncPhase &phase);

    QPointer<SyncStatusStore> m_status;
    SyncStatusPresentation m_presentation;
    SymbolLabel *m_symbol;
    ToneLabel *m_label;
    QVariantAnimation *m_pulse;
    bool m_pressed = false;
};

} // namespace velto
