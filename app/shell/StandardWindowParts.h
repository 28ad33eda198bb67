#pragma once

#include <memory>

namespace velto {

class ProjectLayoutFactory;
class VeltoApplication;

// What every document window of the program is built with: the project
// layout, whose binder sidebar shares the window's binder edits (one undo
// stack, one confirmation for deletions, with the menus), and the sheets
// this build has. The program and the tests of whole windows use it alike.
class StandardWindowParts final {
public:
    explicit StandardWindowParts(VeltoApplication &application);
    ~StandardWindowParts();

private:
    std::unique_ptr<ProjectLayoutFactory> m_layout;
};

} // namespace velto
