# Every file the program writes whole goes through its atomic writer
# (VeltoCore/foundation/AtomicFile: write, check, flush to the disk, rename),
# which leaves the old file when a write fails. QSaveFile is not used: on a
# full disk Qt 6.4's commit() answered true for a small file and left it
# empty. QFile::copy is not used either: it flushes nothing to the disk.
# Run as: cmake -DSOURCE_DIR=<source folder> -P AtomicWrites.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE sources "${SOURCE_DIR}/VeltoCore/*.cpp" "${SOURCE_DIR}/VeltoCore/*.h" "${SOURCE_DIR}/app/*.cpp"
     "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/mcp/*.cpp" "${SOURCE_DIR}/mcp/*.h")
list(FILTER sources EXCLUDE REGEX "/node_modules/")
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "QSaveFile|QFile::copy\\(")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
    string(STRIP "${line}" line)
    list(APPEND found "${relative}: ${line}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " listed)
  message(FATAL_ERROR "Files written around the atomic writer:\n  ${listed}")
endif()
