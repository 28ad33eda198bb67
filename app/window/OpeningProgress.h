#pragma once

class QWidget;

namespace velto {

class ProjectOpener;

// While a large project is read and arranged on the worker before the
// window takes it, a progress dialog over the window offers Cancel: the
// window then keeps what it shows and the project does not open.
void followOpeningArrangement(ProjectOpener &opener, QWidget *window);

} // namespace velto
