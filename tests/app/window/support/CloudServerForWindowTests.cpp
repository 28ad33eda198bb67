// The cloud test server and its project fixture, built into the window's
// tests for the live co-editing of real editors (the macros naming Node.js
// and the server's script are set for this file alone).
#include "tests/cloud/support/CloudTestServer.cpp"
#include "tests/cloud/support/ServerProjectFixture.cpp"
