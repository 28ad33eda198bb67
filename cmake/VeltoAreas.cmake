# Each area of the code is a static library made of every source file in its
# folder, and each test folder is one executable, so one area can be built and
# tested without the others.

# Precompiled headers: the Qt and standard headers nearly every file of an
# area includes, compiled once per target instead of once per file.
set(VELTO_PCH_CORE
  <QByteArray> <QString> <QStringList> <QList> <QHash> <QMap> <QSet> <QVariant>
  <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue> <QDateTime> <QUuid>
  <QFile> <QFileInfo> <QDir> <QObject> <QPointer> <QTimer>
  <algorithm> <functional> <memory> <optional> <utility> <vector>
  # Last: no table keyed by QUuid compiles anywhere (the header says why).
  "${PROJECT_SOURCE_DIR}/VeltoCore/foundation/UuidKeyGuard.h")
# Every target of one flavour (core, widgets, and the tests of each) reuses
# one precompiled header instead of compiling its own copy: the compile flags
# are the same everywhere, and the definitions that differ (a test folder's
# path, Qt's per-module markers) are not read by these headers, so one copy
# is valid for all and the build writes a handful of them, not one per target.
function(velto_pch_flavour flavour out)
  set(target velto_pch_${flavour})
  if(NOT TARGET ${target})
    set(headers ${VELTO_PCH_CORE})
    set(libs Qt6::Core)
    if(flavour MATCHES "widgets")
      list(APPEND headers <QWidget> <QPainter> <QEvent>)
      list(APPEND libs Qt6::Widgets)
    endif()
    if(flavour MATCHES "tests")
      list(APPEND headers <gtest/gtest.h> <QTemporaryDir>)
      list(APPEND libs GTest::gtest)
    endif()
    set(anchor "${CMAKE_BINARY_DIR}/pch/${flavour}.cpp")
    file(CONFIGURE OUTPUT "${anchor}" CONTENT "// Anchor of the shared precompiled header.\n")
    add_library(${target} STATIC "${anchor}")
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_link_libraries(${target} PRIVATE ${libs})
    target_precompile_headers(${target} PRIVATE ${headers})
    if(flavour MATCHES "widgets")
      target_compile_options(${target} PRIVATE -pthread)
    endif()
    if(flavour MATCHES "_tests$")
      velto_test_code_options(${target})
    endif()
    if(flavour MATCHES "_check$")
      velto_check_options(${target})
    endif()
  endif()
  set(${out} ${target} PARENT_SCOPE)
endfunction()

# The header check only compiles: its objects are never linked or run, so
# they are built without optimisation, debug information or sanitizers,
# which halves what each header costs (most of it is reading the
# precompiled header, whose debug information weighs as much again).
function(velto_check_options target)
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(options)
    list(FILTER options EXCLUDE REGEX "^-f(no-)?sanitize|^-fno-omit-frame-pointer$")
    set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS ${options})
  endif()
  target_compile_options(${target} PRIVATE -O0 -g0)
endfunction()

# Under the sanitizers the tests' own code is compiled without optimisation:
# at -O1 the instrumented expansions of GoogleTest's macros take about three
# times as long to compile, and they are most of what the build compiles,
# while the code under test keeps the build's optimisation. Every target that
# shares the tests' precompiled header gets the same flag, so it stays valid.
function(velto_test_code_options target)
  if(VELTO_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# velto_precompile(<target> [TESTS] [FLAVOUR <flavour>]): the target reuses
# the shared header of its flavour (core or widgets, chosen by what it links,
# and their test flavours), which it records for the header check.
function(velto_precompile target)
  cmake_parse_arguments(ARG "TESTS" "FLAVOUR" "" ${ARGN})
  set(flavour core)
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links AND "${links}" MATCHES "Qt6::Widgets|velto_app(editor|binder|panels|window|shell|compile|settings)")
    set(flavour widgets)
  endif()
  if(ARG_FLAVOUR)
    set(flavour ${ARG_FLAVOUR})
  endif()
  if(ARG_TESTS AND NOT flavour MATCHES "_tests$")
    set(flavour ${flavour}_tests)
  endif()
  set_property(TARGET ${target} PROPERTY VELTO_PCH_FLAVOUR ${flavour})
  if(flavour MATCHES "_tests$")
    velto_test_code_options(${target})
  endif()
  if(NOT VELTO_PRECOMPILED_HEADERS)
    return()
  endif()
  velto_pch_flavour(${flavour} shared)
  target_precompile_headers(${target} REUSE_FROM ${shared})
  if(flavour MATCHES "widgets")
    # The spelling library brings -pthread (and with it _REENTRANT) to every
    # target above the editor; one shared header is valid only if all agree.
    target_compile_options(${target} PRIVATE -pthread)
  endif()
endfunction()

# velto_check_headers(<name> HEADERS files... [OF <library>] [LIKE <program>]
#                     [LIBS libs...] [FLAVOUR <flavour>]): the headers
# compiled outside the unity batches that hide them, so a header that builds
# only after the sources of its batch stops the build that made it. The check
# takes the include paths and definitions of the library whose headers it
# checks (OF), or of a program (LIKE, with its LIBS), and the same
# precompiled header. The headers of one folder share one translation unit:
# loading the precompiled header is most of what a header alone costs (half a
# second each, over a thousand of them), while a folder of them costs little
# more than one. The first header of each folder is compiled with nothing
# before it; the others after their neighbours, which can hide an include
# one of them lacks, so the default build (no batches) is the whole proof.
# Objects are never linked.
function(velto_check_headers name)
  cmake_parse_arguments(ARG "" "OF;LIKE;FLAVOUR" "HEADERS;LIBS" ${ARGN})
  if(NOT VELTO_HEADER_CHECK OR NOT ARG_HEADERS)
    return()
  endif()
  set(check "${name}_headers")
  # One translation unit per folder of headers, each header in it once.
  set(folders "")
  foreach(header IN LISTS ARG_HEADERS)
    get_filename_component(absolute "${header}" ABSOLUTE)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${absolute}")
    get_filename_component(folder "${relative}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT key IN_LIST folders)
      list(APPEND folders ${key})
      set(folder_${key} "${folder}")
      set(lines_${key} "")
    endif()
    string(APPEND lines_${key} "#include \"${relative}\"\n")
  endforeach()
  set(sources "")
  foreach(key IN LISTS folders)
    set(source "${CMAKE_BINARY_DIR}/header-check/${check}/${folder_${key}}/headers.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "${lines_${key}}")
    list(APPEND sources "${source}")
  endforeach()
  add_library(${check} OBJECT ${sources})
  set_target_properties(${check} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  # The warning a unity build turns off (see VELTO_UNITY_BUILD) is the one
  # a header gives in the default build: each header here is read as a
  # header again.
  target_compile_options(${check} PRIVATE -Wsubobject-linkage)
  target_include_directories(${check} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${check} PRIVATE ${ARG_OF} ${ARG_LIBS})
  set(flavour "${ARG_FLAVOUR}")
  foreach(model IN ITEMS ${ARG_OF} ${ARG_LIKE})
    if(NOT flavour)
      get_target_property(flavour ${model} VELTO_PCH_FLAVOUR)
    endif()
  endforeach()
  if(ARG_LIKE)
    target_compile_definitions(${check} PRIVATE "$<TARGET_PROPERTY:${ARG_LIKE},COMPILE_DEFINITIONS>")
    # Support headers of a test folder may include others by the folders
    # their test program adds.
    target_include_directories(${check} PRIVATE "$<TARGET_PROPERTY:${ARG_LIKE},INCLUDE_DIRECTORIES>")
  endif()
  if(NOT flavour)
    set(flavour core)
  endif()
  velto_check_options(${check})
  velto_precompile(${check} FLAVOUR ${flavour}_check)
endfunction()

# Source files, relative to the source folder, that a unity build (see
# VELTO_UNITY_BUILD) compiles on their own rather than in a batch: for a file
# whose macros or `using namespace` would leak into the files after it, or
# that sees the cloud client's types beside the application's own types of
# the same names (CompileFormat, CompileOptions, MovedDocument).
set(VELTO_UNITY_SKIP
  app/model/sync/ProjectSyncHost.cpp
  app/model/sync/SyncSnapshotServer.cpp
  # The cloud clients' records share names with the application's own
  # (HttpRequest, CompileOptions) in inline namespaces.
  app/model/live/LiveCoEditing.cpp
  app/model/cloud/CloudCompile.cpp
  app/model/cloud/CloudManuscript.cpp
  app/compile/CloudCompileDialog.cpp
  tests/app/cloud/CloudCompileTest.cpp
  tests/app/model/sync/ServerCompileTest.cpp
  tests/app/model/live/LiveSessionTest.cpp
  tests/app/shell/LiveCoEditingEndToEndTest.cpp
  tests/app/shell/LongLiveSessionEndToEndTest.cpp
)

function(velto_unity_skip)
  foreach(source IN LISTS ARGN)
    get_filename_component(absolute "${source}" ABSOLUTE)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${absolute}")
    if(relative IN_LIST VELTO_UNITY_SKIP)
      set_source_files_properties("${absolute}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# velto_area(<target> <folder> [DEPENDS libs...])
function(velto_area target folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;ALSO" ${ARGN})
  # ALSO: folders kept elsewhere for what they are (the PDF parts under
  # app/pdf) whose code builds with this area.
  set(globs "")
  foreach(part IN ITEMS ${folder} ${ARG_ALSO})
    list(APPEND globs "${part}/*.cpp" "${part}/*.h" "${part}/*.qrc")
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
  if(sources)
    file(GLOB_RECURSE all_files CONFIGURE_DEPENDS ${globs})
    add_library(${target} ${VELTO_AREA_KIND} ${all_files})
    if(VELTO_SHARED_AREAS)
      install(TARGETS ${target} LIBRARY DESTINATION ${VELTO_AREA_LIBDIR})
    endif()
    velto_unity_skip(${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    velto_precompile(${target})
    set(headers ${all_files})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    velto_check_headers(${target} OF ${target} HEADERS ${headers})
  else()
    # An area not yet written still takes part in the dependency graph.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# velto_tests(<folder> [RECURSE] LIBS libs...): one GoogleTest executable per
# test folder, made of every *Test.cpp in it (and its support/ sources); with
# RECURSE, of every such file in the folders below it too, so a large area
# whose tests mirror its many subfolders still links one program. Linking
# one executable per area instead of one per file saves most of the link
# time of a sanitizer build; ctest still lists every test by name, so a
# failure names its test.
function(velto_tests folder)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS "${folder}/*Test.cpp")
    file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS "${folder}/*.h")
    file(GLOB_RECURSE support_cpp CONFIGURE_DEPENDS "${folder}/support/*.cpp" "${folder}/*/support/*.cpp")
    list(FILTER support_cpp EXCLUDE REGEX "/node_modules/")
    list(FILTER support_sources EXCLUDE REGEX "/node_modules/")
    list(APPEND support_sources ${support_cpp})
  else()
    file(GLOB test_sources CONFIGURE_DEPENDS "${folder}/*Test.cpp")
    file(GLOB support_sources CONFIGURE_DEPENDS "${folder}/support/*.cpp" "${folder}/support/*.h" "${folder}/*.h")
  endif()
  if(NOT test_sources)
    return()
  endif()
  string(REPLACE "/" "_" area "${folder}")
  get_filename_component(leaf "${folder}" NAME)
  string(REGEX REPLACE "/.*" "" top "${folder}")
  set(target "test_${area}")
  add_executable(${target} ${test_sources} ${support_sources} "${PROJECT_SOURCE_DIR}/tests/SanitizerDefaults.cpp"
    "${PROJECT_SOURCE_DIR}/tests/PrivateHome.cpp")
  velto_unity_skip(${test_sources} ${support_sources})
  # Meta-object code only where a test declares its own QObject: it saves a
  # generator step and a compile for the areas that need none.
  set(declares "")
  foreach(source IN LISTS test_sources support_sources)
    file(STRINGS "${source}" found REGEX "Q_OBJECT|Q_GADGET")
    list(APPEND declares ${found})
  endforeach()
  if(NOT declares)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # ctest starts each test program once per test. Linked as a position-
  # independent executable, a sanitizer build carries about two million
  # relative relocations (the checks' source locations) that the loader
  # patches at every start, half of a short test's time. The code stays
  # -fPIC, as Qt requires, so addresses of Qt functions still come through
  # the GOT and signal connections compare equal.
  target_link_options(${target} PRIVATE -no-pie)
  target_compile_definitions(${target} PRIVATE
    VELTO_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}"
    VELTO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  velto_precompile(${target} TESTS)
  set(headers ${test_sources} ${support_sources})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  velto_check_headers(${target} HEADERS ${headers} LIKE ${target} LIBS ${ARG_LIBS} GTest::gtest GTest::gmock)
  set(labels "${leaf}")
  if(NOT top STREQUAL leaf)
    list(APPEND labels "${top}")
  endif()
  # The test programs set their own environment (tests/PrivateHome.cpp,
  # tests/SanitizerDefaults.cpp): the discovered tests' properties are
  # passed on as a flat list, so a property can take only one value here.
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS per-test
               TIMEOUT ${VELTO_TEST_TIMEOUT})
  velto_test_parts(${target} SOURCES ${test_sources} LABELS "${labels}")
endfunction()

# velto_test_parts(<target> SOURCES files... LABELS labels):
# the same program also as a few tests of about two dozen of its tests each,
# split by GoogleTest's sharding. ctest runs them only when asked for the
# configuration "parts" (`make test` does, leaving out the tests labelled
# per-test). A sanitizer test program takes a quarter of a second to start,
# so one process per test spent more of a run starting programs than testing;
# a plain `ctest` still runs every test on its own, by name.
function(velto_test_parts target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LABELS" ${ARGN})
  set(count 0)
  foreach(source IN LISTS ARG_SOURCES)
    file(STRINGS "${source}" found REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
    list(LENGTH found found_count)
    math(EXPR count "${count} + ${found_count}")
  endforeach()
  math(EXPR parts "(${count} + ${VELTO_TESTS_PER_PART} - 1) / ${VELTO_TESTS_PER_PART}")
  if(parts LESS 1)
    set(parts 1)
  endif()
  math(EXPR last "${parts} - 1")
  foreach(index RANGE ${last})
    set(name "${target}.part${index}")
    add_test(NAME ${name} COMMAND ${target} CONFIGURATIONS parts)
    # A part holds two dozen tests, some of them minutes long on a busy
    # two-core machine: it has ctest's own limit, not one test's.
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${parts};GTEST_SHARD_INDEX=${index}"
      LABELS "${ARG_LABELS};parts"
      TIMEOUT 1500)
  endforeach()
endfunction()
