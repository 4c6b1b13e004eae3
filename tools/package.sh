#!/usr/bin/env bash
# Builds the Debian package dist/vantrel_VERSION_ARCH.deb with CPack, from the plain
# build folder (build/, or VANTREL_BUILD_DIR): only the two programs, their language
# files and the compressed documents are built for it, the rest of the build is reused.
# Then: apt-get install ./dist/vantrel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh --with-package
build=${VANTREL_BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${VANTREL_JOBS:-2}" --target vantrel vantrel-cli vantrel_package_documents

rm -rf dist/_CPack_Packages dist/vantrel_*.deb
cpack --config "$build/CPackConfig.cmake" -B "$PWD/dist" >/dev/null
# CPack's staging folder is of no use once the package is made.
rm -rf dist/_CPack_Packages
ls dist/vantrel_*.deb
