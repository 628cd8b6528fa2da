# Debian's ppc64el: cmake -S . -B build-ppc64el --toolchain cmake/toolchains/ppc64el.cmake
set(BATCHCALC_TRIPLET powerpc64le-linux-gnu)
set(BATCHCALC_PROCESSOR ppc64le)
set(BATCHCALC_QEMU ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
