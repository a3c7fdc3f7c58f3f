#!/usr/bin/env bash
# Many offline sales through random upload faults and killed page loads; prints
# the counts. The test suite runs it with a small count. Usage: [sales] [seed]
cd "$(dirname "$0")/../web" || exit 1
QUILLMAR_RELIABILITY_SALES="${1:-1000}" QUILLMAR_RELIABILITY_SEED="${2:-20261216}" \
  npx vitest run src/shared/offlineSales/offlineSalesReliability.test.ts
