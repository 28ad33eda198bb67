#pragma once

#include <QWidget>

namespace velto {

class ToneLabel;

// The cover laid over an editor whose document waits for a newer version
// of its file from the cloud drive: the editor bar's colour hides the
// editor, a busy indicator and two lines say why. It covers the whole of
// the widget it is made for and follows its size; it keeps no state.
class DownloadOverlay final : public QWidget {
    Q_OBJECT
public:
    explicit DownloadOverlay(QWidget *covered);

    // Shows or hides the cover (raised above the editor while shown).
    void setWaiting(bool waiting);
    QString headline() const;
    QString explanation() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ToneLabel *m_headline;
    ToneLabel *m_explanation;
};

} // namespace velto
