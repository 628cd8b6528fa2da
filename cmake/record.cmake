# The install records behind `make uninstall`: install rules that run first and last
# (install(CODE) in CMakeLists.txt) write, when the environment variable
# BATCHCALC_INSTALL_RECORDS names a folder, one record per install destination there. A
# record holds the prefix, DESTDIR, every file the install put in place and every
# directory below the prefix that an install into that destination had to create, one a
# line, each path absolute:
#
#     prefix <TAB> /home/me/.local
#     destdir <TAB> /stage            (empty when the install was not staged)
#     file <TAB> /home/me/.local/bin/coinways
#     dir <TAB> /home/me/.local/share/man/man1
#
# The record of the destination (DESTDIR, prefix) is the file KEY.txt, KEY the SHA-1 of
# "DESTDIR\nprefix", so that installs into other prefixes keep their own records; the file
# `order` lists the keys, the latest install last. `make install` sets the variable to
# build/install-records; the test suite's installs and the package build do not, so they
# leave the records of `make install` alone.
#
# Paths are kept out of CMake lists (a list splits at every ';' outside square brackets,
# so one '[' in a name would join all the paths after it): they are read and written a
# line at a time, and carried in lists with '[', ']' and ';' replaced by control
# characters (record_encode, record_decode).
cmake_policy(VERSION 3.20) # inside the policy scope of include()

string(ASCII 1 record_lb)
string(ASCII 2 record_rb)
string(ASCII 3 record_semi)
macro(record_encode var)
  string(REPLACE "[" "${record_lb}" ${var} "${${var}}")
  string(REPLACE "]" "${record_rb}" ${var} "${${var}}")
  string(REPLACE ";" "${record_semi}" ${var} "${${var}}")
endmacro()
macro(record_decode var)
  string(REPLACE "${record_lb}" "[" ${var} "${${var}}")
  string(REPLACE "${record_rb}" "]" ${var} "${${var}}")
  string(REPLACE "${record_semi}" ";" ${var} "${${var}}")
endmacro()

# record_lines(FILE OUT): the lines of FILE, each encoded, as a list in OUT.
function(record_lines file out)
  file(READ "${file}" text)
  record_encode(text)
  string(REPLACE "\n" ";" lines "${text}")
  list(FILTER lines EXCLUDE REGEX "^$")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# record_read(FILE): sets record_prefix, record_destdir, record_files and record_dirs (the
# paths encoded) from the record FILE; a line it cannot read is fatal.
function(record_read file)
  record_lines("${file}" lines)
  set(prefix "")
  set(destdir "")
  set(have_prefix FALSE)
  set(files "")
  set(dirs "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^prefix\t(/.*)$")
      set(prefix "${CMAKE_MATCH_1}")
      set(have_prefix TRUE)
    elseif(line MATCHES "^destdir\t(/.*)?$")
      set(destdir "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^(file|dir)\t(/.*)$")
      list(APPEND ${CMAKE_MATCH_1}s "${CMAKE_MATCH_2}")
    else()
      record_decode(line)
      message(FATAL_ERROR "${file}: unreadable line '${line}'; nothing removed")
    endif()
  endforeach()
  if(NOT have_prefix)
    message(FATAL_ERROR "${file}: no absolute prefix recorded; nothing removed")
  endif()
  record_decode(prefix)
  record_decode(destdir)
  set(record_prefix "${prefix}" PARENT_SCOPE)
  set(record_destdir "${destdir}" PARENT_SCOPE)
  set(record_files "${files}" PARENT_SCOPE)
  set(record_dirs "${dirs}" PARENT_SCOPE)
endfunction()

# record_key(DESTDIR PREFIX OUT): the name of the destination's record.
function(record_key destdir prefix out)
  string(SHA1 key "${destdir}\n${prefix}")
  set(${out} "${key}" PARENT_SCOPE)
endfunction()

# record_order(FOLDER OUT): the keys listed in FOLDER/order, the latest install last.
function(record_order folder out)
  set(keys "")
  if(EXISTS "${folder}/order")
    record_lines("${folder}/order" keys)
  endif()
  set(${out} "${keys}" PARENT_SCOPE)
endfunction()

# record_write(FOLDER KEY PREFIX DESTDIR FILES DIRS): writes the record KEY.txt (FILES and
# DIRS encoded lists, each given as one argument) and puts KEY last in FOLDER/order.
function(record_write folder key prefix destdir file_list dir_list)
  set(text "prefix\t${prefix}\ndestdir\t${destdir}\n")
  foreach(kind IN ITEMS file dir)
    foreach(path IN LISTS ${kind}_list)
      record_decode(path)
      string(APPEND text "${kind}\t${path}\n")
    endforeach()
  endforeach()
  file(WRITE "${folder}/${key}.txt" "${text}")
  record_order("${folder}" keys)
  list(REMOVE_ITEM keys "${key}")
  list(APPEND keys "${key}")
  list(JOIN keys "\n" text)
  file(WRITE "${folder}/order" "${text}\n")
endfunction()

# record_forget(FOLDER KEY): deletes the record KEY.txt and takes KEY out of the order; the
# folder goes when nothing is left in it.
function(record_forget folder key)
  file(REMOVE "${folder}/${key}.txt")
  record_order("${folder}" keys)
  list(REMOVE_ITEM keys "${key}")
  if(keys)
    list(JOIN keys "\n" text)
    file(WRITE "${folder}/order" "${text}\n")
  else()
    file(REMOVE "${folder}/order")
    execute_process(COMMAND rmdir "${folder}" RESULT_VARIABLE ignored ERROR_QUIET)
  endif()
endfunction()

# record_absolute(VAR): VAR made absolute against the working folder, without . and ..
# and without a final '/'; an empty VAR stays empty.
macro(record_absolute var)
  if(NOT "${${var}}" STREQUAL "")
    cmake_path(ABSOLUTE_PATH ${var} NORMALIZE)
    string(REGEX REPLACE "(.)/$" "\\1" ${var} "${${var}}")
  endif()
endmacro()

# record_begin(DIRS): notes which of the directories DIRS (relative to the prefix) and
# their parents below the prefix exist before anything is installed.
function(record_begin dirs)
  if(NOT DEFINED ENV{BATCHCALC_INSTALL_RECORDS})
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

# record_end(): writes the destination's record from the files this install has put in
# place (CMAKE_INSTALL_MANIFEST_FILES) and the directories noted absent that exist now,
# together with what an earlier record of the same destination holds and is still there
# (so that installing twice keeps the directories the first install created), the deepest
# directory first, so that they can be removed in that order.
function(record_end)
  if(NOT DEFINED ENV{BATCHCALC_INSTALL_RECORDS})
    return()
  endif()
  set(folder "$ENV{BATCHCALC_INSTALL_RECORDS}")
  set(prefix "${CMAKE_INSTALL_PREFIX}")
  set(destdir "$ENV{DESTDIR}")
  record_absolute(folder)
  record_absolute(prefix)
  record_absolute(destdir)
  if("${prefix}${destdir}" MATCHES "\n")
    message(FATAL_ERROR "a prefix or DESTDIR holding a line break cannot be recorded")
  endif()
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

  # The manifest, the paths joined by ';', split at ';' alone: brackets encoded, the
  # separators kept.
  set(manifest "${CMAKE_INSTALL_MANIFEST_FILES}")
  record_encode(manifest)
  string(REPLACE "${record_semi}" ";" manifest "${manifest}")
  set(files "")
  foreach(file IN LISTS manifest)
    record_decode(file)
    cmake_path(NORMAL_PATH file)
    if(NOT IS_ABSOLUTE "${file}")
      set(file "${prefix}/${file}")
    endif()
    record_encode(file)
    list(APPEND files "${file}")
  endforeach()
  set(dirs "")
  foreach(dir IN LISTS BATCHCALC_ABSENT_DIRS)
    if(IS_DIRECTORY "${root}/${dir}")
      set(path "${prefix}/${dir}")
      record_encode(path)
      list(APPEND dirs "${path}")
    endif()
  endforeach()

  record_key("${destdir}" "${prefix}" key)
  if(EXISTS "${folder}/${key}.txt")
    record_read("${folder}/${key}.txt")
    foreach(kind IN ITEMS file dir)
      foreach(path IN LISTS record_${kind}s)
        set(there "${path}")
        record_decode(there)
        if(EXISTS "${destdir}${there}" OR IS_SYMLINK "${destdir}${there}")
          list(APPEND ${kind}s "${path}")
        endif()
      endforeach()
    endforeach()
  endif()
  list(REMOVE_DUPLICATES files)
  list(REMOVE_DUPLICATES dirs)
  list(SORT dirs ORDER DESCENDING) # a directory sorts after its parent
  file(MAKE_DIRECTORY "${folder}")
  record_write("${folder}" "${key}" "${prefix}" "${destdir}" "${files}" "${dirs}")
  message(STATUS "Install recorded in ${folder}/${key}.txt")
endfunction()
