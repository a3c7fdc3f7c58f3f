import { sameBody } from './attemptKeys.ts'

// How a write the service knows by no key learns, after no answer, whether it
// landed: what the service holds is read before the first send and again after
// no answer, and the two are compared. A read that fails tells nothing.

export interface ReadBack<Body, Result> {
  // What the service holds that this write adds to or moves.
  read: (body: Body, signal: AbortSignal) => Promise<unknown>
  // The write's result when `after` shows it landed since `before`, else null.
  landed: (before: unknown, after: unknown, body: Body) => { result: Result } | null
  // Where a user looks for it when the page cannot tell.
  where: string
}

// Landed: a record the service holds now that it did not before. Records are
// compared as the JSON they read as, counted, so an earlier twin is no proof.
export function recordsReadBack<Body, Found, Result>(read: (body: Body, signal: AbortSignal) => Promise<readonly Found[]>, result: (found: Found) => Result, where: string): ReadBack<Body, Result> {
  return {
    read,
    where,
    landed: (before, after) => {
      const left = [...(before as readonly Found[])]
      for (const found of after as readonly Found[]) {
        const index = left.findIndex((earlier) => sameBody(earlier, found))
        if (index < 0) return { result: result(found) }
        left.splice(index, 1)
      }
      return null
    },
  }
}

// Landed: a figure the write moves has moved by exactly its amount (compared in
// hundredths).
export function figureReadBack<Body, Result>(read: (body: Body, signal: AbortSignal) => Promise<number>, moves: (body: Body) => number, result: Result, where: string): ReadBack<Body, Result> {
  const hundredths = (value: number): number => Math.round(value * 100)
  return {
    read,
    where,
    landed: (before, after, body) => (hundredths(after as number) - hundredths(before as number) === hundredths(moves(body)) ? { result } : null),
  }
}

// Landed: the record a removal takes away was held before and is held no
// longer; a read that cannot find where to look answers null and tells nothing.
export function goneReadBack<Body, Result>(held: (body: Body, signal: AbortSignal) => Promise<boolean | null>, result: Result, where: string): ReadBack<Body, Result> {
  return {
    read: held,
    where,
    landed: (before, after) => (before === true && after === false ? { result } : null),
  }
}
