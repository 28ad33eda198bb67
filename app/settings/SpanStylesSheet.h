#pragma once

#include <QDialog>

namespace velto {

class Preferences;
class SpanStylesEditor;

// "Span styles": the application-wide span styles, edited in place. Every
// change is stored at once (there is no working copy to cancel); open
// editors follow the stored list.
class SpanStylesSheet final : public QDialog {
    Q_OBJECT
public:
    SpanStylesSheet(Preferences &prefs, QWidget *parent = nullptr);

    SpanStylesEditor *editor() const { return m_editor; }

private:
    Preferences &m_prefs;
    SpanStylesEditor *m_editor;
};

} // namespace velto
