# Protocol tests that drive the real velto-mcp from Node.js peers: the MCP
# TypeScript SDK client and a raw line harness. Their npm packages come from
# tests/mcp/node/package-lock.json (scripts/install-node-deps installs them).
find_program(VELTO_NODE_EXECUTABLE node)
if(NOT VELTO_NODE_EXECUTABLE)
  message(WARNING "node not found: the velto-mcp protocol tests are not registered (run scripts/install-deps)")
  return()
endif()
if(NOT TARGET velto-mcp)
  return()
endif()

set(velto_node_dir "${CMAKE_CURRENT_LIST_DIR}/node")
foreach(suite sdk-client raw-lines concurrent-writers)
  add_test(NAME mcp_node_${suite}
    COMMAND "${VELTO_NODE_EXECUTABLE}" --test "${velto_node_dir}/${suite}.test.mjs"
    WORKING_DIRECTORY "${velto_node_dir}")
  set_tests_properties(mcp_node_${suite} PROPERTIES
    ENVIRONMENT "VELTO_MCP=$<TARGET_FILE:velto-mcp>;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    LABELS "mcp"
    TIMEOUT 300)
endforeach()
