# Top-level commands. Both install what is missing (Debian packages, quietly,
# only when absent), configure, build with warnings as errors, then run.

BUILD    ?= build
# One line per feature, so each can grow on its own.
PACKAGES := cmake ninja-build g++ libgtest-dev libbenchmark-dev
# The desktop program.
PACKAGES += qt6-base-dev libgl-dev
# The report document checked in a real browser (headless, driven by Selenium).
PACKAGES += chromium chromium-driver python3-selenium
# Sanitizers and fuzzing only (`make sanitize`, `make fuzz`): clang and its
# runtime libraries, libFuzzer among them.
PACKAGES_FUZZ := cmake ninja-build libgtest-dev clang libclang-rt-dev
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMT940ZK_WERROR=ON -DMT940ZK_GUI=ON
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# A compiler cache, when the machine has one, makes rebuilds of other checkouts quick.
CCACHE   := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE)
endif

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

.PHONY: all deps deps-fuzz configure build test run gui bench sanitize fuzz sanitize-fuzz clean

all: build

# Installs the Debian packages of the list $(1) that are missing.
define ZAINSTALUJ
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Instalowanie:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing >/dev/null; \
	fi
endef

deps:
	$(call ZAINSTALUJ,$(PACKAGES))

deps-fuzz:
	$(call ZAINSTALUJ,$(PACKAGES_FUZZ))

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure

# Converts the bundled example statement end to end with the console program.
run: build
	@mkdir -p $(BUILD)/przyklad
	@cp examples/bgz_przyklad.sta $(BUILD)/przyklad/  # the run keeps backups beside its input
	$(BUILD)/mt940zk-cli -h -in $(BUILD)/przyklad/bgz_przyklad.sta -out $(BUILD)/przyklad/bgz_przyklad.txt -f 14; \
	  kod=$$?; echo "kod wyjścia: $$kod"; [ $$kod -eq 0 ] || [ $$kod -eq 3 ] || exit $$kod
	@echo "--- $(BUILD)/przyklad/bgz_przyklad.txt (Windows-1250, pokazany w UTF-8) ---"
	@iconv -f CP1250 -t UTF-8 $(BUILD)/przyklad/bgz_przyklad.txt | tr '\t' '|' | tr -d '\r'

# Opens the desktop window.
gui: build
	$(BUILD)/mt940zk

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

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
