#!/usr/bin/env bash
# Builds ZAHLENPILOT and runs all tests: the check of the layers, a
# warnings-as-errors build with the unit tests, the checks of the
# repository and the end-to-end tests (the Debian package and lintian among
# them), then the same tests on an ASan/UBSan build, the engines that run on
# several threads under ThreadSanitizer, then the fuzzers. It installs the
# packages the tests need (lintian, pandas) beside those of the build, and
# changes nothing else on the system.
set -euo pipefail
cd "$(dirname "$0")"
bash cmake/install_deps.sh --test
jobs=$(nproc)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZP_WERROR=ON >/dev/null
python3 tools/check_engine_layer.py build/test/compile_commands.json
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZP_WERROR=ON -DZP_SANITIZE=ON >/dev/null
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs"

# Engines run at once over one store: the unit tests labelled "threads".
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZP_WERROR=ON \
  -DZP_SANITIZE_THREAD=ON >/dev/null
cmake --build build/tsan -j "$jobs" --target unit_threads
ctest --test-dir build/tsan --output-on-failure -j "$jobs" -L threads

# The readers under libFuzzer, briefly; tests/fuzz/run.sh SECONDS runs longer.
bash tests/fuzz/run.sh 20
