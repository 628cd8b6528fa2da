# Debian's armhf: cmake -S . -B build-armhf --toolchain cmake/toolchains/armhf.cmake
set(BATCHCALC_TRIPLET arm-linux-gnueabihf)
set(BATCHCALC_PROCESSOR arm)
set(BATCHCALC_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
