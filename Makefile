# Top-level commands. Each installs the Debian packages it needs and that
# are missing (apt-get, as root or through sudo), configures, builds, runs.
# `make run` and `make gui` need only the two programs; `make test` adds
# what the tests and benchmarks need.

BUILD    ?= build
# Building and running the two programs.
PACKAGES_RUN := cmake ninja-build g++
# The desktop program with Qt's own Polish texts (file dialogs, standard
# buttons); the report window's web view with fonts of the metrics its
# document asks for (Arial), printing, the mail client's call (xdg-email).
PACKAGES_RUN += qt6-base-dev libgl-dev qt6-webengine-dev qt6-translations-l10n fonts-liberation2 xdg-utils
# The Debian package (`make deb`): its library dependencies are worked out by dpkg-shlibdeps.
PACKAGES_DEB := dpkg-dev
# Only the tests and benchmarks: GoogleTest, Google Benchmark; Xvfb to look at
# the windows without a desktop, pdftotext for the test of printing to PDF.
PACKAGES_TEST := libgtest-dev libbenchmark-dev xvfb poppler-utils
# The report document checked in a real browser (headless, driven by Selenium).
PACKAGES_TEST += chromium chromium-driver python3-selenium
# Sanitizers and fuzzing only (`make sanitize`, `make fuzz`): clang and its
# runtime libraries, libFuzzer among them.
PACKAGES_FUZZ := cmake ninja-build libgtest-dev clang libclang-rt-dev
# The console program for Windows (`make windows`): Debian's mingw-w64 cross
# compiler, zip to pack it; its tests (`make test-windows`) add GoogleTest's
# sources, built with that compiler, and wine to run them.
PACKAGES_WINDOWS := cmake ninja-build g++-mingw-w64-x86-64-posix zip
PACKAGES_WINDOWS_TEST := googletest wine64
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMT940ZK_WERROR=ON -DMT940ZK_GUI=ON
PROGRAMS := mt940zk-cli mt940zk
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# A compiler cache, when the machine has one, makes rebuilds of other checkouts quick.
CCACHE   := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE)
endif
# The example's paths go into the settings file whole, so that `make gui`
# finds them from any folder.
PRZYKLAD := $(abspath $(BUILD))/przyklad

# The Windows build: its own folder, the toolchain file of the project, no
# window and no benchmarks. wine keeps its Windows (registry, drive C:) in a
# prefix of its own inside that folder, made at its first start.
BUILD_WIN ?= build-windows
WIN_FLAGS ?= -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release -DMT940ZK_WERROR=ON \
             -DMT940ZK_GUI=OFF -DMT940ZK_BENCH=OFF
ifneq ($(CCACHE),)
WIN_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE)
endif
WINE        := /usr/lib/wine/wine64
WINESERVER  := /usr/lib/wine/wineserver
WINE_ENV     = WINEPREFIX=$(abspath $(BUILD_WIN))/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=

# The sanitizer and fuzz build: clang, AddressSanitizer + UndefinedBehaviorSanitizer,
# coverage for libFuzzer; no window, no benchmarks.
BUILD_SAN ?= build-san
SAN_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMT940ZK_WERROR=ON -DMT940ZK_GUI=OFF -DMT940ZK_BENCH=OFF \
             -DMT940ZK_SANITIZE=ON -DMT940ZK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
ifneq ($(CCACHE),)
SAN_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE)
endif
# Any finding of a sanitizer fails the run at once, with its stack.
export ASAN_OPTIONS ?= halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS ?= halt_on_error=1:print_stacktrace=1
FUZZ_CELE    := konwersja csv strony_kodowe kwoty_daty raport
FUZZ_SEKUNDY ?= 60
# What CI gives each fuzz target after the sanitizer tests.
FUZZ_SEKUNDY_CI ?= 30

.PHONY: all deps deps-run deps-fuzz configure configure-run programs build test run gui deb bench sanitize fuzz \
        sanitize-fuzz deps-windows deps-windows-test windows test-windows clean

all: build

# Installs the packages of $(1) that are missing, showing apt's progress.
define zainstaluj
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" != 0 ] && ! command -v sudo >/dev/null; then \
	    echo "Brakujące pakiety:$$missing" >&2; \
	    echo "Instalacja wymaga uprawnień roota lub sudo: apt-get install$$missing" >&2; exit 1; \
	  fi; \
	  echo "Instalowanie pakietów Debiana (apt-get$(if $(SUDO), przez sudo)):$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps-fuzz:
	$(call zainstaluj,$(PACKAGES_FUZZ))

deps-run:
	$(call zainstaluj,$(PACKAGES_RUN))

deps:
	$(call zainstaluj,$(PACKAGES_RUN) $(PACKAGES_DEB) $(PACKAGES_TEST))

# The programs alone need no GoogleTest or Benchmark; a folder already set
# up with the tests builds the programs just as well.
configure-run: deps-run
	@[ -f $(BUILD)/build.ninja ] || \
	  cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DMT940ZK_TESTS=OFF -DMT940ZK_BENCH=OFF

configure: deps
	@[ -f $(BUILD)/build.ninja ] && grep -q '^MT940ZK_TESTS:BOOL=ON$$' $(BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DMT940ZK_TESTS=ON -DMT940ZK_BENCH=ON

programs: configure-run
	cmake --build $(BUILD) --target $(PROGRAMS)

build: configure
	cmake --build $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure

# Converts the bundled example statement end to end with the console program.
run: programs
	@mkdir -p $(PRZYKLAD)
	@cp examples/bgz_przyklad.sta $(PRZYKLAD)/  # the run keeps backups beside its input
	$(BUILD)/mt940zk-cli -h -in $(PRZYKLAD)/bgz_przyklad.sta -out $(PRZYKLAD)/bgz_przyklad.txt -f 14; \
	  kod=$$?; echo "kod wyjścia: $$kod"; [ $$kod -eq 0 ] || [ $$kod -eq 3 ] || exit $$kod
	@echo "--- $(PRZYKLAD)/bgz_przyklad.txt (Windows-1250, pokazany w UTF-8) ---"
	@iconv -f CP1250 -t UTF-8 $(PRZYKLAD)/bgz_przyklad.txt | tr '\t' '|' | tr -d '\r'

# Opens the desktop window.
gui: programs
	$(BUILD)/mt940zk

# The Debian package of both programs, in $(BUILD); install it with
# `sudo apt install ./$(BUILD)/mt940zk_*.deb`.
deb: programs
	$(call zainstaluj,$(PACKAGES_DEB))
	cd $(BUILD) && cpack -G DEB

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

$(BUILD_SAN)/build.ninja: CMakeLists.txt | deps-fuzz
	cmake -S . -B $(BUILD_SAN) -G Ninja $(SAN_FLAGS)

# The unit tests once more under AddressSanitizer + UndefinedBehaviorSanitizer
# (the browser test drives a whole browser and adds nothing here).
sanitize: deps-fuzz $(BUILD_SAN)/build.ninja
	cmake --build $(BUILD_SAN)
	cd $(BUILD_SAN) && ctest --output-on-failure -E raport_w_przegladarce

# Each fuzz target for FUZZ_SEKUNDY seconds, starting from the seeds made
# from the test fixtures, the inputs that once broke it (fuzz/regresje/) and
# the corpus of earlier runs; what breaks an invariant is kept in
# $(BUILD_SAN)/fuzz-artefakty/.
fuzz: deps-fuzz $(BUILD_SAN)/build.ninja
	cmake --build $(BUILD_SAN) --target korpus_fuzz $(addprefix fuzz_,$(FUZZ_CELE))
	rm -rf $(BUILD_SAN)/korpus-nasiona && $(BUILD_SAN)/fuzz/korpus_fuzz $(BUILD_SAN)/korpus-nasiona
	@mkdir -p $(BUILD_SAN)/fuzz-artefakty
	@for t in $(FUZZ_CELE); do \
	  mkdir -p $(BUILD_SAN)/korpus/$$t; \
	  echo "--- fuzz_$$t: $(FUZZ_SEKUNDY) s"; \
	  $(BUILD_SAN)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SEKUNDY) -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=$(BUILD_SAN)/fuzz-artefakty/$$t- -print_final_stats=1 \
	    $(BUILD_SAN)/korpus/$$t $(BUILD_SAN)/korpus-nasiona/$$t $$(ls -d fuzz/regresje/$$t 2>/dev/null) \
	    2>$(BUILD_SAN)/fuzz_$$t.log \
	    || { tail -60 $(BUILD_SAN)/fuzz_$$t.log; exit 1; }; \
	  grep -E '^(Done|stat::number_of_executed_units)' $(BUILD_SAN)/fuzz_$$t.log | head -1; \
	done

# What CI runs after `make test`.
sanitize-fuzz: sanitize
	$(MAKE) fuzz FUZZ_SEKUNDY=$(FUZZ_SEKUNDY_CI)

deps-windows:
	$(call zainstaluj,$(PACKAGES_WINDOWS))

deps-windows-test:
	$(call zainstaluj,$(PACKAGES_WINDOWS) $(PACKAGES_WINDOWS_TEST))

# mt940zk-cli.exe for 64-bit Windows, with the C++ runtime linked in, packed
# with the README into $(BUILD_WIN)/mt940zk-cli-windows.zip. A folder set up
# with the tests builds the program just as well.
windows: deps-windows
	@[ -f $(BUILD_WIN)/build.ninja ] || \
	  cmake -S . -B $(BUILD_WIN) -G Ninja $(WIN_FLAGS) -DMT940ZK_TESTS=OFF
	cmake --build $(BUILD_WIN) --target mt940zk-cli
	rm -f $(BUILD_WIN)/mt940zk-cli-windows.zip
	zip -j -q -X $(BUILD_WIN)/mt940zk-cli-windows.zip $(BUILD_WIN)/mt940zk-cli.exe README.md
	@echo "$(BUILD_WIN)/mt940zk-cli-windows.zip"

# The unit tests of core, converters and shell built for Windows and run
# under wine, the console program among them.
test-windows: deps-windows-test windows
	@grep -q '^MT940ZK_TESTS:BOOL=ON$$' $(BUILD_WIN)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD_WIN) -G Ninja $(WIN_FLAGS) -DMT940ZK_TESTS=ON
	cmake --build $(BUILD_WIN)
	@# The prefix is made once, before the suites start side by side.
	@[ -d $(BUILD_WIN)/wine-prefix ] || { $(WINE_ENV) $(WINE) wineboot --init >$(BUILD_WIN)/wineboot.log 2>&1 && \
	  $(WINE_ENV) $(WINESERVER) -w; }
	@# wine's own services start with the first program and hold its output
	@# open while they run: they are started here by a program without one,
	@# and stay, with their server, until the tests end.
	@$(WINE_ENV) $(WINESERVER) -p && $(WINE_ENV) $(WINE) cmd /c exit </dev/null >/dev/null 2>&1; \
	  cd $(BUILD_WIN) && $(WINE_ENV) ctest --output-on-failure -j2; kod=$$?; \
	  $(WINE_ENV) $(WINESERVER) -k; exit $$kod

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_WIN)
