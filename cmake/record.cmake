# The install record behind `make uninstall`. When the environment variable
# BATCHCALC_INSTALL_RECORDS names a folder called install-records (the Makefile gives
# BUILD/install-records), the install rules that run first and after each file
# (install(CODE) in CMakeLists.txt) keep there the record of this install's destination,
# rewritten whole (a new file renamed over the old) after every file put in place, so
# that an install that fails half-way leaves the record of what it did install. The test
# suite's installs and the package build do not set the variable and leave the records
# alone. The format (HACKING.md, "Install records"), paths below the prefix relative:
#
#     batchcalc install record 1
#     destdir <TAB> /stage                      (empty when the install was not staged)
#     prefix <TAB> /usr/local
#     real <TAB> /stage/usr/local               (DESTDIR and prefix, every link resolved)
#     made <TAB> 2                              (the last 2 names of /stage/usr/local were
#                                                created by the install)
#     dir <TAB> share/man/man1                  (created by the install, deepest first)
#     file <TAB> SIZE <TAB> SHA-256 <TAB> bin/coinways
#
# The record is KEY.txt, KEY the SHA-256 of "DESTDIR\nprefix" (cmake/uninstall.sh checks
# the lines against it). Only the fixed names of this project's files and directories
# are ever written below the prefix; the prefix and DESTDIR are kept out of CMake lists
# (a list splits at ';' and joins at '[').
cmake_policy(VERSION 3.20) # inside the policy scope of include()

# The directories an install fills, relative to the prefix, the deepest first.
set(record_dir_names share/man/man1 share/man share bin)

# record_normal(VAR): VAR without . and .. names, repeated '/' or a final '/'.
macro(record_normal var)
  cmake_path(NORMAL_PATH ${var})
  string(REGEX REPLACE "(.)/$" "\\1" ${var} "${${var}}")
endmacro()

# record_begin(): notes the destination, what an earlier record of it holds, and which
# of the directories below it are not there yet; writes the record of nothing installed.
macro(record_begin)
  set(record_on FALSE)
  if(DEFINED ENV{BATCHCALC_INSTALL_RECORDS})
    set(record_on TRUE)
    set(record_folder "$ENV{BATCHCALC_INSTALL_RECORDS}")
    set(record_destdir "$ENV{DESTDIR}")
    set(record_prefix "${CMAKE_INSTALL_PREFIX}")
    get_filename_component(record_base "${record_folder}" NAME)
    if(NOT record_base STREQUAL "install-records" OR NOT IS_ABSOLUTE "${record_folder}" OR IS_SYMLINK "${record_folder}")
      message(FATAL_ERROR "install: records are kept in BUILD/install-records, not in ${record_folder}; nothing installed")
    endif()
    if("${record_destdir}${record_prefix}" MATCHES "\n")
      message(FATAL_ERROR "install: a prefix or DESTDIR holding a line break cannot be recorded; nothing installed")
    endif()
    if(NOT IS_ABSOLUTE "${record_prefix}" OR (NOT record_destdir STREQUAL "" AND NOT IS_ABSOLUTE "${record_destdir}"))
      message(FATAL_ERROR "install: the prefix and DESTDIR must be absolute to be recorded; nothing installed")
    endif()
    record_normal(record_prefix)
    if(NOT record_destdir STREQUAL "")
      record_normal(record_destdir)
    endif()
    set(record_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    string(SHA256 record_key "${record_destdir}\n${record_prefix}")
    set(record_file "${record_folder}/${record_key}.txt")
    set(record_head "batchcalc install record 1\ndestdir\t${record_destdir}\nprefix\t${record_prefix}\n")
    # What an earlier install into this destination created stays the install's.
    set(record_made 0)
    set(record_absent "")
    if(EXISTS "${record_file}")
      file(READ "${record_file}" record_old)
      string(FIND "${record_old}" "${record_head}" at)
      if(NOT at EQUAL 0)
        message(FATAL_ERROR "install: ${record_file} is not the record of this destination; nothing installed")
      endif()
      if(record_old MATCHES "\nmade\t([0-9]+)\n")
        set(record_made "${CMAKE_MATCH_1}")
      endif()
      foreach(dir IN LISTS record_dir_names)
        string(FIND "${record_old}" "\ndir\t${dir}\n" at)
        if(at GREATER -1)
          list(APPEND record_absent "${dir}")
        endif()
      endforeach()
    endif()
    foreach(dir IN LISTS record_dir_names)
      if(NOT IS_DIRECTORY "${record_root}/${dir}")
        list(APPEND record_absent "${dir}")
      endif()
    endforeach()
    # The names at the end of DESTDIR and prefix that are not there yet.
    set(path "${record_destdir}${record_prefix}")
    set(made 0)
    while(NOT EXISTS "${path}" AND NOT IS_SYMLINK "${path}" AND NOT path STREQUAL "/")
      math(EXPR made "${made} + 1")
      get_filename_component(path "${path}" DIRECTORY)
    endwhile()
    if(made GREATER record_made)
      set(record_made ${made})
    endif()
    set(record_files "")
    file(MAKE_DIRECTORY "${record_folder}")
    record_write()
  endif()
endmacro()

# record_write(): the record of what is installed so far, written atomically.
macro(record_write)
  set(text "${record_head}")
  if(EXISTS "${record_root}")
    file(REAL_PATH "${record_root}" real)
    string(APPEND text "real\t${real}\n")
  endif()
  if(record_made GREATER 0)
    string(APPEND text "made\t${record_made}\n")
  endif()
  foreach(dir IN LISTS record_dir_names)
    if(dir IN_LIST record_absent AND IS_DIRECTORY "${record_root}/${dir}")
      string(APPEND text "dir\t${dir}\n")
    endif()
  endforeach()
  string(APPEND text "${record_files}")
  file(WRITE "${record_file}.new" "${text}")
  file(RENAME "${record_file}.new" "${record_file}")
endmacro()

# record_file(NAME): NAME (relative to the prefix) is in place: its size and digest join
# the record.
macro(record_file name)
  if(record_on)
    set(path "${record_root}/${name}")
    file(SIZE "${path}" size)
    file(SHA256 "${path}" digest)
    string(APPEND record_files "file\t${size}\t${digest}\t${name}\n")
    record_write()
  endif()
endmacro()

# record_end(): says where the record is.
macro(record_end)
  if(record_on)
    message(STATUS "Install recorded in ${record_file}")
  endif()
endmacro()
