#pragma once

#include <QFrame>
#include <QString>

class QHBoxLayout;
class QVBoxLayout;

namespace velto {

class ToneLabel;

// The titled, rounded card in which every inspector tab groups its content:
// a caption title in upper case over the content, on a faint fill.
class InspectorCard final : public QFrame {
    Q_OBJECT
public:
    InspectorCard(const QString &title, QWidget *parent);

    void setTitle(const QString &title);
    QString title() const { return m_titleText; }
    ToneLabel *titleLabel() const { return m_title; }
    // The title row, for a control beside the title.
    QHBoxLayout *header() const { return m_header; }
    QVBoxLayout *body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_titleText;
    ToneLabel *m_title;
    QHBoxLayout *m_header;
    QVBoxLayout *m_body;
};

// A rounded, outlined frame around one child: the text background with a
// faint outline (the inspector's editors and boxes), or the notes' paper,
// a light yellow page with a soft shadow in light and dark alike.
class InspectorBox final : public QWidget {
    Q_OBJECT
public:
    enum class Look { text, paper };
    InspectorBox(QWidget *child, Look look, QWidget *parent);
    QWidget *child() const { return m_child; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_child;
    Look m_look;
};

} // namespace velto
