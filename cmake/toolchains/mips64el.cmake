# Debian's mips64el: cmake -S . -B build-mips64el --toolchain cmake/toolchains/mips64el.cmake
set(BATCHCALC_TRIPLET mips64el-linux-gnuabi64)
set(BATCHCALC_PROCESSOR mips64)
set(BATCHCALC_QEMU mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
