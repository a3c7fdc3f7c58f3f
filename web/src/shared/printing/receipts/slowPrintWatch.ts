import { TelemetryLogger } from '../../../platform/telemetry/telemetryLogger.ts'

const SlowAfterSeconds = [10, 30, 60] as const
const StalledEveryMs = 60_000

// Warns while one receipt print has not finished; stop() clears every timer.
export function startSlowPrintWatch(context: Record<string, unknown>, started: number) {
  let stage = 'rendering'
  const elapsed = (): number => Math.round(performance.now() - started)
  const timers = SlowAfterSeconds.map((seconds) =>
    setTimeout(() => {
      TelemetryLogger.warning('sale.print.slow', `Printing has not completed after ${String(seconds)} seconds`, { ...context, stage, elapsedMs: elapsed() })
    }, seconds * 1000),
  )
  const stalled = setInterval(() => {
    TelemetryLogger.warning('sale.print.stalled', 'Printing is still waiting', { ...context, stage, elapsedMs: elapsed() })
  }, StalledEveryMs)
  return {
    setStage: (next: string) => {
      stage = next
    },
    stage: () => stage,
    stop: () => {
      timers.forEach(clearTimeout)
      clearInterval(stalled)
    },
  }
}
