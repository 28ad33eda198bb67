# The project model points down only: its files include the model itself,
# VeltoCore and the archive library, never a folder of the application above
# it, and no widget. Run as: cmake -DSOURCE_DIR=<source folder> -P ModelIncludes.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(found "")
file(GLOB_RECURSE files "${SOURCE_DIR}/app/model/*.cpp" "${SOURCE_DIR}/app/model/*.h")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include" ENCODING UTF-8)
  foreach(line IN LISTS lines)
    set(climbs FALSE)
    if(line MATCHES "\"app/([^/\"]+)/" AND NOT CMAKE_MATCH_1 MATCHES "^(model|archive)$")
      set(climbs TRUE)
    elseif(line MATCHES "<(QtWidgets/)?Q(Widget|Dialog|MainWindow|Application|Menu|AbstractButton|PushButton|LineEdit|PlainTextEdit|TextEdit|Label|Layout|BoxLayout|ScrollArea|Splitter)[A-Za-z]*>"
           OR line MATCHES "<QtWidgets")
      set(climbs TRUE)
    endif()
    if(climbs)
      file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
      list(APPEND found "${relative}: ${line}")
    endif()
  endforeach()
endforeach()

if(found)
  list(JOIN found "\n  " listing)
  message(FATAL_ERROR "The model includes what lies above it (move what it needs into app/model or VeltoCore):\n  ${listing}")
endif()
