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

.PHONY: all deps deps-run configure configure-run programs build test run gui deb bench clean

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

clean:
	rm -rf $(BUILD)
