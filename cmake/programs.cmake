# The nine programs, each one folder PROGRAM/ with PROGRAM/PROGRAM.cpp and man/PROGRAM.1:
# the one list of them, for CMakeLists.txt and for cmake/uninstall.cmake.
set(PROGRAMS factdigits lcgcycle divclass binomial matchain romancount swapcount coinways polyprint)
