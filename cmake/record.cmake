# The install record behind `make uninstall`: install rules that run first and last
# (install(CODE) in CMakeLists.txt) write, when the environment variable
# BATCHCALC_INSTALL_RECORD names a file, the prefix, DESTDIR, every file the install put
# in place and every directory it had to create, one a line:
#
#     prefix <TAB> /home/me/.local
#     destdir <TAB> /stage            (empty when the install was not staged)
#     file <TAB> /home/me/.local/bin/coinways
#     dir <TAB> /home/me/.local/share/man/man1
#
# `make install` sets the variable to build/install-record.txt; the test suite's installs
# and the package build do not, so they leave the record of the last `make install` alone.

# record_begin(DIRS): notes which of the directories DIRS (relative to the prefix) and
# their parents below the prefix exist before anything is installed.
function(record_begin dirs)
  if(NOT DEFINED ENV{BATCHCALC_INSTALL_RECORD})
    return()
  endif()
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(candidates "")
  foreach(dir IN LISTS dirs)
    while(NOT dir STREQUAL "" AND NOT dir STREQUAL ".")
      list(APPEND candidates "${dir}")
      get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES candidates)
  set(absent "")
  foreach(dir IN LISTS candidates)
    if(NOT IS_DIRECTORY "${root}/${dir}")
      list(APPEND absent "${dir}")
    endif()
  endforeach()
  set(BATCHCALC_ABSENT_DIRS "${absent}" PARENT_SCOPE)
endfunction()

# record_end(): writes the record from the files this install has put in place
# (CMAKE_INSTALL_MANIFEST_FILES) and the directories noted absent that exist now,
# the deepest first, so that they can be removed in that order.
function(record_end)
  if(NOT DEFINED ENV{BATCHCALC_INSTALL_RECORD})
    return()
  endif()
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(text "prefix\t${CMAKE_INSTALL_PREFIX}\ndestdir\t$ENV{DESTDIR}\n")
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    string(APPEND text "file\t${file}\n")
  endforeach()
  set(created "")
  foreach(dir IN LISTS BATCHCALC_ABSENT_DIRS)
    if(IS_DIRECTORY "${root}/${dir}")
      list(APPEND created "${dir}")
    endif()
  endforeach()
  list(SORT created ORDER DESCENDING) # a directory sorts after its parent
  foreach(dir IN LISTS created)
    string(APPEND text "dir\t${CMAKE_INSTALL_PREFIX}/${dir}\n")
  endforeach()
  file(WRITE "$ENV{BATCHCALC_INSTALL_RECORD}" "${text}")
  message(STATUS "Install recorded in $ENV{BATCHCALC_INSTALL_RECORD}")
endfunction()
