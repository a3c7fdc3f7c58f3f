import type { ScenarioResult } from './testRunService.ts'

// "{n}ms" under a second, "{s}s" with one decimal under a minute, else "{m}m {s}s".
export function durationText(ms: number): string {
  if (ms < 1000) return `${String(Math.round(ms))}ms`
  if (ms < 60_000) return `${(ms / 1000).toFixed(1)}s`
  const seconds = Math.floor(ms / 1000)
  return `${String(Math.floor(seconds / 60))}m ${String(seconds % 60)}s`
}

// Results by the part of their name before the first "_" ("Other" when empty), in order of first sight.
export function groupedResults(results: readonly ScenarioResult[]): { group: string; results: ScenarioResult[] }[] {
  const groups = new Map<string, ScenarioResult[]>()
  for (const result of results) {
    const group = result.name.split('_')[0] || 'Other'
    groups.set(group, [...(groups.get(group) ?? []), result])
  }
  return [...groups].map(([group, members]) => ({ group, results: members }))
}

export const summaryText = (failed: number): string =>
  failed === 0 ? 'All scenarios passed' : `${String(failed)} ${failed === 1 ? 'scenario' : 'scenarios'} failed`
