# Each area of the code is a static library made of every source file in its
# folder; each test file is its own executable, so one area can be built and
# tested without the others.

# velto_area(<target> <folder> [DEPENDS libs...])
function(velto_area target folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.qrc")
  list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
  if(sources)
    file(GLOB_RECURSE all_files CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.qrc")
    add_library(${target} STATIC ${all_files})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  else()
    # An area not yet written still takes part in the dependency graph.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# velto_tests(<folder> LIBS libs...): one GoogleTest executable per *Test.cpp.
function(velto_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS "${folder}/*Test.cpp")
  file(GLOB support_sources CONFIGURE_DEPENDS "${folder}/support/*.cpp" "${folder}/support/*.h")
  get_filename_component(area "${folder}" NAME)
  foreach(source IN LISTS test_sources)
    get_filename_component(name "${source}" NAME_WE)
    set(target "test_${area}_${name}")
    add_executable(${target} "${source}" ${support_sources} "${PROJECT_SOURCE_DIR}/tests/SanitizerDefaults.cpp")
    # Meta-object code only where a test declares its own QObject: it saves a
    # generator step and a compile for every other test.
    file(STRINGS "${source}" declares_qobject REGEX "Q_OBJECT|Q_GADGET")
    set(support_declares "")
    foreach(support IN LISTS support_sources)
      file(STRINGS "${support}" found REGEX "Q_OBJECT|Q_GADGET")
      list(APPEND support_declares ${found})
    endforeach()
    if(NOT declares_qobject AND NOT support_declares)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    endif()
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${target} PRIVATE VELTO_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}"
                                                 VELTO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
                 LABELS "${area}")
  endforeach()
endfunction()
