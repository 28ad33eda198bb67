#pragma once

// Whether the program's cloud account is signed in, for code that must not
// see the cloud client's records (their names are the program's own too).
namespace velto::CloudAccountState {

// False while the program has not started its cloud services.
bool isSignedIn();

} // namespace velto::CloudAccountState
