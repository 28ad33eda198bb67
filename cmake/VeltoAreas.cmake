# Each area of the code is a static library made of every source file in its
# folder, and each test folder is one executable, so one area can be built and
# tested without the others.

# Precompiled headers: the Qt and standard headers nearly every file of an
# area includes, compiled once per target instead of once per file.
set(VELTO_PCH_CORE
  <QByteArray> <QString> <QStringList> <QList> <QHash> <QMap> <QSet> <QVariant>
  <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue> <QDateTime> <QUuid>
  <QFile> <QFileInfo> <QDir> <QObject> <QPointer> <QTimer>
  <algorithm> <functional> <memory> <optional> <utility> <vector>)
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
  endif()
  set(${out} ${target} PARENT_SCOPE)
endfunction()

function(velto_precompile target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(NOT VELTO_PRECOMPILED_HEADERS)
    return()
  endif()
  set(flavour core)
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links AND "${links}" MATCHES "Qt6::Widgets|velto_app(editor|binder|panels|window|shell|compile|settings)")
    set(flavour widgets)
  endif()
  if(ARG_TESTS)
    set(flavour ${flavour}_tests)
  endif()
  velto_pch_flavour(${flavour} shared)
  target_precompile_headers(${target} REUSE_FROM ${shared})
  if(flavour MATCHES "widgets")
    # The spelling library brings -pthread (and with it _REENTRANT) to every
    # target above the editor; one shared header is valid only if all agree.
    target_compile_options(${target} PRIVATE -pthread)
  endif()
endfunction()

# Source files, relative to the source folder, that a unity build (see
# VELTO_UNITY_BUILD) compiles on their own rather than in a batch: for a file
# whose macros or `using namespace` would leak into the files after it.
set(VELTO_UNITY_SKIP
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
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.qrc")
  list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
  if(sources)
    file(GLOB_RECURSE all_files CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.qrc")
    add_library(${target} STATIC ${all_files})
    velto_unity_skip(${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    velto_precompile(${target})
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
  add_executable(${target} ${test_sources} ${support_sources} "${PROJECT_SOURCE_DIR}/tests/SanitizerDefaults.cpp")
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
  set(labels "${leaf}")
  if(NOT top STREQUAL leaf)
    list(APPEND labels "${top}")
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
               LABELS "${labels}"
               TIMEOUT ${VELTO_TEST_TIMEOUT})
endfunction()
