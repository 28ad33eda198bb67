#pragma once

#include <QString>

#include <functional>

// A stand-in for the kernel's answers while the program writes a file, so
// that tests meet a full, read-only or stalled disk without mounting one.
// The program's writers ask at each step of a write; with no rule
// installed every step goes ahead. A rule answers the errno the kernel
// would give at that step (ENOSPC at a write, a flush or a close, EROFS or
// EPERM when the file is created), or 0; it may also wait before it
// answers, as a stalled disk holds a write. Any thread.
namespace velto::FileFaults {

enum class Step {
    open,   // the file (or its temporary sibling) is created or opened for writing
    write,  // bytes are handed to the kernel
    flush,  // the bytes are flushed to the disk (fsync)
    close,  // the descriptor is closed (where network file systems report a failed write)
    rename, // the new file is put in place of the old
};

// The errno for `step` of writing `path`, 0 to go ahead.
using Rule = std::function<int(Step step, const QString &path)>;

// The rule's answer for one step, 0 without a rule.
int check(Step step, const QString &path);

// Installs a rule for the scope's life; the rule it replaced comes back
// after it. Scopes nest.
class Scope {
public:
    explicit Scope(Rule rule);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    Rule m_previous;
};

} // namespace velto::FileFaults
