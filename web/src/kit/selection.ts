// A list's ticked rows after ticking a row or a group of them: the group goes
// off when all of it was on, else all of it goes on.
export function toggledSelection(current: ReadonlySet<number>, ids: readonly number[]): Set<number> {
  const next = new Set(current)
  const allOn = ids.every((id) => next.has(id))
  for (const id of ids) {
    if (allOn) next.delete(id)
    else next.add(id)
  }
  return next
}
