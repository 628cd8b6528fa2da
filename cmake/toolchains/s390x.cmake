# Debian's s390x: cmake -S . -B build-s390x --toolchain cmake/toolchains/s390x.cmake
set(BATCHCALC_TRIPLET s390x-linux-gnu)
set(BATCHCALC_PROCESSOR s390x)
set(BATCHCALC_QEMU s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
