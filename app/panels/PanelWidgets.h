#pragma once

#include "app/panels/PanelStyle.h"

#include <QLabel>
#include <QToolButton>
#include <QWidget>

class QVBoxLayout;

// Small widgets the panels are made of. Their colours follow the palette:
// they are recomputed whenever it changes (light and dark appearance).
namespace velto {

// Stores `value` and answers true when it differs from what was there.
template <typename T>
bool assignChanged(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// A column without margins or spacing: panels set their own insets.
QVBoxLayout *tightColumn(QWidget *parent);

// A text in one of the panel tones and text styles.
class ToneLabel : public QLabel {
    Q_OBJECT
public:
    ToneLabel(PanelStyle::Tone tone, PanelStyle::TextStyle style, QWidget *parent = nullptr);
    void setTone(PanelStyle::Tone tone);
    PanelStyle::Tone tone() const { return m_tone; }
    // One line cut short with "…" when it does not fit (the whole text
    // shows as the tool tip then); the label may then shrink to nothing.
    void setElided(bool elided);
    // Wrapped into at most `lines` lines, the last one cut short with "…"
    // when the text runs on (0: no limit, as a plain label wraps). The
    // label is as tall as the lines it shows.
    void setMaximumLines(int lines);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    PanelStyle::Tone m_tone;
    bool m_refreshing = false;
    bool m_elided = false;
    int m_maximumLines = 0;
};

// A symbol in a panel tone, as a fixed-size picture.
class SymbolLabel : public QLabel {
    Q_OBJECT
public:
    SymbolLabel(const QString &symbol, PanelStyle::Tone tone, int size = 14, QWidget *parent = nullptr);
    void setSymbol(const QString &symbol);
    void setTone(PanelStyle::Tone tone);
    const QString &symbol() const { return m_symbol; }
    PanelStyle::Tone tone() const { return m_tone; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    QString m_symbol;
    PanelStyle::Tone m_tone;
    int m_size;
};

// A borderless button showing a symbol and/or a title in a tone (a link
// style button with the link tone and no symbol).
class SymbolButton : public QToolButton {
    Q_OBJECT
public:
    SymbolButton(const QString &symbol, PanelStyle::Tone tone, QWidget *parent = nullptr);
    void setSymbol(const QString &symbol);
    void setTone(PanelStyle::Tone tone);
    const QString &symbol() const { return m_symbol; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    QString m_symbol;
    PanelStyle::Tone m_tone;
    bool m_refreshing = false;
};

// A one-pixel line in the separator colour.
class Divider : public QWidget {
    Q_OBJECT
public:
    explicit Divider(QWidget *parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velto
