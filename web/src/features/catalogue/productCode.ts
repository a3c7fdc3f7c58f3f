// Ticks of 100 ns since 1 January 1601, the clock the catalogue's codes come from.
const EpochOffsetMs = 11_644_473_600_000n

// "78277" and the sum of the tick count's two halves; the digit at the split
// is dropped.
export function generateProductCode(nowMs: number = Date.now()): string {
  const ticks = ((BigInt(Math.trunc(nowMs)) + EpochOffsetMs) * 10_000n).toString()
  const split = Math.floor(ticks.length / 2)
  const first = BigInt(ticks.slice(0, split))
  const rest = ticks.slice(split + 1)
  const second = rest === '' ? 0n : BigInt(rest)
  return `78277${(first + second).toString()}`
}
