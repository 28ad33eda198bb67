#pragma once

// The panel model fixture with helpers to drive widgets on the offscreen
// platform.

#include "tests/app/model/support/PanelModelFixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace velto::testing {

class PanelWidgetFixture : public PanelModelFixture {
protected:
    void TearDown() override
    {
        QApplication::processEvents();
        PanelModelFixture::TearDown();
    }

    // Shows a top-level widget at a size and lets it lay out.
    static void showAt(QWidget &widget, int width, int height)
    {
        widget.resize(width, height);
        widget.show();
        QApplication::processEvents();
    }
};

} // namespace velto::testing
