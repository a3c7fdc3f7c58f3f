// One family of query keys per resource: everything of the resource, its
// lists (by filter) and its records (by id). Invalidating a shorter key
// invalidates every longer one that starts with it.
export function keyFamily<const Resource extends string>(resource: Resource) {
  const all = [resource] as const
  return {
    all,
    lists: () => [...all, 'list'] as const,
    list: <const Filters>(filters: Filters) => [...all, 'list', filters] as const,
    details: () => [...all, 'detail'] as const,
    detail: <const Id>(id: Id) => [...all, 'detail', id] as const,
  }
}
