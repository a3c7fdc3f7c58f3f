import type { z } from 'zod'
import { Acknowledged } from '../../platform/api/acknowledged.ts'
import { endpoint, type WriteMethod } from '../../platform/api/endpoint.ts'

// The business service's human-resources area, used by staff, payroll and
// attendance: every path is relative to `/human-resources/`, every failure
// carries one label, and a reply yields its `data`, else the whole body.
// Each feature declares its operations with these.
const Root = '/human-resources/'
const Label = 'Human Resources'

export type QueryValue = string | number | boolean | null | undefined | readonly (string | number)[]

const isEmpty = (value: QueryValue): boolean =>
  value === null || value === undefined || value === '' || (Array.isArray(value) && value.length === 0)

// A list's query from its filter object; members that are null, undefined,
// empty text or an empty list are left out, a list repeats its name.
export function queryOf(filter: Readonly<Record<string, QueryValue>> = {}): string {
  const query = new URLSearchParams()
  for (const [name, value] of Object.entries(filter)) {
    if (isEmpty(value)) continue
    if (Array.isArray(value)) for (const item of value) query.append(name, String(item))
    else query.append(name, String(value))
  }
  const text = query.toString()
  return text === '' ? '' : `?${text}`
}

const at = (path: string): string => `${Root}${path}`
const under = <Params,>(path: string | ((params: Params) => string)) => (typeof path === 'string' ? at(path) : (params: Params) => at(path(params)))

// One read of the area: its path below `/human-resources/` (fixed, or made
// from the call's parameters) and the schema its reply is read through.
export const humanResourcesRead = <Reply extends z.ZodType, Params = undefined>(path: string | ((params: Params) => string), reply: Reply) =>
  endpoint<Reply, Params>({ method: 'GET', path: under(path), reply, label: Label })

// One write of the area. The service knows none of them by a key, so after no
// answer what it changed is read back before it may go again.
export const humanResourcesWrite = <Reply extends z.ZodType, Params = undefined>(method: WriteMethod, path: string | ((params: Params) => string), reply: Reply) =>
  endpoint<Reply, Params>({ method, safety: { readBack: Label }, path: under(path), reply, label: Label })

// The save of a record at `path`: one without an id is created, one with an
// id replaces that record. Both are declared alike, so the save declares itself for `useWrite`.
export function humanResourcesSave(path: string) {
  const create = humanResourcesWrite('POST', path, Acknowledged)
  const replace = humanResourcesWrite('PUT', (id: number) => `${path}/${String(id)}`, Acknowledged)
  const save = (id: number | null | undefined, body: unknown, signal?: AbortSignal) => (id === null || id === undefined ? create({ body, signal }) : replace({ params: id, body, signal }))
  return Object.assign(save, { label: create.label, safety: create.safety })
}

// The removal of a record at `path`, declared as its endpoint is.
export function humanResourcesRemove(path: string) {
  const remove = humanResourcesWrite('DELETE', (id: number) => `${path}/${String(id)}`, Acknowledged)
  return Object.assign((id: number, signal?: AbortSignal) => remove({ params: id, signal }), { label: remove.label, safety: remove.safety })
}
