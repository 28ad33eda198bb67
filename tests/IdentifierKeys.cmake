# No table or set of the code is keyed by QUuid itself: Qt's qHash(QUuid)
# folds an identifier's words with XOR, so identifiers chosen by a peer
# collide under every seed. The precompiled header makes such a table fail
# to compile; this check covers a build without it, and the standard
# library's tables. Run as: cmake -DSOURCE_DIR=<source folder> -P IdentifierKeys.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(found "")
foreach(folder VeltoCore app mcp searchprovider tests bench)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  foreach(file IN LISTS files)
    if(file MATCHES "/foundation/UuidKeyGuard\\.h$")
      continue()
    endif()
    file(STRINGS "${file}" lines REGEX "QUuid" ENCODING UTF-8)
    foreach(line IN LISTS lines)
      if(line MATCHES "(QSet|QHash|QMultiHash|QCache|unordered_set|unordered_map|unordered_multimap)[ \t]*<[ \t]*((std::pair|QPair|std::tuple)[ \t]*<[^>]*)?QUuid")
        file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
        string(REPLACE ";" "," line "${line}")
        list(APPEND found "${relative}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(found)
  list(JOIN found "\n  " listing)
  message(FATAL_ERROR "Keyed by QUuid (key these by velto::IdKey: IdSet, IdTable, IdMultiTable):\n  ${listing}")
endif()
