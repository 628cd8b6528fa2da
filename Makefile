# Short forms of the CMake commands, with GNU make's conventions (`make help` lists them).
# Every variable reaches the commands through the environment, never as text of a shell
# command, so a prefix holding a space, ';', '$', a quote or a backtick installs into
# exactly that folder (a line break is refused). A value given on the command line or in
# the environment is taken as written, '$' included. CMAKE_FLAGS is split at blanks.
PREFIX ?= /usr/local
prefix ?= $(PREFIX)
BUILD ?= build
CMAKE_FLAGS ?=
srcdir ?= .
FORCE ?=

# given(VAR): whether VAR came from the command line or the environment
given = $(filter command% environment%,$(origin $(1)))
# raw(VAR): VAR as given, or as this file sets it
raw = $(if $(call given,$(1)),$(value $(1)),$($(1)))
export BATCHCALC_SRC := $(call raw,srcdir)
export BATCHCALC_BUILD := $(call raw,BUILD)
export BATCHCALC_CMAKE_FLAGS := $(call raw,CMAKE_FLAGS)
export BATCHCALC_PREFIX := $(if $(call given,prefix),$(value prefix),$(call raw,PREFIX))
export BATCHCALC_DESTDIR := $(call raw,DESTDIR)
export BATCHCALC_FORCE := $(call raw,FORCE)
# An uninstall that names prefix= (or PREFIX=) or DESTDIR= removes that install.
export BATCHCALC_PREFIX_GIVEN := $(call given,prefix)$(call given,PREFIX)
export BATCHCALC_DESTDIR_GIVEN := $(call given,DESTDIR)
# Make's own DESTDIR stays out of CMake's way: cmake/install.sh passes it, made absolute.
unexport DESTDIR

# mine: a build folder that another user owns is theirs to configure and build
mine = if [ -e "$$BATCHCALC_BUILD" ] && [ ! -O "$$BATCHCALC_BUILD" ]; then \
	  echo "$@: $$BATCHCALC_BUILD belongs to another user, who configures and builds it" >&2; exit 1; fi

.PHONY: help all configure programs check test install install-strip uninstall deb bench clean distclean
all: configure
	cmake --build "$$BATCHCALC_BUILD" -j

help:
	@echo 'make                          build everything, the test suite too, into build/'
	@echo 'make check                    build and run the test suite (make test too)'
	@echo 'make install prefix=DIR       build and install the programs and pages into DIR'
	@echo '                              (PREFIX=DIR is the same; /usr/local by default)'
	@echo 'make install-strip            the same with the programs stripped'
	@echo 'make uninstall                remove the install recorded in BUILD'
	@echo 'make uninstall prefix=DIR     remove the install into DIR (even unrecorded)'
	@echo 'make deb                      build BUILD/batchcalc_VERSION-1_ARCH.deb'
	@echo 'make bench                    run the benchmarks (bench/run.py)'
	@echo 'make clean                    remove BUILD'
	@echo 'make distclean                remove BUILD and every build*/ folder of the tree'
	@echo 'Variables: prefix, DESTDIR (stage below another root), BUILD (the build folder,'
	@echo 'build/ by default), CMAKE_FLAGS (options for the configuration, split at'
	@echo 'blanks), FORCE=1 (uninstall without a record or a build).'

configure:
	@$(mine)
	@sh "$$BATCHCALC_SRC/cmake/install.sh" --configure

# What an install needs. In a build folder that another user owns (sudo make install),
# nothing is configured or built: what is built there is installed.
programs:
	@if [ -e "$$BATCHCALC_BUILD" ] && [ ! -O "$$BATCHCALC_BUILD" ]; then \
	  [ -f "$$BATCHCALC_BUILD/cmake_install.cmake" ] || { \
	    echo "install: $$BATCHCALC_BUILD is not built; build it first, as its owner (make)" >&2; exit 1; }; \
	else \
	  $(MAKE) --no-print-directory configure && \
	  cmake --build "$$BATCHCALC_BUILD" -j --target programs; \
	fi

check: all
	@[ -f "$$BATCHCALC_BUILD/CTestTestfile.cmake" ] || { \
	  echo "check: $$BATCHCALC_BUILD was configured without the test suite (-DBUILD_TESTING=OFF, or no python3): no test to run" >&2; exit 1; }
	ctest --test-dir "$$BATCHCALC_BUILD" --no-tests=error --output-on-failure -j "$$(nproc 2>/dev/null || echo 1)"

test: check

install: programs
	@sh "$$BATCHCALC_SRC/cmake/install.sh"

install-strip: programs
	@sh "$$BATCHCALC_SRC/cmake/install.sh" --strip

uninstall:
	@sh "$$BATCHCALC_SRC/cmake/uninstall.sh"

deb: programs
	cd "$$BATCHCALC_BUILD" && cpack -G DEB

bench: all
	python3 "$$BATCHCALC_SRC/bench/run.py" --build "$$BATCHCALC_BUILD"

clean:
	rm -rf -- "$$BATCHCALC_BUILD"

# BUILD, and every build/ and build-*/ folder of this source tree, with the install
# records in them: each only when it is a build folder of this source tree.
distclean:
	@sh "$$BATCHCALC_SRC/cmake/install.sh" --distclean
