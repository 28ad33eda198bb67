# The two commands a newcomer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
ASAN_DIR := build/asan
BENCH_DIR := build/bench
GENERATOR := -G Ninja

.PHONY: deps run test bench build-release build-asan clean

deps:
	@scripts/install-deps
	@if [ -x scripts/install-node-deps ]; then scripts/install-node-deps; fi

build-release: deps
	cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DVELTO_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build-release
	@echo "velto-mcp is serving examples/Sample.velto on standard input and output; paste a request (see README.md)." >&2
	$(RELEASE_DIR)/mcp/velto-mcp examples/Sample.velto

build-asan: deps
	cmake -S . -B $(ASAN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DVELTO_SANITIZE=ON \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
	@scripts/ccache-report start $(ASAN_DIR)
	cmake --build $(ASAN_DIR) -j $(JOBS)
	@scripts/ccache-report end $(ASAN_DIR)

test: build-asan
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DVELTO_BENCH=ON -DVELTO_TESTS=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS) --target bench

clean:
	rm -rf build
