#pragma once

#include <QPlainTextEdit>

namespace velto {

// A small editor for YAML text: keys, comments, quoted strings, list marks
// and document markers are coloured; the text is kept exactly as typed,
// and Return carries the line's indentation into the next.
class YAMLEditor final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit YAMLEditor(QWidget *parent = nullptr, qreal pointSize = 10);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace velto
