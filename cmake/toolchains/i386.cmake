# Debian's i386: cmake -S . -B build-i386 --toolchain cmake/toolchains/i386.cmake
set(BATCHCALC_TRIPLET i686-linux-gnu)
set(BATCHCALC_PROCESSOR i686)
set(BATCHCALC_QEMU i386)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
