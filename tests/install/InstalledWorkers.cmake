# Installs the build into a private prefix, as a packager would, and checks
# that the program's Node workers are there with their npm packages and
# answer a request from there (so they load nothing from the source tree),
# and that the desktop search's D-Bus service file starts the provider
# installed under that prefix.
#   cmake -DBUILD_DIR=<build folder> -DPREFIX=<empty folder to install into> -P InstalledWorkers.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(result OR errors MATCHES "Warning")
  message(FATAL_ERROR "cmake --install did not install cleanly (${result}):\n${errors}")
endif()

find_program(NODE node)
if(NOT NODE)
  message(FATAL_ERROR "node is not installed (scripts/install-deps installs it)")
endif()

# worker <folder under share/velto> <script> <request line> <text the answer holds>
function(check_worker folder script request expected)
  set(installed "${PREFIX}/share/velto/${folder}/${script}")
  if(NOT EXISTS "${installed}")
    message(FATAL_ERROR "${installed} was not installed")
  endif()
  set(input "${PREFIX}/${folder}-request.jsonl")
  file(WRITE "${input}" "${request}\n")
  # Started from the prefix with a bare environment: nothing points back
  # into the source tree.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=NODE_PATH "${NODE}" "${installed}"
                  WORKING_DIRECTORY "${PREFIX}" INPUT_FILE "${input}" TIMEOUT 120
                  RESULT_VARIABLE result OUTPUT_VARIABLE answer ERROR_VARIABLE errors)
  if(result OR NOT answer MATCHES "${expected}")
    message(FATAL_ERROR "the installed ${script} did not answer (${result}):\n${answer}\n${errors}")
  endif()
  message(STATUS "${folder}: ${script} answers from ${PREFIX}")
endfunction()

# The MCP server that the settings' command-line configuration names, beside
# the program.
if(NOT EXISTS "${PREFIX}/bin/velto-mcp")
  message(FATAL_ERROR "velto-mcp was not installed beside the program")
endif()

# The desktop search provider's D-Bus service file names the provider where
# this installation put it, under this prefix (not the configured one).
set(service "${PREFIX}/share/dbus-1/services/app.velto.Writer.SearchProvider.service")
set(provider "${PREFIX}/libexec/velto-writer/velto-search-provider")
if(NOT EXISTS "${service}")
  message(FATAL_ERROR "${service} was not installed")
endif()
file(STRINGS "${service}" exec_lines REGEX "^Exec=")
if(NOT exec_lines STREQUAL "Exec=${provider}")
  message(FATAL_ERROR "the installed D-Bus service file says \"${exec_lines}\" instead of Exec=${provider}")
endif()
if(NOT EXISTS "${provider}" OR IS_DIRECTORY "${provider}")
  message(FATAL_ERROR "${provider}, which the D-Bus service file starts, was not installed")
endif()
execute_process(COMMAND test -x "${provider}" RESULT_VARIABLE not_executable)
if(not_executable)
  message(FATAL_ERROR "${provider}, which the D-Bus service file starts, cannot be run")
endif()

check_worker(math mathjax-worker.js [[{"id":1,"tex":"x^2","display":false,"size":16}]] "\"svg\":\"<svg")
check_worker(speech speech-worker.js [[{"id":1,"paragraphs":["The old cat slept quietly."]}]] "\"nouns\"")
file(REMOVE_RECURSE "${PREFIX}")
