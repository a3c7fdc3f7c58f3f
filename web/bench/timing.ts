// The timing helpers of the page's hand-run benchmarks.
export function timed(work: () => unknown): number {
  const started = performance.now()
  work()
  return performance.now() - started
}

export const percentile = (values: number[], share: number): number => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * share))]
export const ms = (value: number): string => `${value.toFixed(3)} ms`
