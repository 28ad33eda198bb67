#pragma once

namespace velto {

class SheetRegistry;

// The review's sheets of a project window: the conflict copies to recover,
// and one document's snapshots and earlier versions (the document the
// window's review names).
namespace ReviewSheetsRegistration {
void add(SheetRegistry &sheets);
} // namespace ReviewSheetsRegistration

} // namespace velto
