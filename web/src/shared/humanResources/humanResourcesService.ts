import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'

// The business service's human-resources area, used by staff, payroll and
// attendance: every path is relative to `/human-resources/`, every failure
// carries one label, and a reply yields its `data`, else the whole body.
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
const Reply = z.unknown()
const getAt = endpoint({ method: 'GET', path: at, reply: Reply, label: Label })
const postAt = endpoint({ method: 'POST', safety: { readBack: 'Human Resources' }, path: at, reply: Reply, label: Label })
const putAt = endpoint({ method: 'PUT', safety: { readBack: 'Human Resources' }, path: at, reply: Reply, label: Label })
const deleteAt = endpoint({ method: 'DELETE', safety: { readBack: 'Human Resources' }, path: at, reply: Reply, label: Label })

export const HumanResourcesService = {
  get: (path: string, filter?: Readonly<Record<string, QueryValue>>, signal?: AbortSignal): Promise<unknown> => getAt({ params: `${path}${queryOf(filter)}`, signal }),
  post: (path: string, body: unknown = {}, headers?: Record<string, string>, signal?: AbortSignal): Promise<unknown> => postAt({ params: path, body, headers, signal }),
  put: (path: string, body: unknown, headers?: Record<string, string>): Promise<unknown> => putAt({ params: path, body, headers }),
  delete: (path: string): Promise<unknown> => deleteAt({ params: path }),
  // A save without an id creates, with one replaces that record.
  save: (path: string, id: number | null | undefined, body: unknown): Promise<unknown> =>
    id === null || id === undefined ? HumanResourcesService.post(path, body) : HumanResourcesService.put(`${path}/${String(id)}`, body),
} as const

// The writes as their endpoints declare them, for `useWrite`.
export const HumanResourcesWrites = { post: postAt, put: putAt, delete: deleteAt } as const
