# Short forms of the CMake commands, with GNU make's conventions:
#   make                          build everything, test suite included, into build/
#   make check                    build and run the test suite on all cores (make test too)
#   make install prefix=DIR       build and install the nine programs and their pages
#                                 (PREFIX=DIR is the same; /usr/local by default)
#   make install-strip            the same with the programs stripped
#   make uninstall                remove what the latest make install put in place
#   make uninstall prefix=DIR     remove the install into DIR (also without a build)
#   make deb                      build build/batchcalc_VERSION-1_ARCH.deb
# DESTDIR=/stage stages an install below another root. BUILD=DIR builds elsewhere, and
# CMAKE_FLAGS are given to the configuration (CMAKE_FLAGS=-DBUILD_TESTING=OFF builds and
# installs without the test suite and without Python). A relative prefix or DESTDIR is
# taken from the folder make runs in. Every install is recorded in BUILD/install-records/
# (cmake/record.cmake), and uninstall removes what the record says (cmake/uninstall.cmake).
PREFIX ?= /usr/local
prefix ?= $(PREFIX)
BUILD ?= build
CMAKE_FLAGS ?=
srcdir ?= .
# absolute(PATH): PATH, or CURDIR/PATH when it is relative; empty stays empty. (Make's own
# abspath would split a name with a space in it.)
absolute = $(if $(1),$(if $(filter /%,$(firstword $(1))),$(1),$(CURDIR)/$(1)))
INSTALL_RECORDS ?= $(call absolute,$(BUILD))/install-records
# Whether prefix= (or PREFIX=) and DESTDIR= were given, on the command line or in the
# environment: an uninstall that names them removes that install, not the latest.
prefix_given = $(filter-out file,$(origin prefix))$(filter-out file,$(origin PREFIX))
destdir_given = $(filter-out undefined,$(origin DESTDIR))
install_env = BATCHCALC_INSTALL_RECORDS="$(INSTALL_RECORDS)" DESTDIR="$(call absolute,$(DESTDIR))"

.PHONY: all configure programs check test install install-strip uninstall deb bench clean
all: configure
	cmake --build "$(BUILD)" -j

configure:
	cmake -S "$(srcdir)" -B "$(BUILD)" -DCMAKE_INSTALL_PREFIX="$(call absolute,$(prefix))" $(CMAKE_FLAGS)

programs: configure
	cmake --build "$(BUILD)" -j --target programs

check: all
	ctest --test-dir "$(BUILD)" --output-on-failure -j "$$(nproc 2>/dev/null || echo 1)"

test: check

install: programs
	$(install_env) cmake --install "$(BUILD)" --prefix "$(call absolute,$(prefix))"

install-strip: programs
	$(install_env) cmake --install "$(BUILD)" --prefix "$(call absolute,$(prefix))" --strip

uninstall:
	$(if $(destdir_given),DESTDIR="$(call absolute,$(DESTDIR))") \
	  cmake -P "$(srcdir)/cmake/uninstall.cmake" "$(INSTALL_RECORDS)" $(if $(prefix_given),"$(call absolute,$(prefix))")

deb: programs
	cd "$(BUILD)" && cpack -G DEB

bench: all
	python3 "$(srcdir)/bench/run.py" --build "$(BUILD)"

clean:
	rm -rf "$(BUILD)"
