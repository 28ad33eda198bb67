# Makes the private home of one test run afresh, for the tests that are not
# test programs (those make their own, tests/PrivateHome.cpp): the Node.js
# peers and the installation test.
#   cmake -DROOT=<folder> -P PrivateHomeFolders.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()
file(REMOVE_RECURSE "${ROOT}")
foreach(folder home/.local/share home/.local/state home/.config home/.cache runtime)
  file(MAKE_DIRECTORY "${ROOT}/${folder}")
endforeach()
file(CHMOD "${ROOT}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
