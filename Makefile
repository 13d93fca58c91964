# Thin wrappers over CMake. `make run` and `make test` install what a fresh Debian machine lacks.
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE := build/release
DEBUG   := build/debug
BENCHB  := build/bench
SUDO    := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

PACKAGES := cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
            libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri xvfb xauth fonts-dejavu-core fonts-dejavu-extra \
            libgtest-dev libbenchmark-dev libvorbis-dev zlib1g-dev clang-format

XVFB := xvfb-run -a -s "-screen 0 1920x1080x24"

.PHONY: all deps run test bench release debug data clean fuzz soak format style

all: release

# Installs the Debian packages of $(1) that are missing (as root, or through sudo).
define install_missing
@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

# The folder of the DejaVu faces, when they are not where Debian's packages
# put them: make data VELKARAN_FONT_DIR=<folder> (the builds below take it too).
FONTDIR := $(if $(VELKARAN_FONT_DIR),-DVELKARAN_FONT_DIR=$(VELKARAN_FONT_DIR))

# Run-time data the repository does not hold (the font faces from the Debian
# packages, the save folders): every build places it (the velkaran_data and
# velkaran_fonts targets), this places it without one.
data: deps
	cmake -DDATA_DIR=$(CURDIR)/data $(if $(VELKARAN_FONT_DIR),-DFONT_DIR=$(VELKARAN_FONT_DIR)) -P tools/place_data.cmake

release: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DVELKARAN_TESTS=OFF $(FONTDIR) >/dev/null
	cmake --build $(RELEASE) -j $(JOBS)

debug: deps
	cmake -S . -B $(DEBUG) -DCMAKE_BUILD_TYPE=Debug -DVELKARAN_SANITIZE=ON $(FONTDIR) >/dev/null
	cmake --build $(DEBUG) -j $(JOBS)

run: release
	./$(RELEASE)/velkaran $(ARGS)

# Every C++ file the project tracks (game, tests, benchmarks, fuzz target, tools).
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

# Rewrites every file in the house style (.clang-format).
format: deps
	clang-format -i $(FORMAT_FILES)

# Fails, naming the lines, when a file differs from the house style.
style: deps
	@clang-format --dry-run --Werror $(FORMAT_FILES) || { echo "style: run 'make format'"; exit 1; }

test: style debug
	cd $(DEBUG) && $(XVFB) ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCHB) -DCMAKE_BUILD_TYPE=Release -DVELKARAN_TESTS=OFF -DVELKARAN_BENCH=ON $(FONTDIR) >/dev/null
	cmake --build $(BENCHB) -j $(JOBS) --target velkaran_bench
	SDL_AUDIODRIVER=dummy $(XVFB) ./$(BENCHB)/velkaran_bench

# Fuzzes the saved-game reader for FUZZ_SECONDS, starting from the corpus under
# tests/ (replayed by make test). New inputs and crashes stay under build/fuzz:
# with FUZZ_MERGE=1 the inputs that add coverage are merged into the corpus
# under tests/, to be committed. Paths are absolute: the target works in a
# scratch folder of its own.
FUZZB        := build/fuzz
FUZZ_SECONDS ?= 600
FUZZ_CORPUS  := tests/model/gameload_corpus
FUZZ_MERGE   ?= 0
fuzz: deps
	$(call install_missing,clang libclang-rt-14-dev)
	CXX=clang++ cmake -S . -B $(FUZZB) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARAN_TESTS=OFF -DVELKARAN_FUZZ=ON >/dev/null
	cmake --build $(FUZZB) -j $(JOBS) --target fuzz_gameload
	mkdir -p $(FUZZB)/corpus $(FUZZB)/crashes
	$(CURDIR)/$(FUZZB)/fuzz_gameload $(CURDIR)/$(FUZZB)/corpus $(CURDIR)/$(FUZZ_CORPUS) -max_total_time=$(FUZZ_SECONDS) \
	  -artifact_prefix=$(CURDIR)/$(FUZZB)/crashes/ -print_final_stats=1
	@echo "fuzz: $$(ls $(FUZZB)/corpus | wc -l) inputs kept in $(FUZZB)/corpus, $$(ls $(FUZZB)/crashes | wc -l) crashes in $(FUZZB)/crashes"
	@if [ "$(FUZZ_MERGE)" = 1 ]; then \
	  $(CURDIR)/$(FUZZB)/fuzz_gameload -merge=1 $(CURDIR)/$(FUZZ_CORPUS) $(CURDIR)/$(FUZZB)/corpus; \
	  echo "fuzz: merged into $(FUZZ_CORPUS); commit what it added"; \
	fi

# The long runs that make test leaves out: a seeded whole game of SOAK_TURNS
# turns in the sanitizer build (planets per owner at turns 100, 300, 1000 and
# at the game's end), the long versions of the seeded-game tests (among them
# SOAK_SAVERANGE_TURNS turns checked against the saved ranges, the bound
# files made from a 300-turn game, and SOAK_MIX_FILES files that mix what a
# file can hold (the ends and zero, next to them, codes and ids in and just
# outside their tables, queued audiences, records that disagree with each
# other or with what the load derives, chains and lists SOAK_MIX_LENGTH
# long), drawn from seed SOAK_MIX_SEED on, each played SOAK_MIX_TURNS turns
# with every save loaded and saved again, header included; give another
# SOAK_MIX_SEED to try files not tried before), then the
# saved-game reader fuzzed for SOAK_FUZZ_SECONDS (its finds stay in build/fuzz).
# Each test step prints the number of tests it ran and fails when its filter
# selects none (tests/support/testcount.cpp).
SOAK_TURNS           ?= 1000
SOAK_SEED            ?= 7
SOAK_SAVERANGE_TURNS ?= 400
SOAK_MIX_FILES       ?= 60
SOAK_MIX_TURNS       ?= 10
SOAK_MIX_SEED        ?= 1
SOAK_MIX_LENGTH      ?= 40000
SOAK_FUZZ_SECONDS    ?= 600
soak: deps
	cmake -S . -B $(DEBUG) -DCMAKE_BUILD_TYPE=Debug -DVELKARAN_SANITIZE=ON $(FONTDIR) >/dev/null
	cmake --build $(DEBUG) -j $(JOBS) --target velkaran_soak velkaran_tests velkaran_gltests
	./$(DEBUG)/velkaran_soak $(SOAK_TURNS) $(SOAK_SEED)
	cd $(DEBUG) && VELKARAN_ENDTURN_RUN_TURNS=300 VELKARAN_AI_GAME_TURNS=500 \
	  VELKARAN_SAVERANGE_TURNS=$(SOAK_SAVERANGE_TURNS) VELKARAN_SAVERANGE_CORPUS_TURNS=5 VELKARAN_PLAYED_TURNS=300 \
	  VELKARAN_SAVERANGE_MIX_FILES=$(SOAK_MIX_FILES) VELKARAN_SAVERANGE_MIX_TURNS=$(SOAK_MIX_TURNS) \
	  VELKARAN_SAVERANGE_MIX_SEED=$(SOAK_MIX_SEED) VELKARAN_SAVERANGE_MIX_LENGTH=$(SOAK_MIX_LENGTH) \
	  ./velkaran_tests --gtest_filter='EndTurnRun.*:AiGame.*:SaveRangeRun.*'
	cd $(DEBUG) && VELKARAN_PLAY_TURNS=50 $(XVFB) ./velkaran_gltests --gtest_filter='GlPlayTest.*'
	$(MAKE) fuzz FUZZ_SECONDS=$(SOAK_FUZZ_SECONDS) FUZZ_MERGE=0

clean:
	rm -rf build
