# Two commands for people: `make run` and `make test`. Everything else is a step they build on.
SHELL := /bin/bash
.DEFAULT_GOAL := build

NATIVE := build/native
WASM := build/wasm
WEB_STAMP := build/web.stamp
export NODE_PATH := /usr/share/nodejs

.PHONY: setup packages npm build native wasm web run test bench clean

setup: packages npm

packages:
	@bash tools/setup-packages.sh

npm: web/node_modules/.package-lock.json web/lint/node_modules/.package-lock.json

web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	cd web && npm ci --no-audit --no-fund
	@touch $@

# The lint toolchain has a package of its own: its parser needs an older TypeScript than the page.
web/lint/node_modules/.package-lock.json: web/lint/package.json web/lint/package-lock.json
	cd web/lint && npm ci --no-audit --no-fund
	@touch $@

$(NATIVE)/build.ninja: | packages
	cmake -S . -B $(NATIVE) -G Ninja -DCMAKE_BUILD_TYPE=Release

$(WASM)/build.ninja: | packages
	emcmake cmake -S . -B $(WASM) -G Ninja -DCMAKE_BUILD_TYPE=Release

wasm: $(WASM)/build.ninja
	cmake --build $(WASM)

web: wasm npm
	cd web && npm run --silent build
	@mkdir -p build && touch $(WEB_STAMP)

# The host embeds the built page, so the native tree is built after the page.
native: $(NATIVE)/build.ninja web
	cmake --build $(NATIVE)

build: setup native

run: build
	@bash tools/run.sh

test: build
	cd web && npm run --silent lint
	ctest --test-dir $(NATIVE) --output-on-failure -j4
	cd web && npx vitest run
	cd web && npx vitest run --config vitest.e2e.config.ts

bench: build
	$(NATIVE)/core/bench/core_bench
	cd web && for script in bench/*.mjs; do node "$$script"; done

clean:
	rm -rf build web/dist
