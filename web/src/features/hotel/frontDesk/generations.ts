// Every request that depends on the form carries the form's generation; a
// change of criteria or selection starts a new one, and a reply that carries
// an older one is dropped.
export interface Generations {
  readonly current: () => number
  // The criteria changed: every reply on its way is now stale.
  readonly advance: () => number
  readonly isCurrent: (generation: number) => boolean
}

export function generations(): Generations {
  let value = 0
  return {
    current: () => value,
    advance: () => ++value,
    isCurrent: (generation) => generation === value,
  }
}
